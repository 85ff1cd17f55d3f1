/*
 * Decides at the first frame how the quests tile appears, then keeps its mark up to date and
 * answers taps on it. When quests are on and unlocked, the mark follows the claims and progress
 * held in Store; otherwise the tile is hidden and may come back on the saga map or as a locked
 * panel. The quests popup writes the claims to the same keys and calls UpdateNotificationBud when
 * it closes, which also updates the events screen.
 */
#include "rewards/quests_indicator.h"

#include <fmt/format.h>

#include "economy/effects_panel.h"
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "home/events_nav_bar_screen.h"
#include "home/saga_map.h"
#include "rewards/quests_manager.h"
#include "rewards/quests_rules.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"

namespace popcomb {

void QuestsIndicatorController::InjectFields(Ombrelix::Injector& in) {
  in(_UIFrame);
  in(_gameData);
}

bool QuestsIndicatorController::IsUnlocked() const {
  return _gameData && _gameData->currentlevel >= ABManager::QuestsConfig().FeatureStartsAtLevel;
}

void QuestsIndicatorController::OnFirstFrame() {
  Instance = Ref<QuestsIndicatorController>(this);
  if (!Store::HasKey(kNotificationFirstTimeKey)) Store::SetInt(kNotificationFirstTimeKey, 0);
  // The stored 1 means that the first notice has already been given, so true here leads to the
  // ordinary mark.
  NotificationFirstTime = Store::GetInt(kNotificationFirstTimeKey) == 1;
  const QuestsConfig& config = ABManager::QuestsConfig();
  const Ref<EventsNavBarScreen> events = _UIFrame ? _UIFrame->GetScreen<EventsNavBarScreen>() : nullptr;
  if (config.WeeklyQuests && IsUnlocked()) {
    if (NotificationFirstTime) {
      UpdateNotificationBud();
      return;
    }
    // The first time quests are found open, the mark is shown whatever the progress is. The flag
    // is stored at once, so later starts go through UpdateNotificationBud instead.
    NotificationFirstTime = true;
    Store::SetInt(kNotificationFirstTimeKey, 1);
    if (NotificationBud) NotificationBud->SetActive(true);
    if (events) events->ShowHideQuests(true, true, false);
    return;
  }
  // Reached when quests are locked, and also when the weekly quests are switched off remotely. The
  // tile is hidden first, and one of the two calls below may bring it back; with both settings on,
  // the saga map wins.
  node->SetActive(false);
  if (events) events->ShowHideQuests(false, false, false);
  if (config.isShowOnSagaMap) {
    ShowOnSagaMap();
  } else if (config.isShowAsLockedState) {
    ShowAsLockedState();
  }
}

void QuestsIndicatorController::UpdateNotificationBud() {
  // Both claims are read afresh from Store, because the popup changes them there and this object
  // keeps only copies.
  RewardsClaimed = Store::GetInt(QuestsUtils::kRewardsClaimedKey) == 1;
  RewardsGoldClaimed = Store::GetInt(QuestsUtils::kRewardsGoldClaimedKey) == 1;
  const bool isShown = IsQuestsBudShown(RewardsClaimed, RewardsGoldClaimed, GetCompletedQuests());
  if (NotificationBud) NotificationBud->SetActive(isShown);
  if (const Ref<EventsNavBarScreen> events = _UIFrame ? _UIFrame->GetScreen<EventsNavBarScreen>() : nullptr) {
    events->ShowHideQuests(true, isShown, isShown);
  }
}

// Counts from stored values rather than from the popup's rows, so it works before the popup has
// ever been opened.
int QuestsIndicatorController::GetCompletedQuests() const {
  // The targets of the list in use, so that the mark agrees with the popup while zoning is on.
  const std::vector<Quest>& list =
      ABManager::RemoteSettingsConfig().Zoning ? ShippedQuestLists().WeeklyQuestsZoning : WeeklyQuests;
  const auto targetOf = [&list](int quest) {
    // An index outside the list gets a target of 0 instead of a read past the end of the vector.
    return quest >= 0 && quest < static_cast<int>(list.size()) ? list[quest].MaxProgress : 0;
  };
  return CountCompletedQuests(QuestsUtils::GetCurrentWeeklyQuests(), QuestsUtils::GetQuestValue, targetOf);
}

void QuestsIndicatorController::ShowQuestsPopup() {
  const QuestsConfig& config = ABManager::QuestsConfig();
  if (IsUnlocked()) {
    if (_UIFrame) _UIFrame->Open<QuestsPopup>();
    return;
  }
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  if (!effects) return;
  // The settings are tested in the same order as in OnFirstFrame, so the message suits the form in
  // which the tile is shown.
  if (config.isShowOnSagaMap) {
    effects->DoNotifyMessageAnimation(
        WithValue(Localized("Quests unlocks at level {0}"), std::to_string(config.FeatureStartsAtLevel)));
  } else if (config.isShowAsLockedState) {
    effects->DoNotifyMessageAnimation(
        WithValue(Localized("Feature unlocks at level {0}"), std::to_string(config.FeatureStartsAtLevel)));
  }
}

void QuestsIndicatorController::ShowOnSagaMap() {
  const Ref<NewSagaMap> map = NewSagaMap::Instance();
  if (!map) return;
  if (sagamapTitle) sagamapTitle->SetActive(true);
  if (NotificationBud) NotificationBud->SetActive(false);
  if (myClouds) myClouds->SetActive(false);
  // The map is given the number before the unlock level: a feature that starts at level 10 passes
  // 9.
  map->ShowMetaOnSagaMap(node, ABManager::QuestsConfig().FeatureStartsAtLevel - 1);
  // Each icon on the map picks up its idle motion at its own moment.
  idleAnimation.Pause();
  // The delayed call captures a copy of the handle and not this, so it does not reach into the
  // controller when it runs.
  const TweenHandle idle = idleAnimation;
  After(Random::Looks().Range(kIdleResumeMin, kIdleResumeMax), [idle] { idle.Resume(); });
}

void QuestsIndicatorController::ShowAsLockedState() {
  // OnFirstFrame has just hidden the node, so it has to be switched on again before its locked
  // panel can be seen.
  node->SetActive(true);
  if (lockedStatePanel) lockedStatePanel->SetActive(true);
  if (NotificationBud) NotificationBud->SetActive(false);
  if (myClouds) myClouds->SetActive(false);
  // The image stops taking touches while the tile is locked.
  if (myButtonImage) myButtonImage->raycastTarget = false;
  if (lockedStateText)
    lockedStateText->text =
        WithValue(Localized("Level {0}"), std::to_string(ABManager::QuestsConfig().FeatureStartsAtLevel));
  if (idleAnimationObject) idleAnimationObject->SetActive(false);
}

}  // namespace popcomb
