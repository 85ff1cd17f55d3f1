// The quests tile of the home tab: it opens the quests popup and wears a mark while a reward waits. Until the
// quests unlock it sits on the saga map's stage of their first level, or shows a locked panel, as the remote
// settings choose. It keeps the events tab's quests tile in step with its own mark.
#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "rewards/quests_utils.h"
#include "services/save/game_data.h"

namespace popcomb {

class QuestsIndicatorController final : public Component, public Ombrelix::Injectable {
 public:
  static inline Ref<QuestsIndicatorController> Instance;
  static constexpr std::string_view kNotificationFirstTimeKey = "NotificationFirstTime";
  static constexpr float kIdleResumeMin = 0.1F;
  static constexpr float kIdleResumeMax = 1;

  // Set by the view.
  std::vector<Quest> WeeklyQuests = ShippedQuestLists().WeeklyQuests;
  Ref<Node> NotificationBud;
  Ref<Node> myClouds;
  Ref<Image> myButtonImage;
  // The tile's looping idle motion, and the object it moves.
  TweenHandle idleAnimation;
  Ref<Node> idleAnimationObject;
  Ref<Node> sagamapTitle;
  Ref<Node> lockedStatePanel;
  Ref<Label> lockedStateText;

  bool RewardsClaimed = false;
  bool RewardsGoldClaimed = false;
  bool NotificationFirstTime = false;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnFirstFrame() override;

  void UpdateNotificationBud();
  void ShowQuestsPopup();
  int GetCompletedQuests() const;
  void ShowOnSagaMap();
  void ShowAsLockedState();

 private:
  bool IsUnlocked() const;

  Ref<Ombrelix::UIFrame> _UIFrame;
  Ref<GameData> _gameData;
};

}  // namespace popcomb
