#include "economy/remove_banner_manager_view.h"

#include "economy/shop_offer.h"
#include "economy/transaction_loading_manager.h"
#include "engine/ui/build.h"
#include "engine/ui/safe_area.h"
#include "framework/injection/installer.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr Vec2 kButtonSize{300, 110};
// Its bottom right corner, above the booster bar.
constexpr Vec2 kButtonAt{-30, 290};

}  // namespace

Ref<RemoveBannerManager> BuildRemoveBannerButton(Ref<Node> canvas) {
  const Ref<Node> safe = NewPanel(canvas, Anchors::Stretch(), Vec2(0), Vec2(0), "BannerSafeArea");
  safe->Add<SafeArea>();
  // The stand-in banner shows nothing, so the button keeps clear of the booster bar below its place.
  const Ref<Node> root = NewPanel(safe, Anchors::BottomRight(), kButtonSize, kButtonAt, "RemoveBanner");
  root->Add<Ombrelix::AutoInjector>();
  const Kit::ButtonParts buy =
      Translated(Kit::Button(root, Kit::Gold, "No Ads", Kit::WithIcon(Sprite("shop/no_ads")), kButtonSize));
  buy.node->SetName("RemoveBannerButton");

  // What the button sells: the remove-ads pack's content, shown nowhere.
  const Ref<ShopOffer> offer = root->Add<ShopOffer>();
  offer->myConfigEnum = ShopOfferConfigEnum::REMOVE_ADS_PACK;
  offer->offerID = std::string(kRemoveAdsPackId);
  offer->isShowUIData = false;

  const Ref<RemoveBannerManager> manager = root->Add<RemoveBannerManager>();
  manager->myShopOffer = offer;
  manager->rewardCenter = buy.node;
  manager->button = buy.button;
  manager->transactionOverlay = TransactionOverlayTemplate();
  // The adaptor belongs to the canvas, which stays when the button goes.
  canvas->Add<FakeBannerAdaptor>();
  return manager;
}

}  // namespace popcomb
