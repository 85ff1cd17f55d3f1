// The rewards of the calendar: the daily gift's, and the won challenge's or special level's.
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

// The gift's reward.

void DailyGiftRewardPopup::InjectFields(Ombrelix::Injector& in) {
  in(_UIFrame);
  in(_gameData);
  in(_boostersManager);
}

// Takes a snapshot of the day for the whole time the popup is open. The later reward lookups use
// currentDayIndex from here and not the manager, so they stay on the same gift even after
// DayFinished has been called. Without a save the label falls back to day 1, and without a manager
// the index falls back to 0.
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

// Only shows the reward, multiplied by the factor; the payment goes through DayFinished. It runs
// once on opening and again after a doubling, with the win sound both times.
void DailyGiftRewardPopup::SetUp(int factor) {
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
  SetText(dayText, WithValue(Localized("Day {0} gift"), std::to_string(currentDay)));
  reward.Show(DayGiftSOS::Reward(currentDayIndex, _gameData ? _gameData->currentlevel : 1), factor);
}

void DailyGiftRewardPopup::OnClickCollect() {
  if (_isPaid) return;
  // Set before anything else, so a second press, or a video that ends later, finds the gift
  // already paid.
  _isPaid = true;
  MakeRewardsAnimation(1);
  if (const Ref<DailyGiftManager> manager = DailyGiftManager::Instance) manager->DayFinished(1);
  OnClickClose();
}

void DailyGiftRewardPopup::OnClickDoubleRewardRV() {
  if (_isPaid) return;
  // With no video ready the gift stays unpaid, and the player can still collect it or try again.
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowNoAdReady();
    return;
  }
  // The video's result arrives later, perhaps after the popup is gone, so the callback goes
  // through a handle.
  const Ref<DailyGiftRewardPopup> self(this);
  Orvane::ShowRewardedVideo(
      [self](bool isCompleted) {
        // _isPaid is tested again because the gift may have been collected between the press and
        // the result. A video that wasn't completed changes nothing, and both buttons remain.
        if (!isCompleted || !self || self->_isPaid) return;
        self->_isPaid = true;
        Show(self->doubleRVBtn, false);
        Show(self->claimBtn, false);
        self->SetUp(2);
        // The day is finished at once with factor 2; only the fly-in and the close wait, so the
        // player sees the doubled amounts first.
        if (const Ref<DailyGiftManager> manager = DailyGiftManager::Instance) manager->DayFinished(2);
        Show(self->x2Text, true);
        self->AfterReal(kDoubleCloseSeconds, [self] {
          // The popup may also have gone during the wait.
          if (!self) return;
          self->MakeRewardsAnimation(2);
          self->OnClickClose();
        });
      },
      "DoubleDailyGiftReward");
}

// Sends icons and coins from the reward panels to the navigation and top bars. This is only the
// show: no count or wallet is changed here, and missing targets or panels leave out their part.
void DailyGiftRewardPopup::MakeRewardsAnimation(int factor) {
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  const Calendar::DayReward single = DayGiftSOS::Reward(currentDayIndex, _gameData ? _gameData->currentlevel : 1);
  if (effects) {
    Ref<Node> navTarget;
    if (const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance) {
      const std::vector<Ref<Ombrelix::NavButton>>& buttons = navBar->Buttons();
      // Boosters fly to the start page's button; a bar with too few buttons serves as the target
      // itself. Without a bar the target stays empty.
      navTarget = buttons.size() > static_cast<size_t>(Ombrelix::NavBar::kStartPage)
                      ? buttons[Ombrelix::NavBar::kStartPage]->node
                      : navBar->node;
    }
    const std::pair<InGameBooster, int> boosters[] = {{InGameBooster::booster1, single.booster1},
                                                      {InGameBooster::booster2, single.booster2},
                                                      {InGameBooster::booster3, single.booster3}};
    // Paired with the list above by index, so both must keep the same booster order.
    const std::pair<Ref<Node>, InGameBooster> panels[] = {{reward.booster1Panel, InGameBooster::booster1},
                                                          {reward.booster2Panel, InGameBooster::booster2},
                                                          {reward.booster3Panel, InGameBooster::booster3}};
    for (size_t i = 0; i < 3; ++i) {
      const auto& [booster, count] = boosters[i];
      // A locked booster comes back from the reward lookup as 0 and sends no icons.
      if (count <= 0 || !_boostersManager || !panels[i].first) continue;
      const Vec2 from = effects->PositionOf(panels[i].first);
      effects->ChangeElementsSprite(Sprite(_boostersManager->GetBoosterIcon(booster)));
      effects->DoMovingElementsAnimation(count, from.x, from.y, navTarget, {}, 1, effects->element, kBoosterIconsLimit,
                                         true, true);
    }
    if (single.coins > 0 && reward.coinPanel) {
      const Vec2 from = effects->PositionOf(reward.coinPanel);
      const Ref<ITopBar> topBar = Ports::TopBar();
      // The share and the factor are applied before the cast, so the fraction is cut off only
      // once. A scene without a top bar passes empty targets.
      effects->DoCoinsAnimation(static_cast<int>(static_cast<float>(single.coins) * kCoinFlyShare * factor), from.x,
                                from.y, topBar ? topBar->CoinsIcon() : Ref<Node>(),
                                topBar ? topBar->CoinsCountText() : Ref<Label>(), kCoinFlyStep);
    }
  }
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayRewardShowSFX();
}

void DailyGiftRewardPopup::OnClickClose() {
  if (_UIFrame) {
    // The gift popup is set up again before this one closes, so it shows the day's new state when
    // it comes back into view.
    if (const Ref<DailyGiftPopup> gift = _UIFrame->GetScreen<DailyGiftPopup>()) gift->InitDailyGiftPopup();
  }
  UI_Close();
}

// The level's reward popups.

void CalendarLevelRewardPopup::OnOpening() {
  // Both flags are cleared on each opening; otherwise a popup opened again after a doubling would
  // refuse the video and the close.
  _isDoubled = false;
  _isClosed = false;
  Show(doubleRVBtn, true);
  Show(claimBtn, true);
  Show(x2Text, false);
  SetUp(1);
}

// Unlike the gift, this popup doesn't pay on claim: claiming only closes it. A completed video
// adds the reward once more through GrantAgain, and SetUp(2) then shows the total.
void CalendarLevelRewardPopup::OnClickDoubleRewardRV() {
  if (_isDoubled) return;
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowNoAdReady();
    return;
  }
  const Ref<CalendarLevelRewardPopup> self(this);
  Orvane::ShowRewardedVideo(
      [self](bool isCompleted) {
        // Two requests could be waiting at once, so the flag is tested again here to let only one
        // of them grant.
        if (!isCompleted || !self || self->_isDoubled) return;
        self->_isDoubled = true;
        Show(self->doubleRVBtn, false);
        Show(self->claimBtn, false);
        self->GrantAgain();
        self->SetUp(2);
        Show(self->x2Text, true);
        if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
        // Closes by itself after the pause; if something closed the popup earlier, _isClosed turns
        // this call into nothing.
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
  SetText(dayText,
          WithValue(Localized("Day {0} challenge completed"), std::to_string(save->currentDailyChallengeDay - 1)));
  // The reward is looked up by the index of the challenge that was loaded, so it doesn't depend on
  // the day counter. GrantAgain uses the same index, which keeps the amount shown and the amount
  // paid on one challenge.
  reward.Show(DayChallengeSOS::Reward(manager->GetCurrentLoadedChallengeIndex(), save->currentlevel), factor);
}

void DailyChallengeRewardPopup::GrantAgain() {
  if (const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance) {
    manager->GiveRewardOfChallenge(manager->GetCurrentLoadedChallengeIndex(), true);
  }
}

namespace {

// Ordinary and secret levels are counted separately, and the secret flag tells which index
// applies. SetUp and GrantAgain both ask here, so the flag and the index must stay unchanged while
// the popup is open.
int PlayedSpecialIndex(const SpecialLevelManager& manager) {
  return manager.GetIsLoadingSpecialSecretLevel() ? manager.GetCurrentLoadedSpecialSecretLevelIndex()
                                                  : manager.GetCurrentLoadedSpecialLevelIndex();
}

}  // namespace

void SpecialLevelRewardPopup::SetUp(int factor) {
  const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance;
  const Ref<GameData> save = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>();
  // Without a manager or a save the panel keeps what it showed before.
  if (!manager || !save) return;
  reward.Show(SpecialLevelSOS::Reward(PlayedSpecialIndex(*manager), save->currentlevel), factor);
}

void SpecialLevelRewardPopup::GrantAgain() {
  if (const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance) {
    manager->GiveRewardOfChallenge(PlayedSpecialIndex(*manager), true);
  }
}

void DailyLevelRewardsOpener::InjectFields(Ombrelix::Injector& in) { in(_UIFrame); }

// The latest opener to wake takes the port, unlike the tiles, where the first one stays.
void DailyLevelRewardsOpener::OnWake() { Ports::DailyLevelRewards() = Ref<IDailyLevelRewards>(this); }

void DailyLevelRewardsOpener::OnDestroy() {
  // An opener that has been replaced must not clear the port of its successor.
  if (Ports::DailyLevelRewards() == this) Ports::DailyLevelRewards() = nullptr;
}

// The entry point for the level, which reaches it through the port and needs no knowledge of the
// popup types. The flag covers ordinary and secret special levels alike; PlayedSpecialIndex tells
// them apart later.
void DailyLevelRewardsOpener::OpenRewardPopup(bool isSpecialLevel) {
  if (!_UIFrame) return;
  if (isSpecialLevel) {
    _UIFrame->Open<SpecialLevelRewardPopup>();
  } else {
    _UIFrame->Open<DailyChallengeRewardPopup>();
  }
}

}  // namespace popcomb
