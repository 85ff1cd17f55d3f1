#include "economy/purchase_manager.h"

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "economy/piggy_bank_manager.h"
#include "economy/shop_offer.h"
#include "economy/transaction_loading_manager.h"
#include "engine/core/log.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {

void PurchaseManager::InjectFields(Ombrelix::Injector& in) {
  in(_boosterManager);
  in(_inventoryManager);
  in(_livesManager);
  in(_gameData);
}

void PurchaseManager::Init() {
  for (const std::string& productId : Orvane::UnfinishedPurchases()) {
    const ShopProduct* product = FindShopProduct(productId);
    if (!product) continue;
    if (!Orvane::FinishPurchase(productId)) continue;
    Log::Info("Granting {}, bought before the game last closed", productId);
    const OfferContent content = ConfigContent(ABManager::ShopOffersConfig(), product->config, {});
    GrantOfferContent(content, productId, {_boosterManager, _inventoryManager, _livesManager, _gameData});
  }
}

bool PurchaseManager::Purchase(const std::string& id, Completion onComplete, const std::string& purchaseContext) {
  if (IsPurchasePending()) {
    Log::Error("Transaction already in progress");
    return false;
  }
  // A purchase without a completion would not count as pending; it still needs one to be told apart.
  _onComplete = onComplete ? std::move(onComplete) : [](bool /*success*/, const std::string& /*productId*/) {};
  _purchaseContext = purchaseContext;
  _pendingId = id;
  const int request = ++_request;
  Log::Info("Start buying {}", id);
  const Ref<PurchaseManager> self(this);
  Orvane::Purchase(id, [self, request, id](PurchaseResult result) {
    if (self) self->OnOutcome(request, id, result);
  });
  return true;
}

void PurchaseManager::OnOutcome(int request, const std::string& productId, PurchaseResult result) {
  // One outcome per accepted request, and only for the product it asked for.
  if (!IsPurchasePending() || request != _request || productId != _pendingId) {
    Log::Warning("An answer from the store for {} that no purchase waits for was ignored", productId);
    return;
  }
  const Completion onComplete = std::exchange(_onComplete, {});
  _pendingId.clear();
  if (const Ref<PiggyBankManager> piggyBank = PiggyBankManager::Instance) piggyBank->HideLoadingPanel();
  if (result != PurchaseResult::Succeeded) {
    TransactionLoadingManager::HideAny();
    onComplete(false, productId);
    return;
  }
  // Closing the charge and granting its content land in the same commit. A charge the store no longer holds was
  // granted already (on a later start, say): it is not granted again.
  if (!Orvane::FinishPurchase(productId)) {
    Log::Error("The store holds no charge of {}; nothing is granted", productId);
    TransactionLoadingManager::HideAny();
    onComplete(false, productId);
    return;
  }
  onComplete(true, productId);
}

void PurchaseManager::RestoreUnfinished(const std::string& productId,
                                        const std::function<void(const std::string&)>& grant) {
  if (!grant) return;
  for (const std::string& id : Orvane::UnfinishedPurchases()) {
    if (id != productId) continue;
    // The one on its way now is answered through its completion.
    if (IsPurchasePending() && _pendingId == productId) return;
    if (!Orvane::FinishPurchase(productId)) return;
    grant(productId);
  }
}

}  // namespace popcomb
