// The away bonus: a player who comes back after three or more whole days away gets extra moves in the next saga
// level. The time manager measures the absence once per start of the game and keeps a flag in the save record;
// the level opens the bonus popup, whose close adds the moves to the cannon one by one.
#pragma once

#include "engine/clock/date_time.h"
#include "engine/motion/routine.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "services/save/game_data.h"

namespace popcomb {

class TimeManager final : public Component, public Ombrelix::Injectable {
 public:
  static inline Ref<TimeManager> Instance;

  int AwayDays = 0;
  DateTime appOpenTime;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void UpdateAwayDays(bool isUpdateCurrentTime);
  void UpdateRestingBonus();
  void SaveCurrentTime();
  void ResetAwayDays() { AwayDays = 0; }
  void SkipDayInTime();

 private:
  Ref<GameData> _gameData;
};

class RestingBonusPopup final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  static constexpr float kFirstMoveDelay = 0.7F;
  static constexpr float kMoveStep = 0.1F;
  static constexpr float kFlySeconds = 0.8F;
  static constexpr float kFadeSeconds = 0.2F;
  static constexpr float kCloseAfter = 1;

  // Set by the view.
  Ref<popcomb::Image> bgImage;
  Ref<AlphaGroup> itemsParentCanvasGroup;
  Ref<Node> movesTextToAddParent;
  Ref<Label> extraMoves1;
  Ref<Label> extraMoves2;
  Ref<Label> extraMoves3;
  Ref<Node> closeBtn;
  int freeMovesToAdd = 8;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnOpening() override;
  void OnClickClose();

 private:
  Routine GiveReward();
  RoutineHandle _reward;
  Ref<GameData> _gameData;
};

}  // namespace popcomb
