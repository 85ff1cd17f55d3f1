#include "economy/remove_banner_manager_view.h"

#include "economy/shop_offer.h"
#include "economy/transaction_loading_manager.h"
#include "engine/ui/build.h"
#include "engine/ui/safe_area.h"
#include "framework/injection/installer.h"
#include "kit/kit.h"

namespace popcomb {
namespace {

constexpr float kStripHeight = 120;
constexpr Vec2 kButtonSize{300, 96};

}  // namespace

Ref<RemoveBannerManager> BuildRemoveBannerButton(Ref<Node> canvas) {
  const Ref<Node> safe = NewPanel(canvas, Anchors::Stretch(), Vec2(0), Vec2(0), "BannerSafeArea");
  safe->Add<SafeArea>();
  const Ref<Node> root =
      NewPanel(safe, Anchors::StretchBottom(), {0, kStripHeight}, {0, kStripHeight * 0.5F}, "RemoveBanner");
  root->Add<Ombrelix::AutoInjector>();
  const Ref<Image> strip = NewImage(root, Sprite("shop/banner_strip"), Anchors::Stretch());
  strip->type = ImageType::Sliced;
  strip->raycastTarget = false;
  const Kit::ButtonParts buy =
      Kit::Button(root, Kit::Gold, "No Ads", Kit::WithIcon(Sprite("shop/no_ads")), kButtonSize);
  buy.node->SetName("RemoveBannerButton");
  RectOf(buy.node)->SetAnchors(Anchors::Right());
  RectOf(buy.node)->SetAnchoredPosition({-kButtonSize.x * 0.5F - 30, 6});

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
