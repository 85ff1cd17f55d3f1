/*
 * Computes the piggy bank's limits, popup plan and analytics from its arguments alone, keeping no
 * state. The capacity worked out first is what the clamping, fullness, breaking and count-up
 * functions take in. The home start plan is only a proposal: nothing is shown or stored until the
 * caller acts on it.
 */
#include "economy/piggy_bank_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace popcomb::PiggyBankRules {

// With a base of 1000, a delta of 500 and a maximum of 3000, 3 broken banks give 2500 and 10 stop
// at 3000.
int Capacity(const PiggyBankConfig& config, int broughtBanks) {
  if (!config.DynamicCap) return config.PiggyBankMaximumCapacity;
  // In 64 bits: a damaged save may count any number of banks.
  const int64_t grown = int64_t{config.BaseCapacity} + int64_t{config.DeltaCapacity} * broughtBanks;
  return static_cast<int>(std::clamp<int64_t>(grown, std::numeric_limits<int>::min(), config.DynamicMaximumCapacity));
}

// The upper bound is raised to at least 0 because std::clamp is undefined when it lies below the
// lower one.
int ClampCoins(int coins, int capacity) { return std::clamp(coins, 0, std::max(0, capacity)); }

bool IsFull(int coins, int capacity) { return coins >= capacity; }

bool IsBreakableByFloor(const PiggyBankConfig& config, int coins) {
  return !config.BreakableWhenMaxedOnly && coins >= config.PiggyBankBreakableCapacity;
}

bool IsBreakable(const PiggyBankConfig& config, int coins, int capacity) {
  return IsFull(coins, capacity) || IsBreakableByFloor(config, coins);
}

// Adding 100 to 950 of 1000 leaves room for 50, and 50 / 20 gives 2 after rounding down. A full
// bank would give 0 or less, hence the floor of 1.
int CountUpStep(int addedCoins, int capacity, int coinsBefore) {
  return std::max(1, std::min(addedCoins, capacity - coinsBefore) / kCountUpSteps);
}

HomeStart PlanHomeStart(const PiggyBankConfig& config, const HomeStartState& state) {
  HomeStart plan;
  // Both levels start as they were, so a plan without reminders hands them back unchanged.
  plan.rvPopupLevel = state.rvPopupLevel;
  plan.fullPopupLevel = state.fullPopupLevel;
  const bool isUnlocked = state.currentLevel >= config.PiggyBankFeatureStartLevel;
  if (isUnlocked) {
    plan.showIndicator = state.isActive;
    plan.queueStart = !state.isActive;
  }
  // A break that was paid for and not yet claimed comes back before anything else the bank would show.
  if (state.isPendingClaim) {
    plan.queueClaim = true;
    plan.queueStart = false;
    return plan;
  }
  if (!config.PiggyBankTweakOptimization) return plan;
  // Splits the two reminders, so one start queues at most one of them.
  const bool isFull = IsFull(state.coins, state.capacity);
  // The reminders move on by their cooldown from where they stood, not from the player's level.
  if (state.currentLevel >= state.rvPopupLevel && !isFull) {
    // With a saved level of 20, a cooldown of 5 and a player at 33, this gives 25, so the reminder
    // is due again on the next start.
    plan.rvPopupLevel = state.rvPopupLevel + config.PiggyBankRVPopupLevelsCooldown;
    plan.queueProgress = true;
  }
  if (state.currentLevel >= state.fullPopupLevel && isFull) {
    plan.fullPopupLevel = state.fullPopupLevel + config.PiggyBankFullPopupLevelsCooldown;
    plan.queueBreak = true;
  }
  return plan;
}

std::string InstanceId(const std::string& userId, int broughtBanks) {
  return userId + "_" + std::to_string(broughtBanks);
}

AnalyticsProperties StartedEvent(int currentLevel, const std::string& instanceId, int floor, int capacity) {
  return {{"current_level", currentLevel},
          {"piggy_bank_instance_id", instanceId},
          {"price", std::string(kReportedPrice)},
          {"floor", floor},
          {"ceiling", capacity}};
}

AnalyticsProperties PurchasedEvent(int currentLevel, const std::string& instanceId, int coins, int excessCoins) {
  return {{"current_level", currentLevel},
          {"piggy_bank_instance_id", instanceId},
          {"amount_coins", coins},
          {"amount_excess_coins", excessCoins}};
}

AnalyticsProperties CreditedEvent(int currentLevel, const std::string& instanceId, int amount, int balance,
                                  int capacity) {
  return {{"current_level", currentLevel},
          {"piggy_bank_instance_id", instanceId},
          {"amount_given", amount},
          {"new_balance", balance},
          {"piggy_full", balance >= capacity ? 1 : 0}};
}

}  // namespace popcomb::PiggyBankRules
