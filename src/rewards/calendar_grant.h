// Paying a calendar day: its coins to the wallet and its three booster amounts to the counts, tracked under the
// feature's placement. A booster amount of 0 still passes through, so each grant sends its three transactions.
#pragma once

#include <string>

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "rewards/calendar_rules.h"
#include "services/remote/ab_manager.h"
#include "services/tracking/economy_tags.h"

namespace popcomb::Calendar {

// Each scene has its own wallet: a manager that outlives its scene takes the one of the scene it is in now.
// Empty while no scene has one.
Ref<InventoryManager> SceneWallet(Ref<InventoryManager>& held);

// The reward of day `dayIndex` of a feature whose remote record holds the four day arrays; a booster still locked
// at the player's level gives none.
template <class Config>
DayReward RewardOfDay(const Config& config, int dayIndex, int currentLevel) {
  return RewardOfDay(RewardArrays{config.dailyCoinsValues, config.dailyBooster1Values, config.dailyBooster2Values,
                                  config.dailyBooster3Values},
                     dayIndex, currentLevel, ABManager::BoostersSettingsConfig().boostersUnlockLevels);
}

// One booster's amount of a day's reward; 0 for a booster the calendar does not give.
int BoosterOf(const DayReward& reward, InGameBooster booster);

void Grant(InventoryManager& wallet, BoostersManager& boosters, const DayReward& reward, PlacementType placement,
           bool isFromRV);

}  // namespace popcomb::Calendar
