// The calendar features' tiles on the home tab and their events-tab tiles.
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

// The home tiles.

void CalendarIndicator::InjectFields(Ombrelix::Injector& in) {
  in(_UIFrame);
  in(_gameData);
}

// Puts the tile into one of four states: switched off, unlocked, locked but shown, or hidden until
// its level. The subclasses supply the settings and the manager's answers through the virtual
// methods, so the order of the checks is the same for every feature.
void CalendarIndicator::Init() {
  const CalendarTileFeature feature = Feature();
  if (!feature.isEnabled) {
    node->SetActive(false);
    ShowEventsTile(false, false);
    return;
  }
  // Comes before the push check below; the challenge and special tiles use it to reset their
  // manager's loading flag.
  ClearLoading();
  if (IsUnlocked()) {
    node->SetActive(true);
    if (lockedStatePanel) lockedStatePanel->SetActive(false);
    UpdateNotificationBud();
    if (ShouldPush()) {
      if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) {
        // The queue runs the action later, when the tile may be gone; the handle then reads as
        // empty and nothing opens.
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
  // The saga map has priority: with both settings on, the tile stays hidden here and the map shows
  // the feature. With both off, nothing shows until the unlock.
  if (!feature.isShowOnSagaMap && feature.isShowAsLockedState) ShowAsLockedState();
}

// The events tile stays visible whether or not something is ready; only its ready mark follows the
// bud.
void CalendarIndicator::UpdateNotificationBud() {
  const bool isReady = IsReady();
  Show(NotificationBud, isReady);
  ShowEventsTile(true, isReady);
}

void CalendarIndicator::OnClickIndicator() {
  // The home tab's button and the events tab's tile open one popup; a press while it shows opens nothing more.
  if (IsUnlocked()) {
    OpenPopup();
    return;
  }
  const CalendarTileFeature feature = Feature();
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  if (!effects) return;
  // Follows the same priority as Init: the map's case uses the feature's own message, the locked
  // tile a general one. With neither setting on, the press stays silent.
  if (feature.isShowOnSagaMap) {
    effects->DoNotifyMessageAnimation(WithValue(Localized(feature.lockedToast), std::to_string(feature.startLevel)));
  } else if (feature.isShowAsLockedState) {
    effects->DoNotifyMessageAnimation(
        WithValue(Localized("Feature unlocks at level {0}"), std::to_string(feature.startLevel)));
  }
}

// Init has just hidden the node, so it is switched on again here, with the bud and clouds off
// since nothing can be ready yet.
void CalendarIndicator::ShowAsLockedState() {
  node->SetActive(true);
  Show(lockedStatePanel, true);
  Show(NotificationBud, false);
  Show(myClouds, false);
  if (myButtonImage) myButtonImage->raycastTarget = false;
  // A start level of 12 reads "Level 12".
  SetText(lockedStateText, WithValue(Localized("Level {0}"), std::to_string(Feature().startLevel)));
}

void DailyChallengeIndicator::OnWake() {
  // The first tile to wake keeps the place; a later one neither takes it nor, in OnDestroy, clears
  // it.
  if (!Instance) Instance = Ref<DailyChallengeIndicator>(this);
}
void DailyChallengeIndicator::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
CalendarTileFeature DailyChallengeIndicator::Feature() const {
  const DailyChallengeConfig& config = ABManager::DailyChallengeConfig();
  // The values fill CalendarTileFeature by position, so their order must follow its fields. The
  // text is only a key at this point; OnClickIndicator translates it and puts in the level.
  return {config.dailyChallengeEnabled, config.dailyChallengeStartLevel, config.isShowOnSagaMap,
          config.isShowAsLockedState, TranslationKey("Daily Challenge unlocks at level {0}")};
}
bool DailyChallengeIndicator::IsUnlocked() const {
  const Ref<DailyChallengeManager> manager = DailyChallengeManager::Instance;
  // Without a manager the feature counts as locked, which also keeps a press from opening its
  // popup.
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
// The kind travels as an int and is cast back to PopupType in Init when the popup is queued.
int DailyChallengeIndicator::PopupKind() const { return static_cast<int>(PopupType::DailyChallenge); }
void DailyChallengeIndicator::ShowEventsTile(bool isShown, bool isReady) {
  if (const Ref<EventsNavBarScreen> events = EventsTab(_UIFrame)) events->ShowHideDailyChallenge(isShown, isReady);
}
void DailyChallengeIndicator::OpenPopup() {
  // Tile presses and the popup queue both end up here, so the visibility test is what prevents a
  // second copy.
  if (_UIFrame && !_UIFrame->IsVisible<DailyChallengePopup>()) _UIFrame->Open<DailyChallengePopup>();
}

void SpecialLevelIndicator::OnWake() {
  if (!Instance) Instance = Ref<SpecialLevelIndicator>(this);
}
void SpecialLevelIndicator::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
CalendarTileFeature SpecialLevelIndicator::Feature() const {
  // Same positional order as the challenge tile's settings.
  const SpecialLevelsEventConfig& config = ABManager::SpecialLevelsEventConfig();
  return {config.specialLevelsEventEnabled, config.specialLevelsEventStartLevel, config.isShowOnSagaMap,
          config.isShowAsLockedState, TranslationKey("Secret Levels unlocks at level {0}")};
}
bool SpecialLevelIndicator::IsUnlocked() const {
  const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance;
  return manager && manager->GetIsDailySpecialLevelModeUnlocked();
}
bool SpecialLevelIndicator::IsReady() const {
  const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance;
  if (!manager) return false;
  // An ordinary special level is enough by itself. A secret one counts only while the remote
  // setting enables secret levels, so with that off an available secret level doesn't light the
  // bud.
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
  // The manager decides whether to force the popup, separately from IsReady: a level can be ready
  // without the popup being pushed.
  return manager && manager->CheckIfShouldForceShowSpecialLevels();
}
int SpecialLevelIndicator::PopupKind() const { return static_cast<int>(PopupType::SpecialLevels); }
void SpecialLevelIndicator::ShowEventsTile(bool isShown, bool isReady) {
  // The events screen may not exist, in which case there is no tile to update.
  if (const Ref<EventsNavBarScreen> events = EventsTab(_UIFrame)) events->ShowHideSpecialLevels(isShown, isReady);
}
void SpecialLevelIndicator::OpenPopup() {
  if (_UIFrame && !_UIFrame->IsVisible<SpecialLevelPopup>()) _UIFrame->Open<SpecialLevelPopup>();
}

void DailyGiftIndicator::OnWake() {
  // Same rule as the other tiles: the first one stays registered until it is destroyed.
  if (!Instance) Instance = Ref<DailyGiftIndicator>(this);
}
void DailyGiftIndicator::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
CalendarTileFeature DailyGiftIndicator::Feature() const {
  const DailyGiftConfig& config = ABManager::DailyGiftConfig();
  return {config.dailyGiftEnabled, config.dailyGiftStartLevel, config.isShowOnSagaMap, config.isShowAsLockedState,
          TranslationKey("Daily Gift unlocks at level {0}")};
}
bool DailyGiftIndicator::IsUnlocked() const {
  const Ref<DailyGiftManager> manager = DailyGiftManager::Instance;
  return manager && manager->GetIsDailyGiftModeUnlocked();
}
bool DailyGiftIndicator::IsReady() const {
  const Ref<DailyGiftManager> manager = DailyGiftManager::Instance;
  return manager && manager->GetIsThereAnyGiftAvailable();
}
// Unlike the other two, the gift has no separate test for forcing: as long as a gift is available,
// each Init of the unlocked tile queues the popup.
bool DailyGiftIndicator::ShouldPush() const { return IsReady(); }
int DailyGiftIndicator::PopupKind() const { return static_cast<int>(PopupType::DailyGift); }
void DailyGiftIndicator::OpenPopup() {
  if (_UIFrame && !_UIFrame->IsVisible<DailyGiftPopup>()) _UIFrame->Open<DailyGiftPopup>();
}

}  // namespace popcomb
