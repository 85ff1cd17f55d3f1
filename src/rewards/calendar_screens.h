// The daily features' screens and home tiles. Each home tile opens its feature's popup, wears a bud while a day
// is ready and keeps the events tab's tile in step; the popups show the day, its reward and the countdown to the
// next, and start the day's level or open the day's gift. They all read the managers and the saved calendar.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/boosters_manager.h"
#include "economy/lives_manager.h"
#include "engine/motion/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "ports/daily_levels.h"
#include "rewards/calendar_rules.h"
#include "services/save/game_data.h"

namespace popcomb {

// The coin and booster panels of a popup. Each panel hides while its single amount is below 1.
struct CalendarRewardPanels {
  Ref<Node> coinPanel;
  Ref<Node> booster1Panel;
  Ref<Node> booster2Panel;
  Ref<Node> booster3Panel;
  Ref<Label> coinsText;
  Ref<Label> booster1text;
  Ref<Label> booster2text;
  Ref<Label> booster3text;

  void Show(const Calendar::DayReward& single, int factor) const;
};

// What a home tile needs to know of its feature.
struct CalendarTileFeature {
  bool isEnabled = false;
  int startLevel = 1;
  bool isShowOnSagaMap = false;
  bool isShowAsLockedState = false;
  // The key of "Daily Challenge unlocks at level {0}" and the like.
  std::string lockedToast;
};

class CalendarIndicator : public Component, public Ombrelix::Injectable {
 public:
  // Set by the view.
  Ref<Node> NotificationBud;
  Ref<Node> myClouds;
  Ref<Image> myButtonImage;
  Ref<Node> lockedStatePanel;
  Ref<Label> lockedStateText;

  void InjectFields(Ombrelix::Injector& in) override;
  // Called by the nav bar's start hook once the home tab is built.
  void Init();
  void UpdateNotificationBud();
  // Opens the feature's popup, or says at which level it unlocks.
  void OnClickIndicator();
  void ShowAsLockedState();

 protected:
  virtual CalendarTileFeature Feature() const = 0;
  virtual bool IsUnlocked() const = 0;
  virtual bool IsReady() const = 0;
  // Clears what a level start left loading; the home screen is being built, so nothing is.
  virtual void ClearLoading() {}
  virtual bool ShouldPush() const = 0;
  virtual int PopupKind() const = 0;
  // The events tab's tile, where the feature has one.
  virtual void ShowEventsTile(bool /*isShown*/, bool /*isReady*/) {}
  virtual void OpenPopup() = 0;

  Ref<Ombrelix::UIFrame> _UIFrame;
  Ref<GameData> _gameData;
};

class DailyChallengeIndicator final : public CalendarIndicator {
 public:
  static inline Ref<DailyChallengeIndicator> Instance;
  void OnWake() override;
  void OnDestroy() override;
  void InitDailyChallengeIndicator() { Init(); }

 protected:
  CalendarTileFeature Feature() const override;
  bool IsUnlocked() const override;
  bool IsReady() const override;
  void ClearLoading() override;
  bool ShouldPush() const override;
  int PopupKind() const override;
  void ShowEventsTile(bool isShown, bool isReady) override;
  void OpenPopup() override;
};

class SpecialLevelIndicator final : public CalendarIndicator {
 public:
  static inline Ref<SpecialLevelIndicator> Instance;
  void OnWake() override;
  void OnDestroy() override;
  void InitSpecialLevelIndicatorIndicator() { Init(); }

 protected:
  CalendarTileFeature Feature() const override;
  bool IsUnlocked() const override;
  bool IsReady() const override;
  void ClearLoading() override;
  bool ShouldPush() const override;
  int PopupKind() const override;
  void ShowEventsTile(bool isShown, bool isReady) override;
  void OpenPopup() override;
};

class DailyGiftIndicator final : public CalendarIndicator {
 public:
  static inline Ref<DailyGiftIndicator> Instance;
  void OnWake() override;
  void OnDestroy() override;
  void InitDailyGiftIndicator() { Init(); }

 protected:
  CalendarTileFeature Feature() const override;
  bool IsUnlocked() const override;
  bool IsReady() const override;
  bool ShouldPush() const override;
  int PopupKind() const override;
  void OpenPopup() override;
};

// One day of a cycle's list: its day label, tier title and outline, and a done or today mark.
class CalendarDayItem final : public Component {
 public:
  Ref<Label> titleText;
  Ref<Label> dayText;
  Ref<Image> myOutline;
  Ref<Image> myBg;
  Ref<Node> completedIcon;
  Ref<Node> currentActiveDayIcon;
  // A day still to come shows what its tier gives; the art is the view's, in tier order.
  Ref<Image> tierPicture;
  std::vector<Sprite> tierArt;

  // tier: 0 normal, 1 gold, 2 rare, 3 epic; colours in that order.
  void InitDayItem(int currentDay, int cellDay, int tier, const std::vector<Color>& tierColours,
                   bool isFutureLabelOnly);
};

// The shared popup of the two cycles with a skipped-day rule: the day's cells, the three states and the countdown.
class CalendarPopup : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  static constexpr std::string_view kSkippedDayStartingText = "Continue at\n Day ";

  // Set by the view.
  Ref<Node> dayItemsParent;
  std::function<Ref<CalendarDayItem>(Ref<Node> parent)> dayItem;
  Ref<Label> dayText;
  Ref<Node> tomorrowPanel;
  Ref<Node> SkippedDayPanel;
  Ref<Label> skippedDayText;
  Ref<Label> nextRemainingTime;
  Ref<Node> playButton;
  // Stands in for the play button while the energy system is on.
  Ref<Node> spendEnergyButton;
  Ref<Node> turnnedOffplayButton;
  CalendarRewardPanels reward;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnOpening() override { InitPopup(); }
  void InitPopup();
  void OnClickClose();
  void OnClickPlayTurnedOff();
  void OnClickSkipDayRV();
  void OnClickRestartFromDay1();
  virtual void OnClickPlay() = 0;

 protected:
  virtual int Day() const = 0;
  virtual DateTime NextDate() const = 0;
  virtual int AssetCount() const = 0;
  virtual int TierOf(int assetIndex) const = 0;
  virtual std::vector<Color> TierColours() const = 0;
  virtual bool IsFutureLabelOnly() const { return false; }
  // The gift keeps its day on show while it waits for the next one.
  virtual bool IsDayShownWhileWaiting() const { return false; }
  // Before anything else: the cooldown and the tile's bud.
  virtual void BeforeSetUp() {}
  // Null where the popup shows no reward.
  virtual bool ShowsReward(Calendar::DayReward& reward) const = 0;
  virtual std::string RevivePlacement() const = 0;
  virtual void Revive() = 0;
  virtual void RestartAtDay1() = 0;

  Ref<Ombrelix::UIFrame> _UIFrame;
  Ref<GameData> _gameData;
  Ref<LivesManager> _livesManager;

 private:
  Routine Countdown();
  RoutineHandle _countdown;
};

class DailyChallengePopup final : public CalendarPopup, public IDailyLevelPlay {
 public:
  static inline Ref<DailyChallengePopup> Instance;
  void OnCreated() override;
  void OnDestroy() override;
  void PlayPaidLevel(bool /*isSecretLevel*/) override { OnClickPlayDailyChallenge(); }
  void CloseForEnergy() override { OnClickClose(); }
  void InitDailyChallengePopup() { InitPopup(); }
  // Lives first: with none, the lives screen opens and nothing is left loading.
  void OnClickPlayDailyChallenge();
  void OnClickPlay() override { OnClickPlayDailyChallenge(); }

 protected:
  int Day() const override;
  DateTime NextDate() const override;
  int AssetCount() const override;
  int TierOf(int assetIndex) const override;
  std::vector<Color> TierColours() const override;
  void BeforeSetUp() override;
  bool ShowsReward(Calendar::DayReward& reward) const override;
  std::string RevivePlacement() const override { return "DailyChallengeReviveRV"; }
  void Revive() override;
  void RestartAtDay1() override;
};

class DailyGiftPopup final : public CalendarPopup {
 public:
  void InitDailyGiftPopup() { InitPopup(); }
  void OnClickOpenDailyGift();
  void OnClickPlay() override { OnClickOpenDailyGift(); }

 protected:
  int Day() const override;
  DateTime NextDate() const override;
  int AssetCount() const override;
  int TierOf(int assetIndex) const override;
  std::vector<Color> TierColours() const override;
  bool IsFutureLabelOnly() const override { return true; }
  bool IsDayShownWhileWaiting() const override { return true; }
  void BeforeSetUp() override;
  bool ShowsReward(Calendar::DayReward& /*reward*/) const override { return false; }
  std::string RevivePlacement() const override { return "DailyGiftReviveRV"; }
  void Revive() override;
  void RestartAtDay1() override;
};

// The day's gift: collect it once, or watch a video for twice as much.
class DailyGiftRewardPopup final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  static constexpr double kDoubleCloseSeconds = 2.5;
  static constexpr float kCoinFlyShare = 0.2F;
  static constexpr float kCoinFlyStep = 5;
  static constexpr int kBoosterIconsLimit = 50;

  // Set by the view.
  Ref<Label> dayText;
  CalendarRewardPanels reward;
  Ref<Node> doubleRVBtn;
  Ref<Node> claimBtn;
  Ref<Node> x2Text;

  int currentDay = 1;
  int currentDayIndex = 0;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnOpening() override;
  void OnClickCollect();
  void OnClickDoubleRewardRV();
  void OnClickClose();
  // Boosters fly to the nav bar in their single amounts and a share of the coins to the top bar's count.
  void MakeRewardsAnimation(int factor);

 private:
  void SetUp(int factor);
  bool _isPaid = false;
  Ref<Ombrelix::UIFrame> _UIFrame;
  Ref<GameData> _gameData;
  Ref<BoostersManager> _boostersManager;
};

// Today's special level, and the secret level beside it.
class SpecialLevelPopup final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable, public IDailyLevelPlay {
 public:
  static inline Ref<SpecialLevelPopup> Instance;

  // Set by the view.
  Ref<Label> levelTitle;
  CalendarRewardPanels reward;
  Ref<Node> tomorrowSpecialLevelPanel;
  Ref<Label> nextSpecialLevelRemainingTIme;
  Ref<Node> mutationAnimation;
  Ref<Node> rotatingGemAnimation;
  Ref<Node> floatingGemAnimation;
  std::vector<Ref<Image>> previewImages;
  Ref<Node> normalButonsPanel;
  Ref<Node> playButton;
  Ref<Node> turnnedOffplayButton;
  Ref<Node> spendEnergyButton;
  Ref<Node> secretButtonsPanel;
  Ref<Node> secretRVButton;
  Ref<Node> secretSpendEnergyButton;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnCreated() override;
  void OnDestroy() override;
  void PlayPaidLevel(bool isSecretLevel) override;
  void CloseForEnergy() override { OnClickClose(); }
  void OnOpening() override { InitSpecialLevelPopup(); }
  void InitSpecialLevelPopup();
  void OnClickClose();
  void OnClickPlaySpecialLevel();
  void OnClickPlaySpecialSecretLevel();
  void OnPlaySpecialSecretLevelRVEnd(bool isCompleted);
  void OnClickPlayTurnedOff();

 private:
  // With no life and no energy system, the lives screen opens instead. True when the level may start.
  bool CheckLives();
  Routine Countdown();
  RoutineHandle _countdown;
  Ref<Ombrelix::UIFrame> _UIFrame;
  Ref<GameData> _gameData;
  Ref<LivesManager> _livesManager;
};

}  // namespace popcomb

namespace popcomb {

// Over the level-complete screen of a won challenge or special level: what the win paid, and a video for the
// same again.
class CalendarLevelRewardPopup : public Ombrelix::NavBarScreen {
 public:
  static constexpr double kDoubleCloseSeconds = 2.5;

  // Set by the view.
  Ref<Label> dayText;
  CalendarRewardPanels reward;
  Ref<Node> doubleRVBtn;
  Ref<Node> claimBtn;
  Ref<Node> x2Text;

  void OnOpening() override;
  void OnClickDoubleRewardRV();
  void OnClickClose();

 protected:
  virtual void SetUp(int factor) = 0;
  virtual std::string DoublePlacement() const = 0;
  // The played day's reward once more, from a video.
  virtual void GrantAgain() = 0;

 private:
  bool _isDoubled = false;
  bool _isClosed = false;
};

class DailyChallengeRewardPopup final : public CalendarLevelRewardPopup {
 public:
  void InitDailyChallengeRewardPopup(int factor) { SetUp(factor); }

 protected:
  void SetUp(int factor) override;
  std::string DoublePlacement() const override { return "DoubleDailyChallengeReward"; }
  void GrantAgain() override;
};

class SpecialLevelRewardPopup final : public CalendarLevelRewardPopup {
 public:
  void InitSpecialLevelRewardPopup(int factor) { SetUp(factor); }

 protected:
  void SetUp(int factor) override;
  std::string DoublePlacement() const override { return "DoubleSpecialLevelReward"; }
  void GrantAgain() override;
};

// Opens the level scene's reward popups for the win panel.
class DailyLevelRewardsOpener final : public Component, public Ombrelix::Injectable, public IDailyLevelRewards {
 public:
  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;
  void OpenRewardPopup(bool isSpecialLevel) override;

 private:
  Ref<Ombrelix::UIFrame> _UIFrame;
};

}  // namespace popcomb
