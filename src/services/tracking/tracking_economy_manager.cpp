/*
 * Turns changes of stars, energy and other items into one kind of record and sends it to the SDK.
 * TrackStars and TrackEnergy split a signed change into a count and a direction, then go through
 * TrackItemTransaction, which has MakeTransaction fill the record and sends the result. The price
 * helpers stand apart from this: they only read the store's text for a product.
 */
#include "services/tracking/tracking_economy_manager.h"

#include <cstdlib>

#include "engine/scene/scenes.h"
#include "framework/injection/di_container.h"
#include "services/sdk/orvane.h"
#include "services/tracking/product_price.h"

namespace popcomb {
namespace {

// Where the level is part of the report: boosters and extra moves bought in a level, and the leaderboard.
bool NamesTheLevel(PlacementType placement) {
  // For every other placement the record's level is left as it was constructed, even when a level
  // manager is there.
  return placement == PlacementType::Booster || placement == PlacementType::ExtraMoves ||
         placement == PlacementType::Leaderboard;
}

// A change of 0 counts as In.
TransactionDirection DirectionOf(int value) { return value < 0 ? TransactionDirection::Out : TransactionDirection::In; }

}  // namespace

void TrackingEconomyManager::InjectFields(Ombrelix::Injector& in) {
  // A scene opened without the run's services has no level manager, and no level to tag a transaction with.
  in.Optional(_levelManager);
}

void TrackingEconomyManager::OnWake() {
  // A later copy leaves here, before it could be made persistent.
  if (!ClaimInstance(Instance, this)) return;
  node->MakePersistent();
}

// Fills the record without sending it. Units and direction are taken as given and not checked
// against each other, so a caller with a signed change has to split it first, as TrackStars does.
ItemTransaction TrackingEconomyManager::MakeTransaction(GameItemType gameItemType, ItemKind itemType, int nbUnits,
                                                        float unitCost, TransactionDirection transactionType,
                                                        CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
                                                        int balance, PlacementType placementType,
                                                        const std::string& placementId,
                                                        const std::string& subPlacement) const {
  ItemTransaction transaction;
  // The level a player sees is one past the number kept.
  if (NamesTheLevel(placementType) && _levelManager) {
    // A kept number of 11 is reported as "12".
    transaction.level = std::to_string(_levelManager->GetCurrentLevelNumber(false) + 1);
  }
  // Non is -1 and must not go out as a number, so the field is left untouched for it.
  if (currencyUsed != CurrencyUsed::Non) transaction.currencyUsed = static_cast<int>(currencyUsed);
  // The enumerator's number is what gets reported, so renumbering GameItemType would change what a
  // report says. The same holds for the placement and the currency.
  transaction.itemName = static_cast<int>(gameItemType);
  transaction.itemType = itemType;
  transaction.transactionType = transactionType;
  transaction.unitCost = unitCost;
  transaction.nbUnits = nbUnits;
  transaction.iapLocalCurrency = iapLocalCurrency;
  transaction.balance = balance;
  transaction.placement = static_cast<int>(placementType);
  transaction.placementId = placementId;
  transaction.subPlacement = subPlacement;
  return transaction;
}

void TrackingEconomyManager::TrackItemTransaction(GameItemType gameItemType, ItemKind itemType, int nbUnits,
                                                  float unitCost, TransactionDirection transactionType,
                                                  CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
                                                  int balance, PlacementType placementType,
                                                  const std::string& placementId, const std::string& subPlacement) {
  Orvane::OnItemTransaction(MakeTransaction(gameItemType, itemType, nbUnits, unitCost, transactionType, currencyUsed,
                                            iapLocalCurrency, balance, placementType, placementId, subPlacement));
}

void TrackingEconomyManager::TrackStars(int value, int starsBalance, PlacementType placementType,
                                        const std::string& subPlacement) {
  // A value of -3 with a balance of 12 is sent as 3 units, Out, balance 12. Stars have no price
  // here: the unit cost is 0, and the currency text and the placement id are empty.
  TrackItemTransaction(GameItemType::Stars, ItemKind::Other, std::abs(value), 0, DirectionOf(value), CurrencyUsed::Non,
                       {}, starsBalance, placementType, {}, subPlacement);
}

void TrackingEconomyManager::TrackEnergy(int value, float unitCost, CurrencyUsed currencyUsed,
                                         const std::string& iapLocalCurrency, PlacementType placementType,
                                         const std::string& placementId, const std::string& subPlacement,
                                         float /*totalPrice*/, int balance) {
  // The sign of `value` gives only the direction: -1 is sent as 1 unit, Out. The unit cost goes
  // through as passed and is not multiplied by the units.
  TrackItemTransaction(GameItemType::Energy, ItemKind::Consumable, std::abs(value), unitCost, DirectionOf(value),
                       currencyUsed, iapLocalCurrency, balance, placementType, placementId, subPlacement);
}

float TrackingEconomyManager::GetProductPrice(const std::string& productID) {
  // "$1,299.99" gives 1299.99, as two digits follow the last mark; "1.299" gives 1299, as three
  // do. The currency sign is dropped, and the result has a float's precision.
  return ParsePrice(Orvane::GetProductPriceText(productID));
}

std::string TrackingEconomyManager::GetproductIAPLocalCurrency(const std::string& productID) {
  // The whole text comes back, amount included: "4,99 €" stays "4,99 €", where GetProductPrice
  // makes 4.99 of it.
  return Orvane::GetProductPriceText(productID);
}

}  // namespace popcomb
