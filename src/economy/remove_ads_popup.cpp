/*
 * Decides when the remove-ads offer is due and runs its popup. Buying is handed to the shop
 * screen, looked up through the UI frame at the moment of the click, and both buttons end in
 * OnClickClose.
 */
#include "economy/remove_ads_popup.h"

#include "economy/boosters_manager.h"
#include "economy/shop_nav_bar_screen.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "kit/button.h"
#include "levels/level_manager.h"
#include "ports/popup_queue.h"
#include "services/sdk/orvane.h"

namespace popcomb {

bool IsRemoveAdsOfferDue(int currentLevel, int firstLevel, bool isNoAdsActive) {
  if (isNoAdsActive || currentLevel < firstLevel) return false;
  // Only exactly the offer's value: a counter that went past it (levels played on without a visit home) never
  // offers again.
  return Store::GetInt(LevelManager::kSessionRemoveAdsCounterKey, kRemoveAdsOfferEvery) == kRemoveAdsOfferEvery;
}

void ResetRemoveAdsCounter() { Store::SetInt(LevelManager::kSessionRemoveAdsCounterKey, 0); }

void RemoveAdsPopup::InjectFields(Ombrelix::Injector& in) {
  in(_boosterManager);
  in(_uiFrame);
}

void RemoveAdsPopup::OnCreated() {
  if (buy) buy->onClick.Add(this, [this] { OnClickRemoveNoAds(); });
  if (closeButton) closeButton->onClick.Add(this, [this] { OnClickClose(); });
}

void RemoveAdsPopup::OnOpening() {
  // Read anew at each opening, so a price the store learned later still appears.
  if (price && offer) Kit::SetButtonText(price, Orvane::GetProductPriceText(offer->offerID));
  if (offer) offer->Initialize();
}

void RemoveAdsPopup::OnClosing() {}

void RemoveAdsPopup::OnClickRemoveNoAds() {
  const Ref<ShopNavBarScreen> shop = _uiFrame ? _uiFrame->GetScreen<ShopNavBarScreen>() : Ref<ShopNavBarScreen>();
  if (shop && offer) {
    shop->OnPurchaseButtonPressed(offer->offerID, buyButton);
  } else {
    Log::Error("The remove-ads popup has no shop to buy through");
  }
  // Closes without waiting for the purchase, whose result is not handled here.
  OnClickClose();
}

void RemoveAdsPopup::OnClickClose() {
  // The queue is told on every close, as it may be holding other popups behind this one.
  if (const Ref<IPopupQueue> queue = Ports::PopupQueue()) queue->ActionFinished();
  UI_Close();
}

}  // namespace popcomb
