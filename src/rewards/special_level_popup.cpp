// The special levels' popup: the day's level, and the secret level behind a video.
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

// The special levels.

void SpecialLevelPopup::InjectFields(Ombrelix::Injector& in) {
  in(_UIFrame);
  in(_gameData);
  in(_livesManager);
}

// Fills the whole popup from the saved state. Countdown calls it again when the next level opens,
// so it has to work on a popup that is already showing.
void SpecialLevelPopup::InitSpecialLevelPopup() {
  // Stopped before anything else, so that a refill never leaves an older countdown writing to the
  // same label.
  _countdown.Stop();
  // Seeing the popup counts as the reminder: the counter that CheckIfShouldForceShowSpecialLevels
  // compares starts over. The tile is refreshed after that, so it reads the new value.
  if (_gameData) _gameData->ResetCurrenttSpecialLevelPopupCooldown();
  if (const Ref<SpecialLevelIndicator> tile = SpecialLevelIndicator::Instance) tile->UpdateNotificationBud();
  const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance;
  // Past this point the list has at least one entry, which the lookup of the level type below
  // relies on.
  if (!manager || manager->allDaysSpecialLevels.empty()) return;
  Show(playButton, true);
  Show(turnnedOffplayButton, false);
  const int index = manager->GetCurrentSpecialLevelIndex();
  reward.Show(SpecialLevelSOS::Reward(index, _gameData ? _gameData->currentlevel : 1), 1);
  const SpecialLevelSOS::SpecialLevelType type = manager->allDaysSpecialLevels[static_cast<size_t>(index)].levelType;
  Show(mutationAnimation, type == SpecialLevelSOS::SpecialLevelType::MUTATION);
  Show(rotatingGemAnimation, type == SpecialLevelSOS::SpecialLevelType::ROTATION);
  Show(floatingGemAnimation, type == SpecialLevelSOS::SpecialLevelType::FLOATING);
  SetText(levelTitle, Localized(SpecialLevelSOS::Title(type)));

  const bool isAvailable = manager->GetIsThereAnySpecialLevelAvailable();
  // A day still to come shows its preview in grey.
  for (const Ref<Image>& image : previewImages) {
    if (image) image->look = isAvailable ? ElementLook::Colour : ElementLook::Grey;
  }
  const bool isEnergy = ABManager::EnergyConfig().EnergySystemEnabled;
  Show(tomorrowSpecialLevelPanel, !isAvailable);
  // With energy on, the energy button takes the place of the play button. If the view has no
  // energy button, the play button stays, so that an open level can still be started.
  Show(playButton, isAvailable && !(isEnergy && spendEnergyButton));
  Show(spendEnergyButton, isAvailable && isEnergy);
  Show(turnnedOffplayButton, !isAvailable);
  if (!isAvailable) _countdown = StartRoutine(Countdown());

  // The secret level has its own date and its own remote switch, so its panel can show while the
  // day's level is still counting down. The secret and normal panels are never shown together.
  const bool isSecret =
      manager->GetIsThereAnySpecialSecretLevelAvailable() && ABManager::SpecialLevelsEventConfig().isEnableSecretLevels;
  Show(secretButtonsPanel, isSecret);
  Show(secretRVButton, !(isEnergy && secretSpendEnergyButton));
  Show(secretSpendEnergyButton, isEnergy);
  Show(normalButonsPanel, !isSecret);
}

Routine SpecialLevelPopup::Countdown() {
  // Read once: a date moved while the loop runs is noticed only when the popup is filled again.
  const DateTime target = _gameData ? _gameData->dateOfNextSpecialLevel : DateTime();
  while (true) {
    const DateTime now = Clock::Now();
    // Written before the check, so the label also gets its final value once the date is reached.
    SetText(nextSpecialLevelRemainingTIme, Calendar::Countdown(now, target));
    if (now >= target) break;
    co_await RealSeconds(1);
  }
  // The date has come, so a refill swaps the countdown panel for the play buttons.
  InitSpecialLevelPopup();
}

void SpecialLevelPopup::OnCreated() {
  Instance = Ref<SpecialLevelPopup>(this);
  Ports::SpecialLevelPlay() = Ref<IDailyLevelPlay>(this);
}

void SpecialLevelPopup::OnDestroy() {
  // Each registration is cleared only if it still points here; a popup created since then keeps
  // its own.
  if (Ports::SpecialLevelPlay() == this) Ports::SpecialLevelPlay() = nullptr;
  if (Instance == this) Instance = nullptr;
}

// Takes the same way as the buttons, so the lives check still applies, and so does the video for a
// secret level when energy is off.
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

// Refuses only when the lives are known to be zero, no infinite lives are running and the energy
// system is off; it then opens the offer of more lives. With energy on, zero lives don't stop a
// start.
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
    // Set before the level starts, because the manager's loading state tells the rest of the game
    // which kind of level this is.
    manager->SetIsLoadingDailySpecialLevel(true);
  }
  StartLevel();
}

void SpecialLevelPopup::OnClickPlaySpecialSecretLevel() {
  if (!CheckLives()) return;
  if (ABManager::EnergyConfig().EnergySystemEnabled) {
    // With energy on there is no video to watch, so the start goes straight to the step that
    // follows a completed one.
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
        // The video can outlast the popup, so the reference is tested before use.
        if (self) self->OnPlaySpecialSecretLevelRVEnd(isCompleted);
      },
      "SpecialLevelSecretLevelStart");
}

void SpecialLevelPopup::OnPlaySpecialSecretLevelRVEnd(bool isCompleted) {
  // An unfinished video changes no flag and starts no level.
  if (!isCompleted) return;
  if (const Ref<SpecialLevelManager> manager = SpecialLevelManager::Instance) {
    manager->SetIsLoadingDailySpecialLevel(true);
    // Both flags are needed: the secret one makes the manager hand out, pay and advance the secret
    // track instead of the daily one.
    manager->SetIsLoadingSecretLevel(true);
  }
  StartLevel();
}

// Starts nothing; it only draws the eye to the time still to wait.
void SpecialLevelPopup::OnClickPlayTurnedOff() { FlashCountdown(*this, nextSpecialLevelRemainingTIme); }

}  // namespace popcomb

namespace popcomb {}  // namespace popcomb
