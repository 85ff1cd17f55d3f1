// The small remove-ads button under the banner during a level. It is offered only when the ads settings ask for
// it, ads are on and the level is not zoned; once hidden it is gone for the rest of the scene. Its purchase grants
// the content of its own offer, the remove-ads pack.
//
//   RemoveBannerManager::Instance->InitRemoveBannerManager(gameManager->isZoningLevel);
//   if (RemoveBannerManager::Instance) RemoveBannerManager::Instance->ShowHideBannerBuyButton(false);
#pragma once

#include <string>

#include "economy/shop_offer.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "framework/injection/di_container.h"
#include "ports/remove_banner.h"

namespace popcomb {

class PurchaseManager;

class RemoveBannerManager final : public Component, public Ombrelix::Injectable, public IRemoveBanner {
 public:
  static inline Ref<RemoveBannerManager> Instance;

  // Set by the view.
  Ref<ShopOffer> myShopOffer;
  Ref<Node> rewardCenter;
  Ref<popcomb::Button> button;
  Template transactionOverlay;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  // At the start of a saga or tower level (a tower level is never zoned).
  void InitRemoveBannerManager(bool isZoningLevel);
  // Hiding removes the button for the rest of the scene.
  void ShowHideBannerBuyButton(bool val) override;
  void OnClickRemoveBanner();
  void OnPurchaseComplete(bool success, const std::string& productId);

 private:
  Ref<PurchaseManager> _purchaseManager;
};

// Keeps the level's canvas fitted to the screen: a change of size is applied one frame after it is seen, and the
// first frame always applies once. The canvas and its safe area follow the screen by themselves; the booster bar
// is laid out again.
class FakeBannerAdaptor final : public Component {
 public:
  bool adaptToUiScalingInEditor = true;
  Vec2 pastResolution{0, 0};
  Vec2 currentResolution{0, 0};

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace popcomb
