// The coin wallet: the one way features add and spend coins. The balance lives in the save record; every read
// comes from there, so the wallets of the main menu, a level and the race scene always agree. A change with
// `isChangeUI` tells the top bar, which counts its label up from the old balance to the new one.
//
//   _inventoryManager->AddCoins(-price, CurrencyUsed::Coin, {}, PlacementType::Booster, {}, false, boosterName, 0, 0,
//                               true);
//   if (_inventoryManager->GetCoins() < price) effects->ShowNotEnoughCoinsMessage();
//
// The wallet never refuses and never clamps: a spender compares its price with the balance first.
#pragma once

#include <string>

#include "framework/injection/di_container.h"
#include "framework/injection/interfaces.h"
#include "framework/signals/signal_hub.h"
#include "services/save/game_data.h"
#include "services/tracking/economy_tags.h"

namespace popcomb {

class InventoryManager final : public Entity, public Ombrelix::Injectable, public Ombrelix::IInitializable {
 public:
  void InjectFields(Ombrelix::Injector& in) override;
  void Init() override;

  // The saved balance.
  int GetCoins() const;

  // Untracked: for the starting coins, upgrades and the debug grants.
  void AddCoins(int amount, bool isChangeUI);
  // Tracked: every reward and every purchase with coins. With `isRV` the sub-placement is "RV" whatever
  // `customSubPlacement` says.
  void AddCoins(int amount, CurrencyUsed currencyUsed, const std::string& iapLocalCurrency, PlacementType placementType,
                const std::string& placementId, bool isRV, const std::string& customSubPlacement, float unitCost,
                float totalPrice, bool isChangeUI);

  // A brand-new player's starting coins, once the remote settings are ready (the top bar asks on every opening).
  void CheckInitialCoins();

 private:
  void Announce(int before, int after, bool isChangeUI);

  Ref<Ombrelix::SignalHub> _signalHub;
  Ref<GameData> _gameData;
  // The balance as last read; the save record is what counts.
  int _coins = 0;
};

// Sells upgrade levels for coins. Bound with the wallet; no screen offers it yet.
class UpgradeManager final : public Entity, public Ombrelix::Injectable, public Ombrelix::IInitializable {
 public:
  void InjectFields(Ombrelix::Injector& in) override;
  void Init() override;

  int GetUpgradeCost() const;
  // False, and nothing spent, when the coins are short.
  bool Upgrade();
  int GetUpgradeAmount() const { return _upgradeAmount; }
  int GetTapReward() const;

 private:
  Ref<Ombrelix::SignalHub> _signalHub;
  Ref<InventoryManager> _inventoryManager;
  int _upgradeAmount = 1;
};

}  // namespace popcomb
