/*
 * Changes the coin balance in the save record and announces the change, and sells upgrade levels
 * paid from that balance. Both forms of AddCoins read the balance, let the record change it, read
 * it again and pass the pair to Announce. UpgradeManager spends through the wallet and sends a
 * signal of its own. The record must be injected before any wallet call, as none of them tests for
 * it.
 */
#include "economy/inventory_manager.h"

#include <cmath>

#include "framework/signals/game_signals.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

// Costs and rewards grow as base times level to a power, cut to whole coins. Levels 1, 2 and 3
// cost 40, 113 and 207, and their tap rewards are 10, 21 and 33.
constexpr float kUpgradeBaseCost = 40;
constexpr float kUpgradeCostPower = 1.5F;
constexpr float kTapBaseReward = 10;
constexpr float kTapRewardPower = 1.1F;
constexpr const char* kRewardedVideoSubPlacement = "RV";

}  // namespace

void InventoryManager::InjectFields(Ombrelix::Injector& in) {
  in(_signalHub);
  in(_gameData);
}

void InventoryManager::Init() { _coins = _gameData->coins; }

// Every copy of the wallet reads the save record, so a wallet kept from an earlier scene never shows a stale sum.
int InventoryManager::GetCoins() const { return _gameData->coins; }

void InventoryManager::AddCoins(int amount, bool isChangeUI) {
  const int before = _gameData->coins;
  _gameData->AddCoins(amount);
  // The new balance is read back from the record instead of being worked out from the amount, so
  // listeners get what was really stored.
  Announce(before, _gameData->coins, isChangeUI);
}

void InventoryManager::AddCoins(int amount, CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
                                PlacementType placementType, const std::string& placementId, bool isRV,
                                const std::string& customSubPlacement, float unitCost, float totalPrice,
                                bool isChangeUI) {
  const int before = _gameData->coins;
  _gameData->AddCoinsWithTracking(amount, unitCost, currencyUsed, iapLocalCurrency, placementType, placementId,
                                  isRV ? std::string(kRewardedVideoSubPlacement) : customSubPlacement, totalPrice);
  Announce(before, _gameData->coins, isChangeUI);
}

void InventoryManager::CheckInitialCoins() {
  const GameData& data = *_gameData;
  // All five signs must hold, so a player who has merely spent down to zero on a later level gets
  // nothing. Once a grant above zero has landed, the coins test stops the next call from repeating
  // it.
  const bool isBrandNew = data.currentlevel == 1 && data.coins == 0 && data.numberOfLosesInCurrentLevel == 0 &&
                          data.currentlevelIndexInFolder == 0 &&
                          data.currentLives == ABManager::_LivesConfig().maxLives;
  if (!isBrandNew) return;
  AddCoins(ABManager::GeneralSettingsConfig().initialOwnedCoins, true);
}

void InventoryManager::Announce(int before, int after, bool isChangeUI) {
  _coins = after;
  if (isChangeUI && _signalHub) _signalHub->Get<Ombrelix::InventoryChangedSignal>().Dispatch(before, after);
}

void UpgradeManager::InjectFields(Ombrelix::Injector& in) {
  in(_signalHub);
  in(_inventoryManager);
}

// Every start begins at level 1, and this code does not write the level to the save record.
void UpgradeManager::Init() { _upgradeAmount = 1; }

int UpgradeManager::GetUpgradeCost() const {
  return static_cast<int>(kUpgradeBaseCost * std::pow(static_cast<float>(_upgradeAmount), kUpgradeCostPower));
}

bool UpgradeManager::Upgrade() {
  // Taken before the level rises; afterwards GetUpgradeCost gives the price of the next level.
  const int cost = GetUpgradeCost();
  if (_inventoryManager->GetCoins() < cost) return false;
  // The coins go first, so the wallet's signal is sent while the level is still the old one.
  _inventoryManager->AddCoins(-cost, true);
  const int before = _upgradeAmount;
  ++_upgradeAmount;
  if (_signalHub) _signalHub->Get<Ombrelix::UpgradedSignal>().Dispatch(before, _upgradeAmount);
  return true;
}

int UpgradeManager::GetTapReward() const {
  return static_cast<int>(kTapBaseReward * std::pow(static_cast<float>(_upgradeAmount), kTapRewardPower));
}

}  // namespace popcomb
