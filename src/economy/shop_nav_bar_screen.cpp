/*
 * Runs the shop screen both as a menu tab and as an overlay. OnScreenInit puts it in its tab form,
 * with the wallet, close button and fade hidden, and Init turns those on for use over a level. The
 * first of the two also pairs each buy button with the ShopOffer on its node. A tap goes through
 * StartPurchase to the purchase manager, whose answer returns to OnPurchaseComplete and from there
 * to the matching offer, which gives the content. `source` carries the start of the fly-ins across
 * that wait and is cleared on each outcome.
 */
#include "economy/shop_nav_bar_screen.h"

#include <cmath>
#include <stdexcept>

#include "economy/effects_panel.h"
#include "economy/inventory_manager.h"
#include "economy/purchase_manager.h"
#include "economy/transaction_loading_manager.h"
#include "engine/core/log.h"
#include "kit/button.h"
#include "ports/level_shop.h"
#include "ports/top_bar.h"
#include "services/audio/audio_custom_manager.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/sdk/rewarded_video.h"

namespace popcomb {
namespace {

constexpr const char* kCoinsVideoPlacement = "ShopCoinsRV";
// The picture of a price button whose price is not known yet.
constexpr Color kNotReadyTint = Color::Hex(0x9a9a9a);

// View references may be empty, so a missing node is passed over.
void SetShown(Ref<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

}  // namespace

// A button set by the view wins; otherwise the one on this node is used. The tap passes this
// visual along, so a listener can read IAP_ID from it.
void IAPButtonVisual::OnFirstFrame() {
  if (!button) button = node->Get<popcomb::Button>();
  if (button) button->onClick.Add(this, [this] { OnClicked(Ref<IAPButtonVisual>(this)); });
}

void IAPButtonVisual::Init(const std::string& iapId) {
  // Through the kit, so that the button fits its line to the new text.
  if (price) Kit::SetButtonText(price, Orvane::GetProductPriceText(iapId));
  IAP_ID = iapId;
}

void GetPriceTextShop::OnFirstFrame() { StartRoutine(KeepAsking()); }

// Asks at once, then again after each wait of kRetrySeconds; a price found on the third ask has
// cost two waits, 2 seconds. An empty text means the price is not known yet. Without a label there
// is nothing to fill, so the loop ends on its first pass.
Routine GetPriceTextShop::KeepAsking() {
  if (parentImage) parentImage->color = kNotReadyTint;
  while (true) {
    if (label) label->text = Orvane::GetProductPriceText(productId);
    if (!label || !label->text.empty()) break;
    co_await RealSeconds(kRetrySeconds);
  }
  if (parentImage) parentImage->color = kWhite;
}

void ShopNavBarScreen::InjectFields(Ombrelix::Injector& in) {
  in(_purchaseManager);
  in(_inventoryManager);
  in(_uiFrame);
  in(_GameData);
}

void ShopNavBarScreen::OnCreated() {
  // Each of these four nodes is optional: one that is missing, or has no Button, just gets no
  // handler.
  if (const Ref<popcomb::Button> close = closeButton ? closeButton->Get<popcomb::Button>() : Ref<popcomb::Button>()) {
    close->onClick.Add(this, [this] { OnClickClose(); });
  }
  if (const Ref<popcomb::Button> video =
          coinsRvButton ? coinsRvButton->Get<popcomb::Button>() : Ref<popcomb::Button>()) {
    video->onClick.Add(this, [this] { OnCLickCoinsRV(); });
  }
  if (const Ref<popcomb::Button> more =
          moreOffersButton ? moreOffersButton->Get<popcomb::Button>() : Ref<popcomb::Button>()) {
    more->onClick.Add(this, [this] { OnClickMoreOffers(); });
  }
  if (const Ref<popcomb::Button> less =
          lessOffersButton ? lessOffersButton->Get<popcomb::Button>() : Ref<popcomb::Button>()) {
    less->onClick.Add(this, [this] { OnClickLessOffers(); });
  }
}

void ShopNavBarScreen::OnScreenInit(Ref<Ombrelix::UIFrame> /*frame*/, Ref<Ombrelix::NavButton> button) {
  _button = button;
  SetShown(closeButton, false);
  SetShown(fadeImage, false);
  if (coinsInGame && coinsInGame->node->Parent()) coinsInGame->node->Parent()->SetActive(false);
  RegisterOffers();
  RefreshAll();
}

// Replaces the close action of an earlier opening, so an empty one clears it. The wallet is read
// here because the tab form keeps it hidden.
void ShopNavBarScreen::Init(std::function<void()> closeAction) {
  onCloseAction = std::move(closeAction);
  SetShown(closeButton, true);
  SetShown(fadeImage, true);
  if (coinsInGame && coinsInGame->node->Parent()) coinsInGame->node->Parent()->SetActive(true);
  if (coinsInGame && _inventoryManager) coinsInGame->text = std::to_string(_inventoryManager->GetCoins());
  RegisterOffers();
  RefreshAll();
}

// There is no flag for the overlay use: the wallet label being active stands for it, so code that
// shows or hides the wallet also changes this answer.
bool ShopNavBarScreen::IsOverlay() const {
  return coinsInGame && coinsInGame->node->IsActive() && GetState() != Ombrelix::ScreenState::Closed;
}

void ShopNavBarScreen::RefreshAll() {
  if (coinsRvText) coinsRvText->text = std::to_string(rvCoins);
  if (_noAdsPriceText) _noAdsPriceText->text = Orvane::GetProductPriceText(std::string(kRemoveAdsItemId));
  RefreshIAPButtons();
  RefreshNoAdsWithAnypurchasePanel();
  UpdateMoreLessOffersBtns();
}

void ShopNavBarScreen::RegisterOffers() {
  // Both OnScreenInit and Init come here. A second pass would list the offers again, and
  // GiveOfferContent would then grant one purchase twice.
  if (_isRegistered) return;
  _isRegistered = true;
  for (const Ref<IAPButtonVisual>& button : offers) {
    // An empty entry is still pushed, so that offers[i] and offersData[i] stay a pair for
    // RefreshIAPButtons.
    offersData.push_back(button ? button->node->Get<ShopOffer>() : Ref<ShopOffer>());
    if (button) button->OnClicked.Add(this, [this](Ref<IAPButtonVisual> clicked) { OnPurchaseButtonPressed(clicked); });
  }
}

void ShopNavBarScreen::RefreshIAPButtons() {
  for (size_t i = 0; i < offers.size() && i < offersData.size(); ++i) {
    if (offers[i] && offersData[i]) offers[i]->Init(offersData[i]->offerID);
  }
}

void ShopNavBarScreen::RefreshNoAdsWithAnypurchasePanel() {
  SetShown(noAdsWithAnyPurchasePanel,
           ABManager::ShopOffersConfig().isShowNoAdsWithAnyPurchasePanel && !Orvane::IsNoAdsActive());
}

// Returns to the short list's state: "more" shows if the config minimizes the shop, and "less"
// waits for a tap on it. With the config off, both are hidden.
void ShopNavBarScreen::UpdateMoreLessOffersBtns() {
  SetShown(moreOffersButton, ABManager::ShopOffersConfig().isShowMinimizedshop);
  SetShown(lessOffersButton, false);
}

void ShopNavBarScreen::OnClickMoreOffers() { RefreshShopOffersData(true, true); }

void ShopNavBarScreen::OnClickLessOffers() { RefreshShopOffersData(true, false); }

// After a tap exactly one of the two buttons shows. With `isByButton` false they stay as they are
// and just the offers and the no-ads panel are refreshed.
void ShopNavBarScreen::RefreshShopOffersData(bool isByButton, bool isShowMoreOffers) {
  if (isByButton) {
    SetShown(moreOffersButton, !isShowMoreOffers);
    SetShown(lessOffersButton, isShowMoreOffers);
  }
  for (const Ref<ShopOffer>& offer : offersData) {
    if (offer) offer->RefreshLoadedData(isByButton, isShowMoreOffers);
  }
  RefreshNoAdsWithAnypurchasePanel();
}

bool ShopNavBarScreen::StartPurchase(const std::string& id, const std::string& context) {
  // Shown before the request, so that an outcome arriving within the call already finds an overlay
  // to hide. A missing purchase manager counts as a refusal.
  const Ref<TransactionLoadingManager> overlay = TransactionLoadingManager::Show(transactionOverlay);
  const bool isAccepted =
      _purchaseManager &&
      _purchaseManager->Purchase(
          id, [this](bool success, const std::string& productId) { OnPurchaseComplete(success, productId); }, context);
  // Refused: no outcome will come to remove the overlay shown for it.
  if (!isAccepted && overlay) overlay->Hide();
  return isAccepted;
}

void ShopNavBarScreen::OnPurchaseButtonPressed(Ref<IAPButtonVisual> button) {
  if (TransactionLoadingManager::Instance || !button) return;
  Log::Info("OnPurchaseButtonPressed show TransactionLoadingManager normal");
  StartPurchase(button->IAP_ID, "Shop");
}

void ShopNavBarScreen::OnPurchaseButtonPressed(const std::string& id, Ref<Node> buyButton) {
  if (TransactionLoadingManager::Instance) return;
  Log::Info("OnPurchaseButtonPressed show TransactionLoadingManager no ads shortcut");
  // Set before the request for the same reason: the grant reads it. A refused request clears it
  // again, or the next pack bought would start its fly-ins from this button.
  source = buyButton;
  if (!StartPurchase(id, "RemoveAdsPopUp")) source = {};
}

void ShopNavBarScreen::OnPurchaseComplete(bool success, const std::string& productId) {
  // The overlay goes first and on both outcomes, since the two OnPurchaseButtonPressed methods
  // ignore taps while it exists.
  TransactionLoadingManager::HideAny();
  if (!success) {
    source = {};
    return;
  }
  // The grant comes before the counters below are refreshed, so that they read the new totals.
  GiveOfferContent(productId);
  if (coinsInGame && coinsInGame->node->IsActive() && _inventoryManager) {
    coinsInGame->text = std::to_string(_inventoryManager->GetCoins());
  }
  if (const Ref<ILevelBoosterBar> bar = Ports::BoosterBar()) bar->UpdateBoostersUI();
}

// An id that matches no offer grants nothing, yet `source` is still cleared.
void ShopNavBarScreen::GiveOfferContent(const std::string& productId) {
  for (const Ref<ShopOffer>& offer : offersData) {
    if (offer && offer->offerID == productId) offer->GiveOfferContent(productId, source);
  }
  source = {};
}

void ShopNavBarScreen::OnCLickCoinsRV() {
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowNoAdReady();
    return;
  }
  const Ref<ShopNavBarScreen> self(this);
  Orvane::ShowRewardedVideo(
      [self](bool success) {
        if (self) self->DidWatchRV(success);
      },
      kCoinsVideoPlacement);
}

// A video that was not completed gives nothing. The coins are added before any animation, so the
// reward does not depend on effects or a target being there.
void ShopNavBarScreen::DidWatchRV(bool success) {
  if (!success || !_inventoryManager) return;
  _inventoryManager->AddCoins(rvCoins, CurrencyUsed::Non, {}, PlacementType::Shop, {}, false, "RVCoins", 0, 0, false);
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  const Ref<ITopBar> topBar = Ports::TopBar();
  // In a level there is no top bar: the coins land on the shop's own counter, or fly nowhere.
  Ref<Node> target = topBar ? topBar->CoinsIcon() : Ref<Node>();
  Ref<Label> label = topBar ? topBar->CoinsCountText() : Ref<Label>();
  if (!target && IsOverlay()) {
    target = coinIconTransform;
    label = coinsInGame;
  }
  if (effects && target && coinsRvButton) {
    const Vec2 from = effects->PositionOf(coinsRvButton);
    // Fewer coins fly than are granted: with the default 100, floor(100 * 0.2) = 20 is passed on,
    // with a step of 5.
    const int coins = static_cast<int>(std::floor(static_cast<float>(rvCoins) * kCoinsShare));
    effects->DoMovingElementsAnimation(coins, from.x, from.y, target, label, kCoinsStep, effects->coinElement,
                                       EffectsPanel::kIconsLimit, false, true);
  }
  // Skipped when the wallet label is itself the landing counter, as it was handed to the animation
  // above.
  if (coinsInGame && coinsInGame->node->IsActive() && label != coinsInGame) {
    coinsInGame->text = std::to_string(_inventoryManager->GetCoins());
  }
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayRewardShowSFX();
}

void ShopNavBarScreen::OnClickClose() {
  UI_Close();
  if (const Ref<ILevelBoosterBar> bar = Ports::BoosterBar()) bar->OnClickExitBooster();
  // Coins may have been gained in the shop, so the level offers still on show update their coin
  // text.
  for (const Ref<ILevelCoinOffer>& offer : {Ports::MoreMovesOffer(), Ports::ZoneLockOffer()}) {
    if (offer && offer->IsOfferVisible()) offer->UpdateCoinsText();
  }
}

// The action stays stored after it runs; Init is what replaces it.
void ShopNavBarScreen::OnClosed() {
  if (onCloseAction) onCloseAction();
}

void ShopNavBarScreen::OnDestroy() {
  for (const Ref<IAPButtonVisual>& button : offers) {
    if (button) button->OnClicked.RemoveAllOf(this);
  }
  NavBarScreen::OnDestroy();
}

Ref<ShopNavBarScreen> OpenShop(Ref<Ombrelix::UIFrame> frame, std::function<void()> onCloseAction) {
  if (!frame) return {};
  try {
    // Called for its exception alone: a frame without a shop layer throws here, before Open is
    // tried. In that case the result is empty and onCloseAction is never called, so a caller that
    // waits for it must check the result.
    frame->GetLayer<ShopNavBarScreen>();
  } catch (const std::out_of_range&) {
    Log::Warning("This scene's frame lists no shop to open");
    return {};
  }
  frame->Open<ShopNavBarScreen>();
  const Ref<ShopNavBarScreen> shop = frame->GetScreen<ShopNavBarScreen>();
  if (shop) shop->Init(std::move(onCloseAction));
  return shop;
}

void NoCoinsPopup::OnCreated() {
  if (okButton) okButton->onClick.Add(this, [this] { UI_Close(); });
}

}  // namespace popcomb
