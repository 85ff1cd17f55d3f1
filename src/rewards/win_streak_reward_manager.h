// The win-streak reward: saga wins in a row within a short window raise a streak up to a cap, and at the start
// of each saga level a meter shows it and, from a streak of 3, hands out free booster uses for that level. A
// loss, or a window run out, ends the streak. The out-of-moves popup holds a copy of the meter that only shows
// the streak, so that the player sees what a loss would cost.
#pragma once

#include <vector>

#include "economy/boosters_manager.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "ports/level_rewards.h"
#include "services/save/game_data.h"

namespace popcomb {

class LevelManager;

class WinStreakRewardManager final : public Component, public Ombrelix::Injectable, public IWinStreakReward {
 public:
  static inline Ref<WinStreakRewardManager> Instance;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

  void InitStreakManager() override;
  void IncrementWinStreakReward() override;
  void ResetWinStreakReward() override;

 private:
  Ref<GameData> _gameData;
  Ref<LevelManager> _levelManager;
};

class WinStreakRewardPanelManager final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  static constexpr float delayScaleIn = 1.5F;
  static constexpr float delayScaleOut = 3.5F;
  static constexpr float delayRewardAppearsOnMeter = 2;
  static constexpr float delayBeforeChangingBoosterUIIcons = 1.25F;
  static constexpr float kScaleInSeconds = 0.3F;
  static constexpr float kScaleOutSeconds = 0.5F;
  static constexpr float kDimSeconds = 0.2F;
  static constexpr float kGroupScaleSeconds = 0.2F;
  static constexpr float kSwingSeconds = 1;
  static constexpr int kIconsLimit = 50;

  // Set by the view.
  Ref<Label> TimerText;
  Ref<Node> TimerPanel;
  Ref<Node> pin;
  Ref<popcomb::Image> fill;
  Ref<popcomb::Image> dim;
  Ref<popcomb::Image> booster1Image;
  std::vector<Ref<popcomb::Image>> booster2Images;
  Ref<Node> boosters1;
  Ref<Node> boosters2;
  Ref<Node> rewardsSpawnPoint;
  Ref<Node> streakUIPanel;
  bool showStreakOnly = false;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnOpening() override;

  void InitWinStreakRewardPanelManager();
  void ShowValue(int streak);
  Routine UpdateTimers();
  static std::string AdjustTimerField(int value);
  void OnClickClose();

 private:
  Routine HandOutRewards(std::vector<InGameBooster> boosters);
  Routine CloseLater();

  RoutineHandle _timer;
  RoutineHandle _rewards;
  RoutineHandle _close;
  TweenHandle _swing;
  Ref<GameData> _gameData;
  Ref<BoostersManager> _boosterManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
};

// The out-of-moves popup's copy of the meter shows the streak each time the popup shows it.
class StreakOnlyMeter final : public Component {
 public:
  Ref<WinStreakRewardPanelManager> meter;

  void OnEnable() override;
};

}  // namespace popcomb
