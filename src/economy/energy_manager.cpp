/*
 * Keeps the saved energy record in step with the clock and with spends and top-ups. Set-up waits
 * for a UI frame, fills a new save, resets the daily allowance and then catches up on refills.
 * CheckEnergyTimer is the hub: it grants what the clock owes and starts the countdown, which comes
 * back to it when a refill falls due or the count is full. Changes follow one pattern: read a copy
 * of the record, alter it, save it whole. The sums come from EnergyRules.
 */
#include "economy/energy_manager.h"

#include <algorithm>
#include <string>

#include "economy/effects_panel.h"
#include "economy/energy_buttons.h"
#include "economy/energy_popup.h"
#include "engine/clock/clock.h"
#include "engine/scene/scenes.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

constexpr double kTickSeconds = 1;
constexpr double kSkipToSoonSeconds = 5;

const EnergyConfig& Config() { return ABManager::EnergyConfig(); }

}  // namespace

void EnergyManager::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in(_uiFrame);
  in(_LevelManager);
}

void EnergyManager::OnWake() {
  // The first manager of the run stays; a main menu visited again brings a copy that goes at once.
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  node->MakePersistent();
}

Ref<Ombrelix::UIFrame> EnergyManager::Frame() {
  // The main menu's frame goes with it; in a level the level's frame serves.
  if (!_uiFrame || _uiFrame->IsDoomed()) _uiFrame = FindComponent<Ombrelix::UIFrame>();
  return _uiFrame;
}

EnergyData EnergyManager::Data() const { return _gameData->_EnergyData; }

void EnergyManager::Save(const EnergyData& data) { _gameData->SaveEnergyData(data); }

void EnergyManager::InitEnergyManager() {
  // This also stops a running countdown; CheckEnergyTimer at the end of the set-up starts it again
  // if the count is below the maximum.
  StopAllRoutines();
  initCR = StartRoutine(InitEnergyManagerCR());
}

Routine EnergyManager::InitEnergyManagerCR() {
  while (!Frame() || !Frame()->IsInitialized()) co_await NextFrame();
  // Ready is set even with energy switched off, so it says nothing about whether energy is on. No
  // wait follows, so the fill and the catch-up below run in the same step.
  energySystemReady = true;
  if (!Config().EnergySystemEnabled) co_return;
  const EnergyData data = Data();
  // A count of -1 marks a record never filled. The fill also puts the reset date on tomorrow, so
  // the daily reset that follows finds nothing due.
  if (data.currentEnergyCount == -1) Save(EnergyRules::FirstRunFill(data, GetMaxEnergy(), Clock::Now()));
  UpdateEnrgyRefillDailyAttempts();
  CheckEnergyTimer();
}

int EnergyManager::GetCurrentEnergy() const { return Data().currentEnergyCount; }

int EnergyManager::GetMaxEnergy() const { return Config().maxEnergy; }

bool EnergyManager::IsEnergyFull() const { return GetCurrentEnergy() >= GetMaxEnergy(); }

std::string EnergyManager::GetCurrentEnergyText() const {
  return std::to_string(GetCurrentEnergy()) + "/" + std::to_string(GetMaxEnergy());
}

// A price above the count is not refused: 3 points less 5 leaves 0. Whether it can be paid must be
// settled before the call.
void EnergyManager::SpendEnergy(int count) {
  energytimerCR.Stop();
  EnergyData data = Data();
  const EnergyRules::Spent spent =
      EnergyRules::Spend(data.currentEnergyCount, count, GetMaxEnergy(), data.dateOfNextEnergyRefill, Clock::Now(),
                         Config().timeToRefillEnergy);
  data.currentEnergyCount = spent.count;
  data.dateOfNextEnergyRefill = spent.due;
  Save(data);
  if (spent.count == 0) Orvane::TrackDesignEvent("Zero Energy:Level " + std::to_string(_LevelManager->Level()), 0);
  CheckEnergyTimer();
}

void EnergyManager::AddEnergy(int count, bool isOverflow, bool isAnimate, Ref<Node> startTransform) {
  EnergyData data = Data();
  data.currentEnergyCount = EnergyRules::Add(data.currentEnergyCount, count, GetMaxEnergy(), isOverflow);
  if (isAnimate) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) {
      const Ref<EnergyInventoryButton> target = GetMostImportantInventoryButton();
      const Ref<Node> end =
          target && target->myEnergySprite ? target->myEnergySprite->node : defaultEnergyEffectGoToTarget;
      const Vec2 from = effects->PositionOf(startTransform ? startTransform : node);
      effects->energyElement = energyEffectElement;
      effects->DoEnergyAnimation(count, from.x, from.y, end, {});
    }
  }
  // A running countdown sees the new count at its next step.
  Save(data);
}

void EnergyManager::CheckEnergyTimer() {
  energytimerCR.Stop();
  const int max = GetMaxEnergy();
  if (GetCurrentEnergy() < max) {
    const EnergyData data = Data();
    const EnergyRules::CatchUp caughtUp =
        EnergyRules::CatchUpEnergy(data.currentEnergyCount, max, data.dateOfNextEnergyRefill, Clock::Now(),
                                   Config().timeToRefillEnergy, Config().energyAmountPerTimeRefill);
    // `data` is out of date once AddEnergy has saved. SetDateOfNextEnergyRefill reads the record
    // again, so the new count survives; saving `data` itself here would put the old count back.
    if (caughtUp.count != data.currentEnergyCount) AddEnergy(caughtUp.count - data.currentEnergyCount, false, false);
    // The date moves on even when a refill brings nothing, or the countdown would find it due again at once.
    if (caughtUp.due != data.dateOfNextEnergyRefill) SetDateOfNextEnergyRefill(caughtUp.due);
    // The count is read again because the catch-up may just have filled it, and then no countdown
    // is wanted.
    if (GetCurrentEnergy() < max) {
      energytimerCR = StartRoutine(EnergyTimerCR());
    } else {
      currentEnergyTimerText.clear();
    }
  } else {
    currentEnergyTimerText.clear();
  }
  currentEnergyText = GetCurrentEnergyText();
}

Routine EnergyManager::EnergyTimerCR() {
  while (true) {
    currentEnergyText = GetCurrentEnergyText();
    // The date is read from the record on each pass, so a date moved while the countdown sleeps
    // takes effect at its next step.
    const TimeSpan span = GetDateOfNextEnergyRefill() - Clock::Now();
    currentEnergyTimerText = EnergyRules::CountdownText(span);
    // A top-up during the wait can end the loop before the date is reached; CheckEnergyTimer then
    // clears the countdown text.
    if (span.TotalSeconds() <= 0 || GetCurrentEnergy() >= GetMaxEnergy()) break;
    co_await RealSeconds(kTickSeconds);
  }
  // The check catches up with the clock: a countdown that woke late (the game was suspended) grants every refill
  // it owes and keeps the old rhythm, where a single refill from now would lose the rest.
  CheckEnergyTimer();
}

DateTime EnergyManager::GetDateOfNextEnergyRefill() const { return Data().dateOfNextEnergyRefill; }

void EnergyManager::SetDateOfNextEnergyRefill(DateTime date) {
  EnergyData data = Data();
  data.dateOfNextEnergyRefill = date;
  Save(data);
}

DateTime EnergyManager::GetDateOfNextDailyAttemptsEnergyRefill() const {
  return Data().dateOfNextDailyAttemptsEnergyRefill;
}

void EnergyManager::SetDateOfNextDailyAttemptsEnergyRefill(DateTime date) {
  EnergyData data = Data();
  data.dateOfNextDailyAttemptsEnergyRefill = date;
  Save(data);
}

void EnergyManager::UpdateEnrgyRefillDailyAttempts() {
  EnergyData data = Data();
  const DateTime today = Clock::Today();
  if (!EnergyRules::IsDailyResetDue(data.dateOfNextDailyAttemptsEnergyRefill, today)) return;
  // Counted from today and not from the old date: after a week away one reset is enough, and the
  // next falls tomorrow.
  data.dateOfNextDailyAttemptsEnergyRefill = today.AddDays(1);
  data.currentAttemptsUsedToRefillEnergyByCoins = 0;
  data.currentAttemptsUsedToRefillEnergyByRV = 0;
  Save(data);
}

void EnergyManager::UseRefillAttemptByCoins() {
  EnergyData data = Data();
  // A negative saved number is lifted to 0: -3 becomes 0, not -2.
  data.currentAttemptsUsedToRefillEnergyByCoins = std::max(0, data.currentAttemptsUsedToRefillEnergyByCoins + 1);
  Save(data);
}

void EnergyManager::UseRefillAttemptByRV() {
  EnergyData data = Data();
  data.currentAttemptsUsedToRefillEnergyByRV = std::max(0, data.currentAttemptsUsedToRefillEnergyByRV + 1);
  Save(data);
}

int EnergyManager::GetRemainingAttemptsToRefillByCoins() const {
  return EnergyRules::RemainingByCoins(Config().energyToAddByCoinsDailyRefillCosts,
                                       Data().currentAttemptsUsedToRefillEnergyByCoins);
}

int EnergyManager::GetRemainingAttemptsToRefillByRV() const {
  return EnergyRules::RemainingByRV(Config().maxDailyAttemptsToRefillEnergyByRV,
                                    Data().currentAttemptsUsedToRefillEnergyByRV);
}

Ref<EnergyInventoryButton> EnergyManager::GetMostImportantInventoryButton() const {
  // The two lists grow together, so the index picked from `placements` also fits `live`; the full
  // list may hold entries that were passed over, and there the index could point elsewhere.
  std::vector<Ref<EnergyInventoryButton>> live;
  std::vector<EnergyButtonPlacementType> placements;
  for (const Ref<EnergyInventoryButton>& button : listOfActiveEnergyInventoryButtons) {
    // A counter on a closed screen (the shop over a level, once opened) would take the icons out of sight.
    if (!button || !button->node->IsActive()) continue;
    live.push_back(button);
    placements.push_back(button->myPlacement);
  }
  const int index = EnergyRules::PickFlyInTarget(placements);
  return index < 0 ? Ref<EnergyInventoryButton>() : live[static_cast<size_t>(index)];
}

void EnergyManager::OpenMoreEnergyPopup() {
  if (const Ref<Ombrelix::UIFrame> frame = Frame()) frame->Open<MoreEnergyNavBarScreen>();
}

DateTime EnergyManager::GetDateToTurnOffInfiniteEnergy() const { return Data().dateToTurnOffInfiniteEnergy; }

// Only the saved date changes here; a running countdown picks it up on its next pass and, once it
// is due, grants the refill through CheckEnergyTimer.
void EnergyManager::SkipDateOfNextEnergyRefill(int secondsToSkip) {
  // The middle branch compares the skip with the distance from the earliest date, so the
  // subtraction in the last branch cannot go before it.
  const DateTime due = GetDateOfNextEnergyRefill();
  if (secondsToSkip == -1) {
    SetDateOfNextEnergyRefill(Clock::Now().AddSeconds(kSkipToSoonSeconds));
  } else if ((due - DateTime::Min()).TotalSeconds() <= secondsToSkip) {
    SetDateOfNextEnergyRefill(DateTime::Min());
  } else {
    SetDateOfNextEnergyRefill(due.AddSeconds(-secondsToSkip));
  }
}

void EnergyManager::SkipEnergyDailyAttemptsDay() {
  // Today as the reset date meets the `<=` test in IsDailyResetDue, so the update below clears
  // both counters and moves the date to tomorrow.
  SetDateOfNextDailyAttemptsEnergyRefill(Clock::Today());
  UpdateEnrgyRefillDailyAttempts();
}

}  // namespace popcomb
