// Reports every change of a tracked currency or item to analytics as an item transaction: what changed, by how
// many units, which way, the balance after, what paid for it and where in the game it happened.
//
//   TrackingEconomyManager::Instance->TrackStars(3, starsBalance, PlacementType::Quests, "");
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/injection/interfaces.h"
#include "platform/sdk_types.h"
#include "ports/level_manager.h"
#include "services/tracking/economy_tags.h"

namespace popcomb {

class TrackingEconomyManager final : public Component, public Ombrelix::Injectable {
 public:
  // The first copy; a later one destroys its own node. It outlives scene loads.
  static inline Ref<TrackingEconomyManager> Instance;

  void TrackItemTransaction(GameItemType gameItemType, ItemKind itemType, int nbUnits, float unitCost,
                            TransactionDirection transactionType, CurrencyUsed currencyUsed,
                            const std::string& iapLocalCurrency, int balance, PlacementType placementType,
                            const std::string& placementId, const std::string& subPlacement);
  void TrackStars(int value, int starsBalance, PlacementType placementType, const std::string& subPlacement);
  // `totalPrice` is taken and not reported, as every caller passes it.
  void TrackEnergy(int value, float unitCost, CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
                   PlacementType placementType, const std::string& placementId, const std::string& subPlacement,
                   float totalPrice, int balance);

  // The number in the product's price text; 0 when the store gives none.
  static float GetProductPrice(const std::string& productID);
  // The product's price text as the store writes it.
  static std::string GetproductIAPLocalCurrency(const std::string& productID);

  // The transaction record as TrackItemTransaction builds it, for whoever wants it without sending.
  ItemTransaction MakeTransaction(GameItemType gameItemType, ItemKind itemType, int nbUnits, float unitCost,
                                  TransactionDirection transactionType, CurrencyUsed currencyUsed,
                                  const std::string& iapLocalCurrency, int balance, PlacementType placementType,
                                  const std::string& placementId, const std::string& subPlacement) const;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;

 private:
  Ref<ILevelManager> _levelManager;
};

}  // namespace popcomb
