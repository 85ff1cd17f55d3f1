/*
 * Works out energy from the values passed in and returns new ones, without reading the clock or
 * saving. Spend and CatchUpEnergy share the due date: a spend that leaves the maximum starts it,
 * and a catch-up that stays below the maximum moves it on.
 */
#include "economy/energy_rules.h"

#include <algorithm>
#include <cmath>

#include "economy/lives_rules.h"

namespace popcomb::EnergyRules {

EnergyData FirstRunFill(EnergyData data, int maxEnergy, DateTime now) {
  if (data.currentEnergyCount != -1) return data;
  data.currentEnergyCount = maxEnergy;
  data.dateOfNextEnergyRefill = now;
  data.dateOfNextDailyAttemptsEnergyRefill = now.Date().AddDays(1);
  data.currentAttemptsUsedToRefillEnergyByCoins = 0;
  data.currentAttemptsUsedToRefillEnergyByRV = 0;
  return data;
}

Spent Spend(int count, int cost, int maxEnergy, DateTime due, DateTime now, int refillMinutes) {
  Spent result{std::max(0, count - cost), due};
  // With a maximum of 30 and 10-minute refills, 30 less 5 gives 25, due in 10 minutes. A further 5
  // keeps that date, or every spend would push the refill back.
  if (count >= maxEnergy && result.count < maxEnergy) result.due = now.AddMinutes(refillMinutes);
  return result;
}

int Add(int count, int amount, int maxEnergy, bool isOverflow) {
  const int sum = count + amount;
  // Without overflow, a count already past the maximum is cut to it: 70 plus 2 with a maximum of
  // 30 gives 30.
  return sum > maxEnergy && !isOverflow ? maxEnergy : sum;
}

CatchUp CatchUpEnergy(int count, int maxEnergy, DateTime due, DateTime now, int refillMinutes, int amountPerRefill) {
  CatchUp result{count, due};
  if (count >= maxEnergy || now < due) return result;
  const float elapsed = static_cast<float>((now - due).TotalMinutes());
  const float period = static_cast<float>(refillMinutes);
  // For 25 minutes late and a 10-minute period, floor(35 / 10) = 3 refills, and the next is due in
  // 3 x 10 - 25 = 5 minutes. The added period counts the refill that fell due at `due` itself.
  const int refills = static_cast<int>(std::floor((elapsed + period) / period));
  if (refills <= 0) return result;
  // Owed since long ago, the refills times their points can pass any count: the clock fills only to the maximum.
  const long long owed = static_cast<long long>(refills) * amountPerRefill;
  result.count = owed >= maxEnergy - count ? maxEnergy : count + static_cast<int>(owed);
  if (result.count < maxEnergy) {
    result.due = now + TimeSpan::FromMinutes(static_cast<double>(static_cast<float>(refills) * period - elapsed));
  }
  return result;
}

bool IsDailyResetDue(DateTime resetDate, DateTime today) { return resetDate <= today; }

int RemainingByCoins(const std::vector<int>& costs, int used) {
  return std::max(0, static_cast<int>(costs.size()) - used);
}

int RemainingByRV(int maxAttempts, int used) { return std::max(0, maxAttempts - used); }

int NextCoinRefillCost(const std::vector<int>& costs, int remaining) {
  if (costs.empty()) return 0;
  const int last = static_cast<int>(costs.size()) - 1;
  // Three prices with two top-ups left: 2 + 1 - 2 = 1, the second price. With none left, 3 is
  // clamped to 2, the last.
  return costs[static_cast<size_t>(std::clamp(last + 1 - remaining, 0, last))];
}

std::string CountdownText(TimeSpan span) { return LivesRules::CountdownText(span); }

int PickFlyInTarget(const std::vector<EnergyButtonPlacementType>& placements) {
  constexpr EnergyButtonPlacementType kOrder[] = {EnergyButtonPlacementType::Inventory,
                                                  EnergyButtonPlacementType::InnerShop,
                                                  EnergyButtonPlacementType::LevelFailed};
  for (const EnergyButtonPlacementType wanted : kOrder) {
    const auto found = std::find(placements.begin(), placements.end(), wanted);
    // The search stops at the earliest match, so of two counters with the same placement the one
    // that joined first wins.
    if (found != placements.end()) return static_cast<int>(found - placements.begin());
  }
  return -1;
}

}  // namespace popcomb::EnergyRules
