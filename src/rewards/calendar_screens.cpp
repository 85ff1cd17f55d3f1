/*
 * Fills the daily challenge and daily gift popups from the saved calendar and runs their buttons.
 * InitPopup is the centre: it reads the day, the date and the assets through the virtual methods
 * of the concrete popup, builds the cells and picks one of three states: ready, skipped or
 * waiting. While waiting, a routine refreshes the countdown and then calls InitPopup again.
 * Reviving or restarting also changes the calendar through the manager first and rebuilds
 * afterwards, so the view follows the saved state.
 */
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
#include "rewards/calendar_screen_parts.h"
#include "rewards/daily_challenge_manager.h"
#include "rewards/daily_gift_manager.h"
#include "rewards/special_level_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {

using namespace CalendarScreenParts;

// The single amount decides whether a panel shows, the factor changes just its text: 3 boosters at
// factor 2 read "x6". This method's name hides the shared Show helper, so the node is switched
// directly.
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

// The day cells.

void CalendarDayItem::InitDayItem(int currentDay, int cellDay, int tier, const std::vector<Color>& tierColours,
                                  bool isFutureLabelOnly) {
  static constexpr const char* kTitles[] = {"", TranslationKey("UNIQUE"), TranslationKey("RARE"),
                                            TranslationKey("EPIC")};
  SetText(dayText, WithValue(Localized("Day {0}"), std::to_string(cellDay)));
  // A tier outside 1 to 3 is treated as plain: no title, no outline, and colour slot 0. This also
  // keeps kTitles from being read past its end.
  const bool isPlain = tier <= 0 || tier > 3;
  Show(titleText ? titleText->node : nullptr, !isPlain);
  Show(myOutline ? myOutline->node : nullptr, !isPlain);
  if (!isPlain) SetText(titleText, Localized(kTitles[tier]));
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
  // In this mode the day label gives way to the completed or current icon, so it stays on days
  // still to come. In the other mode the label's visibility is left alone.
  if (isFutureLabelOnly) Show(dayText ? dayText->node : nullptr, mark == Calendar::CellMark::ToCome);
  if (tierPicture) {
    // With no art for the tier the picture is hidden and its old sprite is left in place.
    Show(tierPicture->node, mark == Calendar::CellMark::ToCome && colour < tierArt.size());
    if (colour < tierArt.size()) tierPicture->sprite = tierArt[colour];
  }
}

// The calendar popups.

void CalendarPopup::InjectFields(Ombrelix::Injector& in) {
  in(_UIFrame);
  in(_gameData);
  in(_livesManager);
}

// Can run repeatedly on an open popup, so it first stops the running countdown and later removes
// the old cells; otherwise routines and cells would pile up.
void CalendarPopup::InitPopup() {
  _countdown.Stop();
  BeforeSetUp();
  const int day = Day();
  const int count = AssetCount();
  Show(dayText ? dayText->node : nullptr, true);
  Show(playButton, true);
  Show(turnnedOffplayButton, false);
  if (dayItemsParent) DestroyChildren(dayItemsParent);
  SetText(dayText, WithValue(Localized("Day {0}"), std::to_string(day)));
  // The skipped-day line is its starting text with the day after it.
  SetText(skippedDayText, WithValue(Localized("Continue at\n Day {0}"), std::to_string(day)));
  const int blockStart = Calendar::BlockStart(day, count);
  // Asset k belongs to day blockStart + k + 1. With 7 assets on day 9, k = 0 is day 8 and k = 1 is
  // the current day. A popup without a cell factory gets no cells.
  for (int k = 0; k < count && dayItem; ++k) {
    if (const Ref<CalendarDayItem> cell = dayItem(dayItemsParent)) {
      cell->InitDayItem(day, blockStart + k + 1, TierOf(k), TierColours(), IsFutureLabelOnly());
    }
  }
  Calendar::DayReward today;
  // Where ShowsReward returns false the reward panels keep whatever state they had.
  if (ShowsReward(today)) reward.Show(today, 1);

  const DateTime now = Clock::Now();
  const bool isAvailable = Calendar::IsAvailable(now, NextDate());
  const bool isSkipped = isAvailable && Calendar::IsSkippedDay(now, NextDate(), day);
  const bool isEnergy = ABManager::EnergyConfig().EnergySystemEnabled;
  Show(dayText ? dayText->node : nullptr, isAvailable || IsDayShownWhileWaiting());
  Show(tomorrowPanel, !isAvailable);
  Show(SkippedDayPanel, isSkipped);
  // A skipped day offers neither start button, so the player must revive or restart first. With
  // the energy system on, the energy button replaces play; if the view has no energy button, play
  // stays visible.
  Show(playButton, isAvailable && !isSkipped && !(isEnergy && spendEnergyButton));
  Show(spendEnergyButton, isAvailable && !isSkipped && isEnergy);
  Show(turnnedOffplayButton, !isAvailable);
  if (!isAvailable) _countdown = StartRoutine(Countdown());
}

Routine CalendarPopup::Countdown() {
  // The date is read once, so the loop counts towards the date that held when the popup was set
  // up.
  const DateTime target = NextDate();
  while (true) {
    const DateTime now = Clock::Now();
    SetText(nextRemainingTime, Calendar::Countdown(now, target));
    // Leaving after the text is written lets the label reach 00:00:00 before the popup is rebuilt
    // in its ready state.
    if (now >= target) break;
    co_await RealSeconds(1);
  }
  InitPopup();
}

// Also reached through CloseForEnergy, so the popup queue is released on that path too.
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
  // The video ends later, so the callback holds its own reference and tests it. An unfinished
  // video changes nothing, and the skipped state stays on screen.
  const Ref<CalendarPopup> self(this);
  Orvane::ShowRewardedVideo(
      [self](bool isCompleted) {
        if (!isCompleted || !self) return;
        // Revive comes before InitPopup, which reads the calendar again to choose the state.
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
// The index isn't checked: it must lie below AssetCount(), which the cell loop in InitPopup
// ensures by counting over the same list.
int DailyChallengePopup::TierOf(int assetIndex) const {
  const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance;
  return manager ? static_cast<int>(manager->allDaysChallenges[static_cast<size_t>(assetIndex)].challengeLevel) : 0;
}
// The order must match the challengeLevel values, as the tier is used directly as an index.
// Without a manager the list is empty and cells keep their colours.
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
// The booster amounts depend on the player's level as well as on the day, so both the manager and
// the saved data are needed.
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

// Each registration is cleared just when it still points here, so a popup created later keeps its
// own.
void DailyChallengePopup::OnDestroy() {
  if (Ports::DailyChallengePlay() == this) Ports::DailyChallengePlay() = nullptr;
  if (Instance == this) Instance = nullptr;
}

void DailyChallengePopup::OnClickPlayDailyChallenge() {
  // Lives matter only while the energy system is off, and active infinite lives pass even at a
  // count of 0. Returning here comes before the loading flag is set, so a refused start leaves no
  // trace of a challenge level.
  const Ref<LivesManager>& lives = _livesManager;
  if (lives && lives->GetCurrentLives() <= 0 && !lives->IsInfiniteLivesActive() &&
      !ABManager::EnergyConfig().EnergySystemEnabled) {
    if (_UIFrame) _UIFrame->Open<MoreLivesNavBarScreen>();
    return;
  }
  if (const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance) {
    // Set before StartLevel, so the flag is already up when the game scene is asked for.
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
// White merely fills slot 0 so that gold, rare and epic land on tiers 1 to 3; InitDayItem skips
// tinting for a plain gift day.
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
// Grants nothing itself: collecting or doubling the gift is left to the reward popup, and this one
// isn't closed here.
void DailyGiftPopup::OnClickOpenDailyGift() {
  if (_UIFrame) _UIFrame->Open<DailyGiftRewardPopup>();
}

}  // namespace popcomb
