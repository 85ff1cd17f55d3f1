// The booster catalogue: which booster each bar slot holds (its name, icon, hint texts, coin price and unlock
// level), and the one way boosters are given or spent. The counts live in the save record; every read comes from
// there. Bound once for the whole run by the project installer.
//
//   _boosterManager->EditBoosterCount(InGameBooster::booster2, 1, price, CurrencyUsed::Coin, {},
//                                     PlacementType::Booster, {}, false, name);
//   if (_boosterManager->GetBoosterCount(InGameBooster::booster1) > 0) ...
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "framework/injection/di_container.h"
#include "framework/injection/interfaces.h"
#include "levels/grid_vocabulary.h"
#include "ports/booster_catalogue.h"
#include "services/save/game_data.h"
#include "services/tracking/economy_tags.h"

namespace popcomb {

// One catalogued booster. Price and unlock level are remote settings, looked up by the slot.
struct BoosterItemSOS {
  static constexpr int kDefaultCost = 50;
  static constexpr int kUnlockLevelStep = 10;

  InGameBooster boosterEnum = InGameBooster::booster1;
  std::string boosterName;
  // The path of its art under content/art, for the button, hint, buy panel and fly-in icon.
  std::string icon;
  std::string hintTitle = "Tap to spawn";
  std::string hintBody = "Load a canon bomb";

  // The slot's remote price, 50 past the end of the list.
  int GetCost() const;
  // The slot's remote unlock level, 10 x slot + 10 past the end of the list.
  int GetUnlockLevel() const;
};

// Pure look-ups of the two remote lists, by slot number from 0.
int BoosterCostAt(const std::vector<int>& costs, int slot);
int BoosterUnlockLevelAt(const std::vector<int>& unlockLevels, int slot);

// The two catalogues the game ships: the normal one and the one used while the party-ball settings are on.
std::vector<BoosterItemSOS> DefaultBoosterCatalogue();
std::vector<BoosterItemSOS> NeroOrbBoosterCatalogue();

class BoostersManager final : public Entity,
                              public Ombrelix::Injectable,
                              public Ombrelix::IInitializable,
                              public IBoosterCatalogue {
 public:
  using Interfaces = Ombrelix::InterfaceList<IBoosterCatalogue>;

  Ref<GameData> _gameData;
  // The catalogue in use, by slot.
  std::map<InGameBooster, BoosterItemSOS> allBoostersDictionary;
  std::vector<BoosterItemSOS> defaultBooster = DefaultBoosterCatalogue();
  std::vector<BoosterItemSOS> defaultBooster_BW = NeroOrbBoosterCatalogue();

  void InjectFields(Ombrelix::Injector& in) override;
  void Init() override;

  // Rebuilds the catalogue from the list the remote settings choose; the first item of a slot wins.
  void LoadBoosters() override;
  // Untracked: count += amount, floored at 0, saved.
  void EditBoosterCount(InGameBooster booster, int amount);
  // The same change, then one item-transaction event.
  void EditBoosterCount(InGameBooster booster, int amount, float unitCost, CurrencyUsed currencyUsed,
                        const std::string& iapLocalCurrency, PlacementType placementType,
                        const std::string& placementId, bool isRV, const std::string& customSubPlacement);
  int GetBoosterCount(InGameBooster booster) const;
  // Empty for a slot that is not catalogued.
  std::string GetBoosterName(InGameBooster booster) const;
  // Empty for a slot that is not catalogued.
  std::string GetBoosterIcon(InGameBooster booster) const;
  bool CheckIfHasABooster(InGameBooster booster) const;
  // The catalogued item, or null.
  const BoosterItemSOS* GetBooster(InGameBooster booster) const;
  int GetBoostersCount() const { return static_cast<int>(allBoostersDictionary.size()); }
  int GetBoosterCost(InGameBooster booster) const;
  int GetBoosterUnlockLevel(InGameBooster booster) const;
};

}  // namespace popcomb
