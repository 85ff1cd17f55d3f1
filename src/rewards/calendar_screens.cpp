#include "rewards/calendar_screens.h"

#include <fmt/format.h>

#include "economy/effects_panel.h"
#include "economy/more_lives_popup.h"
#include "engine/clock/clock.h"
#include "engine/core/random.h"
#include "framework/injection/project_context.h"
#include "framework/ui/nav_bar.h"
#include "home/events_nav_bar_screen.h"
#include "home/home_nav_bar_screen.h"
#include "home/popup_list_system.h"
#include "ports/top_bar.h"
#include "rewards/daily_challenge_manager.h"
#include "rewards/daily_gift_manager.h"
#include "rewards/special_level_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {

namespace {

constexpr float kFlashSeconds = 0.5F;
constexpr Color kFlashRed = Color::Hex(0xff4d4d);

void Show(const Ref<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

void SetText(const Ref<Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// The countdown label turns red and back once, for a tap on a day that is not open yet.
void FlashCountdown(Component& owner, const Ref<Label>& label) {
  if (!label) return;
  KillTweens(label);
  const Ref<Tinted> tint = label->node->Get<Tinted>();
  if (tint) tint->color = kWhite;
  owner.Tween(label).Tint(kFlashRed, kFlashSeconds).Loops(2, Loop::Yoyo);
}

Ref<EventsNavBarScreen> EventsTab(const Ref<Ombrelix::UIFrame>& frame) {
  return frame ? frame->GetScreen<EventsNavBarScreen>() : nullptr;
}

void ReleaseQueue() {
  if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) queue->ActionFinished();
}

void StartLevel() {
  if (const Ref<HomeNavBarScreen> home = HomeNavBarScreen::Instance) home->OnClickLoadGameScene(false);
}

std::vector<Color> ColoursOf(Color normal, Color gold, Color rare, Color epic) { return {normal, gold, rare, epic}; }

}  // namespace

void CalendarRewardPanels::Show(const Calendar::DayReward& single, int factor) const {
  const auto panel = [factor](const Ref<Node>& node, const Ref<Label>& text, int amount, bool isCoins) {
    if (node) node->SetActive(amount >= 1);
    SetText(text, isCoins ? std::to_string(amount * factor) : fmt::format("x{}", amount * factor));
  };
  panel(coinPanel, coinsText, single.coins, true);
  panel(booster1Panel, booster1text, single.booster1, false);
  panel(booster2Panel, booster2text, single.booster2, false);
  panel(booster3Panel, booster3text, single.booster3, false);
}

// The home tiles.

void CalendarIndicator::InjectFields(Ombrelix::Injector& in) {
  in(_UIFrame);
  in(_gameData);
}

void CalendarIndicator::Init() {
  const CalendarTileFeature feature = Feature();
  if (!feature.isEnabled) {
    node->SetActive(false);
    ShowEventsTile(false, false);
    return;
  }
  ClearLoading();
  if (IsUnlocked()) {
    node->SetActive(true);
    if (lockedStatePanel) lockedStatePanel->SetActive(false);
    UpdateNotificationBud();
    if (ShouldPush()) {
      if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) {
        const Ref<CalendarIndicator> self(this);
        queue->AddPopupAction(static_cast<PopupType>(PopupKind()), [self] {
          if (self) self->OnClickIndicator();
        });
      }
    }
    return;
  }
  // Until it unlocks the feature waits on the saga map's stage of its level (the map's feature icons), or
  // shows a locked tile.
  node->SetActive(false);
  ShowEventsTile(false, false);
  if (!feature.isShowOnSagaMap && feature.isShowAsLockedState) ShowAsLockedState();
}

void CalendarIndicator::UpdateNotificationBud() {
  const bool isReady = IsReady();
  Show(NotificationBud, isReady);
  ShowEventsTile(true, isReady);
}

void CalendarIndicator::OnClickIndicator() {
  if (IsUnlocked()) {
    OpenPopup();
    return;
  }
  const CalendarTileFeature feature = Feature();
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  if (!effects) return;
  if (feature.isShowOnSagaMap) {
    effects->DoNotifyMessageAnimation(fmt::format("{}{}", feature.lockedToast, feature.startLevel));
  } else if (feature.isShowAsLockedState) {
    effects->DoNotifyMessageAnimation(fmt::format("Feature unlocks at level {}", feature.startLevel));
  }
}

void CalendarIndicator::ShowAsLockedState() {
  node->SetActive(true);
  Show(lockedStatePanel, true);
  Show(NotificationBud, false);
  Show(myClouds, false);
  if (myButtonImage) myButtonImage->raycastTarget = false;
  SetText(lockedStateText, fmt::format("Level {}", Feature().startLevel));
}

void DailyChallengeIndicator::OnWake() {
  if (!Instance) Instance = Ref<DailyChallengeIndicator>(this);
}
void DailyChallengeIndicator::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
CalendarTileFeature DailyChallengeIndicator::Feature() const {
  const DailyChallengeConfig& config = ABManager::DailyChallengeConfig();
  return {config.dailyChallengeEnabled, config.dailyChallengeStartLevel, config.isShowOnSagaMap,
          config.isShowAsLockedState, "Daily Challenge unlocks at level "};
}
bool DailyChallengeIndicator::IsUnlocked() const {
  const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance;
  return manager && manager->GetIsDailyChallengeModeUnlocked();
}
bool DailyChallengeIndicator::IsReady() const {
  const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance;
  return manager && manager->GetIsThereAnyChallengeAvailable();
}
void DailyChallengeIndicator::ClearLoading() {
  if (const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance) {
    manager->SetIsLoadingDailyChallengeLevel(false);
  }
}
bool DailyChallengeIndicator::ShouldPush() const {
  const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance;
  return manager && manager->CheckIfShouldForceShowChallenge();
}
int DailyChallengeIndicator::PopupKind() const { return static_cast<int>(PopupType::DailyChallenge); }
void DailyChallengeIndicator::ShowEventsTile(bool isShown, bool isReady) {
  if (const Ref<EventsNavBarScreen> events = EventsTab(_UIFrame)) events->ShowHideDailyChallenge(isShown, isReady);
}
void DailyChallengeIndicator::OpenPopup() {
  if (_UIFrame) _UIFrame->Open<DailyChallengePopup>();
}

void SpecialLevelIndicator::OnWake() {
  if (!Instance) Instance = Ref<SpecialLevelIndicator>(this);
}
void SpecialLevelIndicator::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
CalendarTileFeature SpecialLevelIndicator::Feature() const {
  const SpecialLevelsEventConfig& config = ABManager::SpecialLevelsEventConfig();
  return {config.specialLevelsEventEnabled, config.specialLevelsEventStartLevel, config.isShowOnSagaMap,
          config.isShowAsLockedState, "Secret Levels unlocks at level "};
}
bool SpecialLevelIndicator::IsUnlocked() const {
  const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance;
  return manager && manager->GetIsDailySpecialLevelModeUnlocked();
}
bool SpecialLevelIndicator::IsReady() const {
  const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance;
  if (!manager) return false;
  return manager->GetIsThereAnySpecialLevelAvailable() || (manager->GetIsThereAnySpecialSecretLevelAvailable() &&
                                                           ABManager::SpecialLevelsEventConfig().isEnableSecretLevels);
}
void SpecialLevelIndicator::ClearLoading() {
  if (const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance) {
    manager->SetIsLoadingDailySpecialLevel(false);
  }
}
bool SpecialLevelIndicator::ShouldPush() const {
  const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance;
  return manager && manager->CheckIfShouldForceShowSpecialLevels();
}
int SpecialLevelIndicator::PopupKind() const { return static_cast<int>(PopupType::SpecialLevels); }
void SpecialLevelIndicator::ShowEventsTile(bool isShown, bool isReady) {
  if (const Ref<EventsNavBarScreen> events = EventsTab(_UIFrame)) events->ShowHideSpecialLevels(isShown, isReady);
}
void SpecialLevelIndicator::OpenPopup() {
  if (_UIFrame) _UIFrame->Open<SpecialLevelPopup>();
}

void DailyGiftIndicator::OnWake() {
  if (!Instance) Instance = Ref<DailyGiftIndicator>(this);
}
void DailyGiftIndicator::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
CalendarTileFeature DailyGiftIndicator::Feature() const {
  const DailyGiftConfig& config = ABManager::DailyGiftConfig();
  return {config.dailyGiftEnabled, config.dailyGiftStartLevel, config.isShowOnSagaMap, config.isShowAsLockedState,
          "Daily Gift unlocks at level "};
}
bool DailyGiftIndicator::IsUnlocked() const {
  const Ref<DailyGiftManager> manager = DailyGiftManager::Instance;
  return manager && manager->GetIsDailyGiftModeUnlocked();
}
bool DailyGiftIndicator::IsReady() const {
  const Ref<DailyGiftManager> manager = DailyGiftManager::Instance;
  return manager && manager->GetIsThereAnyGiftAvailable();
}
bool DailyGiftIndicator::ShouldPush() const { return IsReady(); }
int DailyGiftIndicator::PopupKind() const { return static_cast<int>(PopupType::DailyGift); }
void DailyGiftIndicator::OpenPopup() {
  if (_UIFrame) _UIFrame->Open<DailyGiftPopup>();
}

// The day cells.

void CalendarDayItem::InitDayItem(int currentDay, int cellDay, int tier, const std::vector<Color>& tierColours,
                                  bool isFutureLabelOnly) {
  static constexpr const char* kTitles[] = {"", "UNIQUE", "RARE", "EPIC"};
  SetText(dayText, fmt::format("Day {}", cellDay));
  const bool isPlain = tier <= 0 || tier > 3;
  Show(titleText ? titleText->node : nullptr, !isPlain);
  Show(myOutline ? myOutline->node : nullptr, !isPlain);
  if (!isPlain) SetText(titleText, kTitles[tier]);
  const size_t colour = isPlain ? 0 : static_cast<size_t>(tier);
  if (isFutureLabelOnly) {
    // A gift's tier tints its labels and outline; a plain gift day keeps the cell's own colours.
    if (!isPlain && colour < tierColours.size()) {
      if (myOutline) myOutline->color = tierColours[colour];
      if (titleText) titleText->color = tierColours[colour];
      if (dayText) dayText->color = tierColours[colour];
    }
  } else if (colour < tierColours.size()) {
    if (myBg) myBg->color = tierColours[colour];
    if (myOutline) myOutline->color = tierColours[colour];
    if (titleText) titleText->color = tierColours[colour];
  }
  const Calendar::CellMark mark = Calendar::MarkOfCell(currentDay, cellDay);
  Show(completedIcon, mark == Calendar::CellMark::Completed);
  Show(currentActiveDayIcon, mark == Calendar::CellMark::Current);
  if (isFutureLabelOnly) Show(dayText ? dayText->node : nullptr, mark == Calendar::CellMark::ToCome);
}

// The calendar popups.

void CalendarPopup::InjectFields(Ombrelix::Injector& in) {
  in(_UIFrame);
  in(_gameData);
  in(_livesManager);
}

void CalendarPopup::InitPopup() {
  _countdown.Stop();
  BeforeSetUp();
  const int day = Day();
  const int count = AssetCount();
  Show(dayText ? dayText->node : nullptr, true);
  Show(playButton, true);
  Show(turnnedOffplayButton, false);
  if (dayItemsParent) DestroyChildren(dayItemsParent);
  SetText(dayText, fmt::format("Day {}", day));
  SetText(skippedDayText, fmt::format("{}{}", kSkippedDayStartingText, day));
  const int blockStart = Calendar::BlockStart(day, count);
  for (int k = 0; k < count && dayItem; ++k) {
    if (const Ref<CalendarDayItem> cell = dayItem(dayItemsParent)) {
      cell->InitDayItem(day, blockStart + k + 1, TierOf(k), TierColours(), IsFutureLabelOnly());
    }
  }
  Calendar::DayReward today;
  if (ShowsReward(today)) reward.Show(today, 1);

  const DateTime now = Clock::Now();
  const bool isAvailable = Calendar::IsAvailable(now, NextDate());
  const bool isSkipped = isAvailable && Calendar::IsSkippedDay(now, NextDate(), day);
  const bool isEnergy = ABManager::EnergyConfig().EnergySystemEnabled;
  Show(dayText ? dayText->node : nullptr, isAvailable || IsDayShownWhileWaiting());
  Show(tomorrowPanel, !isAvailable);
  Show(SkippedDayPanel, isSkipped);
  Show(playButton, isAvailable && !isSkipped && !(isEnergy && spendEnergyButton));
  Show(spendEnergyButton, isAvailable && !isSkipped && isEnergy);
  Show(turnnedOffplayButton, !isAvailable);
  if (!isAvailable) _countdown = StartRoutine(Countdown());
}

Routine CalendarPopup::Countdown() {
  const DateTime target = NextDate();
  while (true) {
    const DateTime now = Clock::Now();
    SetText(nextRemainingTime, Calendar::Countdown(now, target));
    if (now >= target) break;
    co_await RealSeconds(1);
  }
  InitPopup();
}

void CalendarPopup::OnClickClose() {
  _countdown.Stop();
  ReleaseQueue();
  UI_Close();
}

void CalendarPopup::OnClickPlayTurnedOff() { FlashCountdown(*this, nextRemainingTime); }

void CalendarPopup::OnClickSkipDayRV() {
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowNoAdReady();
    return;
  }
  const Ref<CalendarPopup> self(this);
  Orvane::ShowRewardedVideo(
      [self](bool isCompleted) {
        if (!isCompleted || !self) return;
        self->Revive();
        self->InitPopup();
      },
      RevivePlacement());
}

void CalendarPopup::OnClickRestartFromDay1() {
  RestartAtDay1();
  InitPopup();
}

int DailyChallengePopup::Day() const { return _gameData ? _gameData->currentDailyChallengeDay : 1; }
DateTime DailyChallengePopup::NextDate() const { return _gameData ? _gameData->dateOfNextDailyChallenge : DateTime(); }
int DailyChallengePopup::AssetCount() const {
  const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance;
  return manager ? static_cast<int>(manager->allDaysChallenges.size()) : 0;
}
int DailyChallengePopup::TierOf(int assetIndex) const {
  const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance;
  return manager ? static_cast<int>(manager->allDaysChallenges[static_cast<size_t>(assetIndex)].challengeLevel) : 0;
}
std::vector<Color> DailyChallengePopup::TierColours() const {
  const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance;
  if (!manager) return {};
  return ColoursOf(manager->normalRewardColor, manager->goldOutlineColor, manager->rareOutlineColor,
                   manager->epicOutlineColor);
}
void DailyChallengePopup::BeforeSetUp() {
  if (_gameData) _gameData->ResetCurrentDailyChallengePopupCooldown();
  if (const Ref<DailyChallengeIndicator> tile = DailyChallengeIndicator::Instance) tile->UpdateNotificationBud();
}
bool DailyChallengePopup::ShowsReward(Calendar::DayReward& reward) const {
  const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance;
  if (!manager || !_gameData) return false;
  reward = DayChallengeSOS::Reward(manager->GetCurrentChallengeIndex(), _gameData->currentlevel);
  return true;
}
void DailyChallengePopup::Revive() {
  if (const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance) manager->ReviveDailyChallenge();
}
void DailyChallengePopup::RestartAtDay1() {
  if (const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance) manager->ResetDailyChallengeToDay1();
}

void DailyChallengePopup::OnCreated() {
  Instance = Ref<DailyChallengePopup>(this);
  Ports::DailyChallengePlay() = Ref<IDailyLevelPlay>(this);
}

void DailyChallengePopup::OnDestroy() {
  if (Ports::DailyChallengePlay() == this) Ports::DailyChallengePlay() = nullptr;
  if (Instance == this) Instance = nullptr;
}

void DailyChallengePopup::OnClickPlayDailyChallenge() {
  const Ref<LivesManager>& lives = _livesManager;
  if (lives && lives->GetCurrentLives() <= 0 && !lives->IsInfiniteLivesActive() &&
      !ABManager::EnergyConfig().EnergySystemEnabled) {
    if (_UIFrame) _UIFrame->Open<MoreLivesNavBarScreen>();
    return;
  }
  if (const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance) {
    manager->SetIsLoadingDailyChallengeLevel(true);
  }
  StartLevel();
}

int DailyGiftPopup::Day() const { return _gameData ? _gameData->currentDailyGiftDay : 1; }
DateTime DailyGiftPopup::NextDate() const { return _gameData ? _gameData->dateOfNextDailyGift : DateTime(); }
int DailyGiftPopup::AssetCount() const {
  const Ref<DailyGiftManager> manager = DailyGiftManager::Instance;
  return manager ? static_cast<int>(manager->allDaysGifts.size()) : 0;
}
int DailyGiftPopup::TierOf(int assetIndex) const {
  const Ref<DailyGiftManager> manager = DailyGiftManager::Instance;
  return manager ? static_cast<int>(manager->allDaysGifts[static_cast<size_t>(assetIndex)].dayLevel) : 0;
}
std::vector<Color> DailyGiftPopup::TierColours() const {
  const Ref<DailyGiftManager> manager = DailyGiftManager::Instance;
  if (!manager) return {};
  // The plain day keeps the cell's own colours.
  return ColoursOf(kWhite, manager->goldOutlineColor, manager->rareOutlineColor, manager->epicOutlineColor);
}
void DailyGiftPopup::BeforeSetUp() {
  if (const Ref<DailyGiftIndicator> tile = DailyGiftIndicator::Instance) tile->UpdateNotificationBud();
}
void DailyGiftPopup::Revive() {
  if (const Ref<DailyGiftManager> manager = DailyGiftManager::Instance) manager->ReviveDailyGift();
}
void DailyGiftPopup::RestartAtDay1() {
  if (const Ref<DailyGiftManager> manager = DailyGiftManager::Instance) manager->ResetDailyGiftToDay1();
}
void DailyGiftPopup::OnClickOpenDailyGift() {
  if (_UIFrame) _UIFrame->Open<DailyGiftRewardPopup>();
}

// The gift's reward.

void DailyGiftRewardPopup::InjectFields(Ombrelix::Injector& in) {
  in(_UIFrame);
  in(_gameData);
  in(_boostersManager);
}

void DailyGiftRewardPopup::OnOpening() {
  const Ref<DailyGiftManager> manager = DailyGiftManager::Instance;
  currentDay = _gameData ? _gameData->currentDailyGiftDay : 1;
  currentDayIndex = manager ? manager->GetCurrentDayIndex() : 0;
  _isPaid = false;
  // A doubled gift hid both buttons; the next day's gift starts with them again.
  Show(doubleRVBtn, true);
  Show(claimBtn, true);
  Show(x2Text, false);
  SetUp(1);
}

void DailyGiftRewardPopup::SetUp(int factor) {
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
  SetText(dayText, fmt::format("Day {} gift", currentDay));
  reward.Show(DayGiftSOS::Reward(currentDayIndex, _gameData ? _gameData->currentlevel : 1), factor);
}

void DailyGiftRewardPopup::OnClickCollect() {
  if (_isPaid) return;
  _isPaid = true;
  MakeRewardsAnimation(1);
  if (const Ref<DailyGiftManager> manager = DailyGiftManager::Instance) manager->DayFinished(1);
  OnClickClose();
}

void DailyGiftRewardPopup::OnClickDoubleRewardRV() {
  if (_isPaid) return;
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowNoAdReady();
    return;
  }
  const Ref<DailyGiftRewardPopup> self(this);
  Orvane::ShowRewardedVideo(
      [self](bool isCompleted) {
        if (!isCompleted || !self || self->_isPaid) return;
        self->_isPaid = true;
        Show(self->doubleRVBtn, false);
        Show(self->claimBtn, false);
        self->SetUp(2);
        if (const Ref<DailyGiftManager> manager = DailyGiftManager::Instance) manager->DayFinished(2);
        Show(self->x2Text, true);
        self->AfterReal(kDoubleCloseSeconds, [self] {
          if (!self) return;
          self->MakeRewardsAnimation(2);
          self->OnClickClose();
        });
      },
      "DoubleDailyGiftReward");
}

void DailyGiftRewardPopup::MakeRewardsAnimation(int factor) {
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  const Calendar::DayReward single = DayGiftSOS::Reward(currentDayIndex, _gameData ? _gameData->currentlevel : 1);
  if (effects) {
    Ref<Node> navTarget;
    if (const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance) {
      const std::vector<Ref<Ombrelix::NavButton>>& buttons = navBar->Buttons();
      navTarget = buttons.size() > static_cast<size_t>(Ombrelix::NavBar::kStartPage)
                      ? buttons[Ombrelix::NavBar::kStartPage]->node
                      : navBar->node;
    }
    const std::pair<InGameBooster, int> boosters[] = {{InGameBooster::booster1, single.booster1},
                                                      {InGameBooster::booster2, single.booster2},
                                                      {InGameBooster::booster3, single.booster3}};
    const std::pair<Ref<Node>, InGameBooster> panels[] = {{reward.booster1Panel, InGameBooster::booster1},
                                                          {reward.booster2Panel, InGameBooster::booster2},
                                                          {reward.booster3Panel, InGameBooster::booster3}};
    for (size_t i = 0; i < 3; ++i) {
      const auto& [booster, count] = boosters[i];
      if (count <= 0 || !_boostersManager || !panels[i].first) continue;
      const Vec2 from = effects->PositionOf(panels[i].first);
      effects->ChangeElementsSprite(Sprite(_boostersManager->GetBoosterIcon(booster)));
      effects->DoMovingElementsAnimation(count, from.x, from.y, navTarget, {}, 1, effects->element, kBoosterIconsLimit,
                                         true, true);
    }
    if (single.coins > 0 && reward.coinPanel) {
      const Vec2 from = effects->PositionOf(reward.coinPanel);
      const Ref<ITopBar> topBar = Ports::TopBar();
      effects->DoCoinsAnimation(static_cast<int>(static_cast<float>(single.coins) * kCoinFlyShare * factor), from.x,
                                from.y, topBar ? topBar->CoinsIcon() : Ref<Node>(),
                                topBar ? topBar->CoinsCountText() : Ref<Label>(), kCoinFlyStep);
    }
  }
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayRewardShowSFX();
}

void DailyGiftRewardPopup::OnClickClose() {
  if (_UIFrame) {
    if (const Ref<DailyGiftPopup> gift = _UIFrame->GetScreen<DailyGiftPopup>()) gift->InitDailyGiftPopup();
  }
  UI_Close();
}

// The special levels.

void SpecialLevelPopup::InjectFields(Ombrelix::Injector& in) {
  in(_UIFrame);
  in(_gameData);
  in(_livesManager);
}

void SpecialLevelPopup::InitSpecialLevelPopup() {
  _countdown.Stop();
  if (_gameData) _gameData->ResetCurrenttSpecialLevelPopupCooldown();
  if (const Ref<SpecialLevelIndicator> tile = SpecialLevelIndicator::Instance) tile->UpdateNotificationBud();
  const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance;
  if (!manager || manager->allDaysSpecialLevels.empty()) return;
  Show(playButton, true);
  Show(turnnedOffplayButton, false);
  const int index = manager->GetCurrentSpecialLevelIndex();
  reward.Show(SpecialLevelSOS::Reward(index, _gameData ? _gameData->currentlevel : 1), 1);
  const SpecialLevelSOS::SpecialLevelType type = manager->allDaysSpecialLevels[static_cast<size_t>(index)].levelType;
  Show(mutationAnimation, type == SpecialLevelSOS::SpecialLevelType::MUTATION);
  Show(rotatingGemAnimation, type == SpecialLevelSOS::SpecialLevelType::ROTATION);
  Show(floatingGemAnimation, type == SpecialLevelSOS::SpecialLevelType::FLOATING);
  SetText(levelTitle, SpecialLevelSOS::Title(type));

  const bool isAvailable = manager->GetIsThereAnySpecialLevelAvailable();
  // A day still to come shows its preview in grey.
  for (const Ref<Image>& image : previewImages) {
    if (image) image->look = isAvailable ? ElementLook::Colour : ElementLook::Grey;
  }
  const bool isEnergy = ABManager::EnergyConfig().EnergySystemEnabled;
  Show(tomorrowSpecialLevelPanel, !isAvailable);
  Show(playButton, isAvailable && !(isEnergy && spendEnergyButton));
  Show(spendEnergyButton, isAvailable && isEnergy);
  Show(turnnedOffplayButton, !isAvailable);
  if (!isAvailable) _countdown = StartRoutine(Countdown());

  const bool isSecret =
      manager->GetIsThereAnySpecialSecretLevelAvailable() && ABManager::SpecialLevelsEventConfig().isEnableSecretLevels;
  Show(secretButtonsPanel, isSecret);
  Show(secretRVButton, !(isEnergy && secretSpendEnergyButton));
  Show(secretSpendEnergyButton, isEnergy);
  Show(normalButonsPanel, !isSecret);
}

Routine SpecialLevelPopup::Countdown() {
  const DateTime target = _gameData ? _gameData->dateOfNextSpecialLevel : DateTime();
  while (true) {
    const DateTime now = Clock::Now();
    SetText(nextSpecialLevelRemainingTIme, Calendar::Countdown(now, target));
    if (now >= target) break;
    co_await RealSeconds(1);
  }
  InitSpecialLevelPopup();
}

void SpecialLevelPopup::OnCreated() {
  Instance = Ref<SpecialLevelPopup>(this);
  Ports::SpecialLevelPlay() = Ref<IDailyLevelPlay>(this);
}

void SpecialLevelPopup::OnDestroy() {
  if (Ports::SpecialLevelPlay() == this) Ports::SpecialLevelPlay() = nullptr;
  if (Instance == this) Instance = nullptr;
}

void SpecialLevelPopup::PlayPaidLevel(bool isSecretLevel) {
  if (isSecretLevel) {
    OnClickPlaySpecialSecretLevel();
  } else {
    OnClickPlaySpecialLevel();
  }
}

void SpecialLevelPopup::OnClickClose() {
  _countdown.Stop();
  ReleaseQueue();
  UI_Close();
}

bool SpecialLevelPopup::CheckLives() {
  const Ref<LivesManager>& lives = _livesManager;
  if (lives && lives->GetCurrentLives() <= 0 && !lives->IsInfiniteLivesActive() &&
      !ABManager::EnergyConfig().EnergySystemEnabled) {
    if (_UIFrame) _UIFrame->Open<MoreLivesNavBarScreen>();
    return false;
  }
  return true;
}

void SpecialLevelPopup::OnClickPlaySpecialLevel() {
  if (!CheckLives()) return;
  if (const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance) {
    manager->SetIsLoadingDailySpecialLevel(true);
  }
  StartLevel();
}

void SpecialLevelPopup::OnClickPlaySpecialSecretLevel() {
  if (!CheckLives()) return;
  if (ABManager::EnergyConfig().EnergySystemEnabled) {
    OnPlaySpecialSecretLevelRVEnd(true);
    return;
  }
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowNoAdReady();
    return;
  }
  const Ref<SpecialLevelPopup> self(this);
  Orvane::ShowRewardedVideo(
      [self](bool isCompleted) {
        if (self) self->OnPlaySpecialSecretLevelRVEnd(isCompleted);
      },
      "SpecialLevelSecretLevelStart");
}

void SpecialLevelPopup::OnPlaySpecialSecretLevelRVEnd(bool isCompleted) {
  if (!isCompleted) return;
  if (const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance) {
    manager->SetIsLoadingDailySpecialLevel(true);
    manager->SetIsLoadingSecretLevel(true);
  }
  StartLevel();
}

void SpecialLevelPopup::OnClickPlayTurnedOff() { FlashCountdown(*this, nextSpecialLevelRemainingTIme); }

}  // namespace popcomb

namespace popcomb {

// The level's reward popups.

void CalendarLevelRewardPopup::OnOpening() {
  _isDoubled = false;
  _isClosed = false;
  Show(doubleRVBtn, true);
  Show(claimBtn, true);
  Show(x2Text, false);
  SetUp(1);
}

void CalendarLevelRewardPopup::OnClickDoubleRewardRV() {
  if (_isDoubled) return;
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowNoAdReady();
    return;
  }
  const Ref<CalendarLevelRewardPopup> self(this);
  Orvane::ShowRewardedVideo(
      [self](bool isCompleted) {
        if (!isCompleted || !self || self->_isDoubled) return;
        self->_isDoubled = true;
        Show(self->doubleRVBtn, false);
        Show(self->claimBtn, false);
        self->GrantAgain();
        self->SetUp(2);
        Show(self->x2Text, true);
        if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
        self->AfterReal(kDoubleCloseSeconds, [self] {
          if (self) self->OnClickClose();
        });
      },
      DoublePlacement());
}

void CalendarLevelRewardPopup::OnClickClose() {
  // The claim and the close after a doubling may both come; the first closes.
  if (_isClosed) return;
  _isClosed = true;
  UI_Close();
}

void DailyChallengeRewardPopup::SetUp(int factor) {
  const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance;
  const Ref<GameData> save = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>();
  if (!manager || !save) return;
  // The day has already moved on with the win.
  SetText(dayText, fmt::format("Day {} challenge completed", save->currentDailyChallengeDay - 1));
  reward.Show(DayChallengeSOS::Reward(manager->GetCurrentLoadedChallengeIndex(), save->currentlevel), factor);
}

void DailyChallengeRewardPopup::GrantAgain() {
  if (const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance) {
    manager->GiveRewardOfChallenge(manager->GetCurrentLoadedChallengeIndex(), true);
  }
}

namespace {

int PlayedSpecialIndex(const SpecialLevelManager& manager) {
  return manager.GetIsLoadingSpecialSecretLevel() ? manager.GetCurrentLoadedSpecialSecretLevelIndex()
                                                  : manager.GetCurrentLoadedSpecialLevelIndex();
}

}  // namespace

void SpecialLevelRewardPopup::SetUp(int factor) {
  const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance;
  const Ref<GameData> save = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>();
  if (!manager || !save) return;
  reward.Show(SpecialLevelSOS::Reward(PlayedSpecialIndex(*manager), save->currentlevel), factor);
}

void SpecialLevelRewardPopup::GrantAgain() {
  if (const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance) {
    manager->GiveRewardOfChallenge(PlayedSpecialIndex(*manager), true);
  }
}

void DailyLevelRewardsOpener::InjectFields(Ombrelix::Injector& in) { in(_UIFrame); }

void DailyLevelRewardsOpener::OnWake() { Ports::DailyLevelRewards() = Ref<IDailyLevelRewards>(this); }

void DailyLevelRewardsOpener::OnDestroy() {
  if (Ports::DailyLevelRewards() == this) Ports::DailyLevelRewards() = nullptr;
}

void DailyLevelRewardsOpener::OpenRewardPopup(bool isSpecialLevel) {
  if (!_UIFrame) return;
  if (isSpecialLevel) {
    _UIFrame->Open<SpecialLevelRewardPopup>();
  } else {
    _UIFrame->Open<DailyChallengeRewardPopup>();
  }
}

}  // namespace popcomb
