// The arithmetic of energy over plain values: the first fill of a new save, what a spend leaves and when the next
// refill falls due, how many timed refills the clock owes, the daily top-up allowance and its prices, and which
// counter a fly-in lands on. EnergyManager and its screens apply these to the save record.
#pragma once

#include <string>
#include <vector>

#include "engine/clock/date_time.h"
#include "engine/clock/time_span.h"
#include "services/save/energy_data.h"

namespace popcomb {

// What a spend button starts.
// TowerMinigame is the tower's start popup: it costs what a normal level does.
enum class SpendEnergyType {
  NormalLevel = 0,
  DailyChallenge = 1,
  SpecialLevel = 2,
  SecretLevel = 3,
  RetryLevel = 4,
  TowerMinigame = 5
};

// Where an energy counter sits.
enum class EnergyButtonPlacementType { Inventory = 0, BuyMoreEnergyPopup = 1, LevelFailed = 2, InnerShop = 3 };

namespace EnergyRules {

// A save that has never had energy (count -1) starts full, refilled now, with the whole day's top-ups; any other
// record is left as it is.
EnergyData FirstRunFill(EnergyData data, int maxEnergy, DateTime now);

struct Spent {
  int count = 0;
  DateTime due;
};
// Never below 0. Spending from full starts the refill period now; spending from below full keeps the date running.
Spent Spend(int count, int cost, int maxEnergy, DateTime due, DateTime now, int refillMinutes);

// Bought and watched energy may go past the maximum; timed refills stop at it. There is no lower bound.
int Add(int count, int amount, int maxEnergy, bool isOverflow);

struct CatchUp {
  int count = 0;
  DateTime due;
};
// What the clock owes once `now` has reached `due`: n = floor((e + T) / T) refills of `amountPerRefill` for e
// minutes past the due date (single precision, as the stored rhythm has always been worked out), and the next one
// n x T - e minutes from now. Nothing while `due` lies ahead or the count is at the maximum; a refill that reaches
// the maximum leaves the date as it was.
CatchUp CatchUpEnergy(int count, int maxEnergy, DateTime due, DateTime now, int refillMinutes, int amountPerRefill);

// The top-up counters start again once the device date has reached the saved reset date.
bool IsDailyResetDue(DateTime resetDate, DateTime today);

int RemainingByCoins(const std::vector<int>& costs, int used);
int RemainingByRV(int maxAttempts, int used);
// The price of the next coin top-up: the price list read at the number used today, which keeps showing the last
// price once all are used. No price list means no coin top-ups: 0.
int NextCoinRefillCost(const std::vector<int>& costs, int remaining);

// The refill countdown: minutes and seconds, two digits each; the hours are dropped.
std::string CountdownText(TimeSpan span);

// The counter a fly-in lands on, by the placements of the live counters in the order they joined: the top bar's
// first, then the shop's inner one, then the fail popup's; the energy popup's own never. -1 when none may.
int PickFlyInTarget(const std::vector<EnergyButtonPlacementType>& placements);

}  // namespace EnergyRules
}  // namespace popcomb
