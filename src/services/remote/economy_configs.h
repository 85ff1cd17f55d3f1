// The remote settings records of lives, energy, the piggy bank and the shop packs. As with every settings record,
// a new one holds the defaults and the first field is the debug switch of its local debug holder.
#pragma once

#include <vector>

#include "framework/data/record.h"
#include "services/remote/remote_check.h"

namespace popcomb {

using Ombrelix::FieldList;

struct LivesConfig {
  bool isUseDebugConfig = false;
  // The cap of the life count; the refill price per life divides by it.
  int maxLives = 5;
  // Minutes until one life comes back; the refill divides the minutes elapsed by it.
  int singleLifeRefillTime = 30;
  // Coins for a full refill.
  int refillHeartsCost = 50;
  bool isAllowLifeRefillByRV = true;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("maxLives", maxLives);
    f("singleLifeRefillTime", singleLifeRefillTime);
    f("refillHeartsCost", refillHeartsCost);
    f("isAllowLifeRefillByRV", isAllowLifeRefillByRV);
  }
  void Check(const RemoteCheck& c) {
    const LivesConfig d;
    c.Divisor("maxLives", maxLives, d.maxLives);
    c.Divisor("singleLifeRefillTime", singleLifeRefillTime, d.singleLifeRefillTime);
    c.Price("refillHeartsCost", refillHeartsCost, d.refillHeartsCost);
  }
};

struct EnergyConfig {
  bool isUseDebugConfig = false;
  // Energy replaces lives.
  bool EnergySystemEnabled = false;
  // The energy bar's fill divides by it.
  int maxEnergy = 40;
  // Minutes per timed refill; the refill divides the minutes elapsed by it.
  int timeToRefillEnergy = 2;
  int energyAmountPerTimeRefill = 1;
  // Coins for the first, second and third coin refill of the day.
  std::vector<int> energyToAddByCoinsDailyRefillCosts = {150, 300, 600};
  int energyToAddByCoinsDailyRefill = 40;
  int maxDailyAttemptsToRefillEnergyByRV = 2;
  int energyToAddByRVDailyRefill = 10;
  // Energy taken to play each kind of level.
  int normalLevelEnergyCost = 5;
  int dailyChallengeEnergyCost = 5;
  int specialLevelEnergyCost = 5;
  int secretLevelEnergyCost = 10;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("EnergySystemEnabled", EnergySystemEnabled);
    f("maxEnergy", maxEnergy);
    f("timeToRefillEnergy", timeToRefillEnergy);
    f("energyAmountPerTimeRefill", energyAmountPerTimeRefill);
    f("energyToAddByCoinsDailyRefillCosts", energyToAddByCoinsDailyRefillCosts);
    f("energyToAddByCoinsDailyRefill", energyToAddByCoinsDailyRefill);
    f("maxDailyAttemptsToRefillEnergyByRV", maxDailyAttemptsToRefillEnergyByRV);
    f("energyToAddByRVDailyRefill", energyToAddByRVDailyRefill);
    f("normalLevelEnergyCost", normalLevelEnergyCost);
    f("dailyChallengeEnergyCost", dailyChallengeEnergyCost);
    f("specialLevelEnergyCost", specialLevelEnergyCost);
    f("secretLevelEnergyCost", secretLevelEnergyCost);
  }
  void Check(const RemoteCheck& c) {
    const EnergyConfig d;
    c.Divisor("maxEnergy", maxEnergy, d.maxEnergy);
    c.Divisor("timeToRefillEnergy", timeToRefillEnergy, d.timeToRefillEnergy);
    // No prices: no top-up for coins.
    c.PricesOrNone("energyToAddByCoinsDailyRefillCosts", energyToAddByCoinsDailyRefillCosts,
                   d.energyToAddByCoinsDailyRefillCosts);
  }
};

struct PiggyBankConfig {
  bool isUseDebugConfig = false;
  bool PiggyBank = true;
  int PiggyBankFeatureStartLevel = 10;
  bool BreakableWhenMaxedOnly = true;
  int PiggyBankBreakableCapacity = 300;
  int PiggyBankMaximumCapacity = 1000;
  int CoinsForOneStar = 1;
  bool PiggyBankTweakOptimization = true;
  int PiggyBankRVCoins = 300;
  int PiggyBankRVPopupLevelsCooldown = 10;
  int PiggyBankFullPopupLevelsCooldown = 10;
  bool PiggyBankUpgrades = false;
  bool DynamicCap = true;
  int BaseCapacity = 1000;
  int DeltaCapacity = 500;
  int DynamicMaximumCapacity = 2000;
  bool isShowOnSagaMap = true;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("PiggyBank", PiggyBank);
    f("PiggyBankFeatureStartLevel", PiggyBankFeatureStartLevel);
    f("BreakableWhenMaxedOnly", BreakableWhenMaxedOnly);
    f("PiggyBankBreakableCapacity", PiggyBankBreakableCapacity);
    f("PiggyBankMaximumCapacity", PiggyBankMaximumCapacity);
    f("CoinsForOneStar", CoinsForOneStar);
    f("PiggyBankTweakOptimization", PiggyBankTweakOptimization);
    f("PiggyBankRVCoins", PiggyBankRVCoins);
    f("PiggyBankRVPopupLevelsCooldown", PiggyBankRVPopupLevelsCooldown);
    f("PiggyBankFullPopupLevelsCooldown", PiggyBankFullPopupLevelsCooldown);
    f("PiggyBankUpgrades", PiggyBankUpgrades);
    f("DynamicCap", DynamicCap);
    f("BaseCapacity", BaseCapacity);
    f("DeltaCapacity", DeltaCapacity);
    f("DynamicMaximumCapacity", DynamicMaximumCapacity);
    f("isShowOnSagaMap", isShowOnSagaMap);
  }
};

// The shop's packs. Each pack's fields are one group that the shop selects by the pack: boosters 1 to 3, coins,
// whether it removes ads, days of infinite lives, energy and (but for the remove-ads pack) whether it shows by
// itself. MEGA_PACK_coins is 22000 between neighbours of 1000 and 4500; that is the live value and it stays.
struct ShopOffersConfig {
  bool isUseDebugConfig = false;

  std::vector<int> REMOVE_ADS_PACK_boosters = {3, 3, 3};
  int REMOVE_ADS_PACK_coins = 1000;
  bool REMOVE_ADS_PACK_ads = true;
  int REMOVE_ADS_PACK_infiniteLives = 6;
  int REMOVE_ADS_PACK_Energy = 200;

  std::vector<int> STARTER_PACK_boosters = {1, 1, 1};
  int STARTER_PACK_coins = 300;
  bool STARTER_PACK_ads = false;
  int STARTER_PACK_infiniteLives = 1;
  int STARTER_PACK_Energy = 20;
  bool STARTER_PACK_isAutoShow = false;

  std::vector<int> MASTER_PACK_boosters = {2, 2, 2};
  int MASTER_PACK_coins = 1000;
  bool MASTER_PACK_ads = false;
  int MASTER_PACK_infiniteLives = 3;
  int MASTER_PACK_Energy = 50;
  bool MASTER_PACK_isAutoShow = false;

  std::vector<int> MEGA_PACK_boosters = {4, 4, 3};
  int MEGA_PACK_coins = 22000;
  bool MEGA_PACK_ads = false;
  int MEGA_PACK_infiniteLives = 6;
  int MEGA_PACK_Energy = 100;
  bool MEGA_PACK_isAutoShow = false;

  std::vector<int> LEGENDARY_PACK_boosters = {8, 8, 5};
  int LEGENDARY_PACK_coins = 4500;
  bool LEGENDARY_PACK_ads = false;
  int LEGENDARY_PACK_infiniteLives = 12;
  int LEGENDARY_PACK_Energy = 200;
  bool LEGENDARY_PACK_isAutoShow = false;

  std::vector<int> GIANT_PACK_boosters = {16, 16, 9};
  int GIANT_PACK_coins = 7500;
  bool GIANT_PACK_ads = false;
  int GIANT_PACK_infiniteLives = 24;
  int GIANT_PACK_Energy = 400;
  bool GIANT_PACK_isAutoShow = false;

  std::vector<int> CHAMPIONS_PACK_boosters = {40, 40, 20};
  int CHAMPIONS_PACK_coins = 15000;
  bool CHAMPIONS_PACK_ads = false;
  int CHAMPIONS_infiniteLives = 50;
  int CHAMPIONS_PACK_Energy = 800;
  bool CHAMPIONS_PACK_isAutoShow = false;

  int COIN_PACK1 = 150;
  bool COIN_PACK1_ads = false;
  int COIN_PACK2 = 1000;
  bool COIN_PACK2_ads = false;
  int COIN_PACK3 = 4000;
  bool COIN_PACK3_ads = false;

  bool isShowNoAdsWithAnyPurchasePanel = true;
  bool isShowMinimizedshop = true;
  bool isAnyPackRemovesAds = true;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("REMOVE_ADS_PACK_boosters", REMOVE_ADS_PACK_boosters);
    f("REMOVE_ADS_PACK_coins", REMOVE_ADS_PACK_coins);
    f("REMOVE_ADS_PACK_ads", REMOVE_ADS_PACK_ads);
    f("REMOVE_ADS_PACK_infiniteLives", REMOVE_ADS_PACK_infiniteLives);
    f("REMOVE_ADS_PACK_Energy", REMOVE_ADS_PACK_Energy);
    f("STARTER_PACK_boosters", STARTER_PACK_boosters);
    f("STARTER_PACK_coins", STARTER_PACK_coins);
    f("STARTER_PACK_ads", STARTER_PACK_ads);
    f("STARTER_PACK_infiniteLives", STARTER_PACK_infiniteLives);
    f("STARTER_PACK_Energy", STARTER_PACK_Energy);
    f("STARTER_PACK_isAutoShow", STARTER_PACK_isAutoShow);
    f("MASTER_PACK_boosters", MASTER_PACK_boosters);
    f("MASTER_PACK_coins", MASTER_PACK_coins);
    f("MASTER_PACK_ads", MASTER_PACK_ads);
    f("MASTER_PACK_infiniteLives", MASTER_PACK_infiniteLives);
    f("MASTER_PACK_Energy", MASTER_PACK_Energy);
    f("MASTER_PACK_isAutoShow", MASTER_PACK_isAutoShow);
    f("MEGA_PACK_boosters", MEGA_PACK_boosters);
    f("MEGA_PACK_coins", MEGA_PACK_coins);
    f("MEGA_PACK_ads", MEGA_PACK_ads);
    f("MEGA_PACK_infiniteLives", MEGA_PACK_infiniteLives);
    f("MEGA_PACK_Energy", MEGA_PACK_Energy);
    f("MEGA_PACK_isAutoShow", MEGA_PACK_isAutoShow);
    f("LEGENDARY_PACK_boosters", LEGENDARY_PACK_boosters);
    f("LEGENDARY_PACK_coins", LEGENDARY_PACK_coins);
    f("LEGENDARY_PACK_ads", LEGENDARY_PACK_ads);
    f("LEGENDARY_PACK_infiniteLives", LEGENDARY_PACK_infiniteLives);
    f("LEGENDARY_PACK_Energy", LEGENDARY_PACK_Energy);
    f("LEGENDARY_PACK_isAutoShow", LEGENDARY_PACK_isAutoShow);
    f("GIANT_PACK_boosters", GIANT_PACK_boosters);
    f("GIANT_PACK_coins", GIANT_PACK_coins);
    f("GIANT_PACK_ads", GIANT_PACK_ads);
    f("GIANT_PACK_infiniteLives", GIANT_PACK_infiniteLives);
    f("GIANT_PACK_Energy", GIANT_PACK_Energy);
    f("GIANT_PACK_isAutoShow", GIANT_PACK_isAutoShow);
    f("CHAMPIONS_PACK_boosters", CHAMPIONS_PACK_boosters);
    f("CHAMPIONS_PACK_coins", CHAMPIONS_PACK_coins);
    f("CHAMPIONS_PACK_ads", CHAMPIONS_PACK_ads);
    f("CHAMPIONS_infiniteLives", CHAMPIONS_infiniteLives);
    f("CHAMPIONS_PACK_Energy", CHAMPIONS_PACK_Energy);
    f("CHAMPIONS_PACK_isAutoShow", CHAMPIONS_PACK_isAutoShow);
    f("COIN_PACK1", COIN_PACK1);
    f("COIN_PACK1_ads", COIN_PACK1_ads);
    f("COIN_PACK2", COIN_PACK2);
    f("COIN_PACK2_ads", COIN_PACK2_ads);
    f("COIN_PACK3", COIN_PACK3);
    f("COIN_PACK3_ads", COIN_PACK3_ads);
    f("isShowNoAdsWithAnyPurchasePanel", isShowNoAdsWithAnyPurchasePanel);
    f("isShowMinimizedshop", isShowMinimizedshop);
    f("isAnyPackRemovesAds", isAnyPackRemovesAds);
  }
};

}  // namespace popcomb
