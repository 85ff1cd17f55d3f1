// The shop: tab 0 of the main menu, and the same screen over a level or a refill popup when the player lacks coins.
// Its packs are bought with money through the purchase manager, one at a time behind the transaction overlay; a
// rewarded video gives a few coins. In a level it is opened through the frame and set up with Init.
//
//   OpenShop(_uiFrame, {});  // opens it through the frame and calls Init
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/shop_offer.h"
#include "engine/core/event.h"
#include "engine/motion/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "services/save/game_data.h"

namespace popcomb {

class InventoryManager;
class PurchaseManager;

// A pack's buy button: its product id, the price label and a tap that names the button.
class IAPButtonVisual final : public Component {
 public:
  std::string IAP_ID;
  Ref<Label> price;
  Ref<popcomb::Button> button;
  Event<Ref<IAPButtonVisual>> OnClicked;

  void OnFirstFrame() override;
  // Shows the product's price and keeps its id.
  void Init(const std::string& iapId);
};

// A label that shows a product's price once the store knows it, and until then leaves its parent's picture grey.
class GetPriceTextShop final : public Component {
 public:
  static constexpr float kRetrySeconds = 1;

  std::string productId;
  Ref<Label> label;
  // Greyed while the price is not known.
  Ref<Image> parentImage;

  void OnFirstFrame() override;

 private:
  Routine KeepAsking();
};

class ShopNavBarScreen final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  static constexpr int kDefaultRvCoins = 100;
  static constexpr float kCoinsShare = 0.2F;
  static constexpr int kCoinsStep = 5;

  int rvCoins = kDefaultRvCoins;

  // Set by the view.
  Ref<Node> closeButton;
  Ref<Node> fadeImage;
  Ref<Label> coinsInGame;
  Ref<Node> coinIconTransform;
  Ref<Label> coinsRvText;
  Ref<Node> coinsRvButton;
  Ref<Label> _noAdsPriceText;
  Ref<Node> noAdsWithAnyPurchasePanel;
  Ref<Node> moreOffersButton;
  Ref<Node> lessOffersButton;
  Template transactionOverlay;
  // In display order.
  std::vector<Ref<IAPButtonVisual>> offers;

  std::vector<Ref<ShopOffer>> offersData;
  // Where the next grant's fly-ins start, or none.
  Ref<Node> source;
  std::function<void()> onCloseAction;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnScreenInit(Ref<Ombrelix::UIFrame> frame, Ref<Ombrelix::NavButton> button) override;
  // Over a level or a popup, right after the frame opened it.
  void Init(std::function<void()> onCloseAction);
  bool IsOverlay() const;

  void RefreshIAPButtons();
  void RefreshNoAdsWithAnypurchasePanel();
  void UpdateMoreLessOffersBtns();
  void OnClickMoreOffers();
  void OnClickLessOffers();
  void RefreshShopOffersData(bool isByButton, bool isShowMoreOffers);

  // A pack's button.
  void OnPurchaseButtonPressed(Ref<IAPButtonVisual> button);
  // The remove-ads popup's shortcut.
  void OnPurchaseButtonPressed(const std::string& id, Ref<Node> buyButton);
  void OnPurchaseComplete(bool success, const std::string& productId);
  void GiveOfferContent(const std::string& productId);

  void OnCLickCoinsRV();
  void DidWatchRV(bool success);
  void OnClickClose();

  void OnDestroy() override;

 protected:
  void OnCreated() override;
  void OnClosed() override;

 private:
  void RegisterOffers();
  void RefreshAll();
  // Shows the overlay and asks for the product; false when a purchase is already on its way.
  bool StartPurchase(const std::string& id, const std::string& context);

  Ref<Ombrelix::NavButton> _button;
  Ref<PurchaseManager> _purchaseManager;
  Ref<InventoryManager> _inventoryManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<GameData> _GameData;
  bool _isRegistered = false;
};

// Opens the shop over a level or a popup and sets it up for that use; empty when the frame lists no shop.
Ref<ShopNavBarScreen> OpenShop(Ref<Ombrelix::UIFrame> frame, std::function<void()> onCloseAction);

// Nobody opens it: the shop took its place. It closes on its button.
class NoCoinsPopup final : public Ombrelix::NavBarScreen {
 public:
  Ref<popcomb::Button> okButton;

 protected:
  void OnCreated() override;
};

}  // namespace popcomb
