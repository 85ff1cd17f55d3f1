/*
 * Keeps the wheel's spins and dates in the save, and shows them on the home indicator. The manager
 * sets up a new save, refills the spins and, once a second, works out the time left. It pushes
 * changes to the indicator, which reads the spins back from the manager and passes the result on
 * to the events screen. Both find each other through their static instances, so either may be
 * absent.
 */
#include "rewards/spinning_wheel_manager.h"

#include "engine/clock/clock.h"
#include "home/events_nav_bar_screen.h"
#include "levels/level_manager.h"
#include "rewards/spinning_wheel_popup.h"
#include "rewards/wheel_rules.h"
#include "services/remote/ab_manager.h"

namespace popcomb {

namespace {
bool IsWheelOn() { return ABManager::SpinningWheelConfig().spinningWheelEnabled; }
}  // namespace

void SpinningWheelManager::InjectFields(Ombrelix::Injector& in) { in(_gameData); }

void SpinningWheelManager::OnWake() {
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = Ref<SpinningWheelManager>(this);
  Ports::SpinningWheelManager() = Ref<ISpinningWheelManager>(this);
}

void SpinningWheelManager::OnDestroy() {
  if (Instance.Get() != this) return;
  Instance = {};
  Ports::SpinningWheelManager() = {};
}

// With the remote switch off or no save, the timer never starts and nothing is refilled. The
// refresh goes first so that the timer's first pass already finds valid dates.
void SpinningWheelManager::OnFirstFrame() {
  if (!IsWheelOn() || !_gameData) return;
  RefreshSpinningWheelManager();
  _timer = StartRoutine(UpdateTimer());
}

void SpinningWheelManager::RefreshSpinningWheelManager() {
  if (!_gameData) return;
  const DateTime now = Clock::Now();
  // A save that first meets the wheel on the 10th gets the 11th as its start date and the 10th as
  // its last refill day.
  if (WheelRules::NeedsFirstSetup(_gameData->spinfeatureStartDate)) {
    SetSpinFeatureStartDate(Clock::Today().AddDays(1));
    SetLastSpinDate(Clock::Today());
  }
  if (WheelRules::RefillsOnRefresh(_gameData->lastSpinDate, now)) ResetSpins();
}

// Sets the count rather than adding to it: one spin left over still gives four, not five. The date
// saved as the last spin is really the day of this refill, and the countdown runs from it.
void SpinningWheelManager::ResetSpins() {
  if (!_gameData) return;
  _gameData->SetRemainingSpins(MAXIMUM_SPINS_COUNT);
  SetLastSpinDate(Clock::Today());
  RefreshIndicator();
}

// Puts no floor under the count, so the caller first checks that a spin is left. The date stays as
// it is: spinning doesn't put off the next refill.
void SpinningWheelManager::SpinUsed() {
  if (!_gameData) return;
  _gameData->SetRemainingSpins(_gameData->currentRemainingSpins - 1);
  RefreshIndicator();
}

bool SpinningWheelManager::CheckIfSpinningWheelIsUnlocked() const {
  return _gameData && WheelRules::IsUnlocked(_gameData->spinfeatureStartDate, Clock::Now());
}

void SpinningWheelManager::SkipSpinningWheelDay() {
  if (!IsWheelOn() || !_gameData) return;
  // Yesterday as the start date opens the wheel at once, even on a new save. The refill day moves
  // back by one from its own value, so repeated calls keep adding up.
  SetSpinFeatureStartDate(Clock::Today().AddDays(-1));
  SetLastSpinDate(_gameData->lastSpinDate.AddDays(-1));
  RefreshSpinningWheelManager();
  RefreshIndicator();
}

std::string SpinningWheelManager::AdjustTimerField(int value) { return WheelRules::AdjustTimerField(value); }

int SpinningWheelManager::GetCurrentRemainingSpins() const { return _gameData ? _gameData->currentRemainingSpins : 0; }

DateTime SpinningWheelManager::GetLastSpinDate() const { return _gameData ? _gameData->lastSpinDate : DateTime(); }

void SpinningWheelManager::SetLastSpinDate(DateTime val) {
  if (_gameData) _gameData->SetLastSpinDate(val);
}

DateTime SpinningWheelManager::GetSpinFeatureStartDate() const {
  return _gameData ? _gameData->spinfeatureStartDate : DateTime();
}

void SpinningWheelManager::SetSpinFeatureStartDate(DateTime val) {
  if (_gameData) _gameData->SetSpinFeatureStartDate(val);
}

void SpinningWheelManager::RefreshIndicator() const {
  if (const Ref<SpinningWheelIndicatorManager> indicator = SpinningWheelIndicatorManager::Instance) {
    indicator->RefreshIndicatorData();
  }
}

Routine SpinningWheelManager::UpdateTimer() {
  while (true) {
    TimeLeftForNextSpin = WheelRules::TimeLeftForNextSpin(GetLastSpinDate(), Clock::Now());
    // The refill doesn't recompute the time left, which stays at or below zero until the next
    // pass. The popup's own timer looks for that value to redraw its spins.
    if (TimeLeftForNextSpin.TotalSeconds() <= 0) ResetSpins();
    // The text is made only while no spins are left. Right after a refill the count is four, so
    // the old countdown isn't written over the indicator's spin label.
    if (GetCurrentRemainingSpins() <= 0) {
      currentRemainingTimeString = WheelRules::CountdownText(TimeLeftForNextSpin);
      if (const Ref<SpinningWheelIndicatorManager> indicator = SpinningWheelIndicatorManager::Instance) {
        indicator->UpdateMyTextTimer(currentRemainingTimeString);
      }
    }
    co_await Seconds(1);
  }
}

void SpinningWheelIndicatorManager::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  in(_LevelManager);
}

void SpinningWheelIndicatorManager::OnWake() {
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = Ref<SpinningWheelIndicatorManager>(this);
}

void SpinningWheelIndicatorManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

// The manager refreshes on its own first frame, which comes before this one: a new save's wheel stays hidden.
void SpinningWheelIndicatorManager::OnFirstFrame() { RefreshIndicatorData(); }

void SpinningWheelIndicatorManager::RefreshIndicatorData() {
  const Ref<SpinningWheelManager> manager = SpinningWheelManager::Instance;
  const Ref<EventsNavBarScreen> events = _uiFrame ? _uiFrame->GetScreen<EventsNavBarScreen>() : nullptr;
  if (!IsWheelOn() || !manager || !manager->CheckIfSpinningWheelIsUnlocked()) {
    // Hiding the node leaves the instance registered, so a later refresh from the manager can
    // bring the indicator back.
    node->SetActive(false);
    if (events) events->ShowHideSpinningWheel(false, false);
    return;
  }
  const int spins = manager->GetCurrentRemainingSpins();
  if (spinsCount) spinsCount->text = std::to_string(spins);
  if (NotificationBud) NotificationBud->SetActive(spins > 0);
  if (timeIcon) timeIcon->SetActive(spins <= 0);
  for (const Ref<Image>& image : imagesToGrayScale) {
    if (image) image->look = spins > 0 ? ElementLook::Colour : ElementLook::Grey;
  }
  if (spins > 0 && spinbuttonText) spinbuttonText->text = Localized(INDICATOR_SPIN_TEXT);
  // The button has one label for two uses: the spin text while spins remain, otherwise the
  // countdown. The manager's timer keeps the countdown fresh after this first write.
  if (spins <= 0) UpdateMyTextTimer(manager->GetCurrentTimerString());
  node->SetActive(true);
  if (events) events->ShowHideSpinningWheel(true, spins > 0);
}

void SpinningWheelIndicatorManager::OnClickIndicator() { ShowSpinningWheelPopup(); }

void SpinningWheelIndicatorManager::ShowSpinningWheelPopup() {
  // A second press while the popup is up does nothing, so its content isn't set up again over a
  // running spin.
  if (!_uiFrame || _uiFrame->IsVisible<SpinningWheelPopupManager>()) return;
  _uiFrame->Open<SpinningWheelPopupManager>();
}

void SpinningWheelIndicatorManager::UpdateMyTextTimer(const std::string& text) {
  if (spinbuttonText) spinbuttonText->text = text;
}

}  // namespace popcomb
