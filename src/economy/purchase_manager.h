// Purchases with money, one at a time. A feature asks for a product and hands a completion; the store's answer
// reaches that completion once, and only for the product that was asked for. The grant that a completion makes
// and the store's record of the charge are written in the same frame, so they are stored together: a purchase
// is never granted twice, and one that the store charged while the game was closing is granted on the next start.
//
//   if (!_purchaseManager->Purchase(id, [this](bool ok, const std::string& id) { OnPurchaseComplete(ok, id); },
//                                   "Shop")) {
//     overlay->Hide();  // refused: another purchase is pending
//   }
#pragma once

#include <functional>
#include <string>

#include "framework/injection/di_container.h"
#include "framework/injection/interfaces.h"
#include "platform/sdk_types.h"
#include "services/save/game_data.h"

namespace popcomb {

class BoostersManager;
class InventoryManager;
class LivesManager;

class PurchaseManager final : public Entity, public Ombrelix::Injectable, public Ombrelix::IInitializable {
 public:
  using Completion = std::function<void(bool success, const std::string& productId)>;

  void InjectFields(Ombrelix::Injector& in) override;
  // Grants the shop's purchases that the store charged but the game never took.
  void Init() override;

  // False, with nothing asked of the store, while another purchase is pending; the caller then removes whatever
  // it showed for this one. Contexts: "Shop", "RemoveAdsPopUp", "RemoveAdsBanner", "PiggyBank".
  bool Purchase(const std::string& id, Completion onComplete, const std::string& purchaseContext);
  bool IsPurchasePending() const { return static_cast<bool>(_onComplete); }
  const std::string& PurchaseContext() const { return _purchaseContext; }

  // For a feature whose grant is its own (the piggy bank): runs `grant` for each charged purchase of the product
  // that the game never took, and closes each with the store in the same frame.
  void RestoreUnfinished(const std::string& productId, const std::function<void(const std::string&)>& grant);

 private:
  void OnOutcome(int request, const std::string& productId, PurchaseResult result);

  Ref<BoostersManager> _boosterManager;
  Ref<InventoryManager> _inventoryManager;
  Ref<LivesManager> _livesManager;
  Ref<GameData> _gameData;
  // The pending purchase, or none.
  Completion _onComplete;
  std::string _purchaseContext;
  std::string _pendingId;
  // Counts the requests, so that an answer to an earlier one is told apart.
  int _request = 0;
};

}  // namespace popcomb
