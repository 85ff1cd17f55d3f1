// The quests popup: the six quests of the week with their progress, a bar for the week, the time left, and the
// two rewards, the normal one from three completed quests and the gold one when all six are done. The week
// rolls over here, when the popup opens or while it is shown.
#pragma once

#include <array>
#include <vector>

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "engine/clock/date_time.h"
#include "engine/motion/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "kit/progress_bar.h"
#include "rewards/quests_utils.h"
#include "services/save/game_data.h"

namespace popcomb {

// One quest's row.
class QuestController final : public Component {
 public:
  // Set by the view.
  Ref<Label> QuestText;
  Ref<Kit::Progress> QuestProgressSlider;
  Ref<Label> QuestProgressText;
  Ref<Node> Checkmark;

  bool IsCompleted = false;

  void UpdateQuest(const std::string& questText, int progress, int maxProgress);
};

class QuestsManager final : public Component, public Ombrelix::Injectable {
 public:
  static inline Ref<QuestsManager> Instance;
  static constexpr int kNoAdsMinutes = 120;
  static constexpr float kCoinFlyShare = 0.2F;
  static constexpr float kCoinFlyStep = 5;
  static constexpr int kBoosterIconsLimit = 50;

  // Set by the view.
  QuestLists lists = ShippedQuestLists();
  Ref<Node> QuestsContainer;
  // Makes one row under the container.
  std::function<Ref<QuestController>(Ref<Node> container)> Quest;
  Ref<Kit::Progress> ProgressSlider;
  // A tick on the week's bar, made five times under its parent.
  Template ProgressSliderMarker;
  Ref<Node> ProgressSliderMarkerParent;
  Ref<Label> ProgressText;
  std::vector<Ref<Label>> TimerTexts;
  Ref<Node> RewardBubbles;
  Ref<Node> QuestsCompletedParent;
  std::vector<Ref<Image>> RewardBubbleParts;
  Color ClaimedRewardBubbleColor;
  std::vector<Ref<Node>> RewardsCheckmarks;
  Ref<Node> RewardsPanel;
  Ref<Node> RewardsGoldPanel;
  std::vector<Ref<Image>> booster1Images;
  std::vector<Ref<Image>> booster2Images;
  std::vector<Ref<Label>> coinsNormalRewardsText;
  std::vector<Ref<Label>> booster1NormalRewardsText;
  std::vector<Ref<Label>> booster2NormalRewardsText;
  std::vector<Ref<Label>> coinsGoldRewardsText;
  std::vector<Ref<Label>> booster1GoldRewardsText;
  std::vector<Ref<Label>> booster2GoldRewardsText;

  DateTime QuestsStartTime;
  int CurrentWeekIndex = -1;
  std::vector<int> CurrentQuests;
  std::vector<Ref<QuestController>> Quests;
  bool RewardsClaimed = false;
  bool RewardsGoldClaimed = false;

  void InjectFields(Ombrelix::Injector& in) override;

  void OnPopupOpened();
  // Starts a new week's set, with all progress and both claims cleared, once the week has changed. True then.
  bool CheckAndGenerateQuests();
  int GetWeekIndex() const;
  void ClearAllQuestsProgress();
  void UpdateQuests();
  int GetCompletedQuests() const;
  static std::string AdjustTimerField(int value);

  void ClaimRewards();
  void ClaimRewardsGold();
  void ToggleRewardsPanel(bool isShow);
  void ToggleRewardsGoldPanel(bool isShow);

 private:
  const std::vector<popcomb::Quest>& ListInUse() const { return lists.InUse(); }
  void ShowDueRewardPanel();
  void FlyReward(int coins, int booster1, int booster2);
  void TrackQuestReward(bool isGold) const;
  Routine UpdateTimer();

  RoutineHandle _timer;
  std::vector<Ref<Node>> _markers;
  Ref<GameData> _gameData;
  Ref<BoostersManager> _boostersManager;
  Ref<InventoryManager> _inventoryManager;
  Ref<Ombrelix::UIFrame> _UIFrame;
};

class QuestsPopup final : public Ombrelix::NavBarScreen {
 public:
  // Set by the view.
  Ref<QuestsManager> questsManager;

  void OnOpening() override;
  // A close by the back key or a touch beside the popup refreshes the home tile's mark too.
  void OnClosed() override;
  // Refreshes the home tile's mark, then closes.
  void OnClickClose();
};

}  // namespace popcomb
