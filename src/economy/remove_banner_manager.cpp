#include "economy/remove_banner_manager.h"

#include "economy/purchase_manager.h"
#include "economy/transaction_loading_manager.h"
#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "ports/level_shop.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

constexpr float kResolutionTolerance = 1e-10F;

}  // namespace

void RemoveBannerManager::InjectFields(Ombrelix::Injector& in) { in(_purchaseManager); }

void RemoveBannerManager::OnWake() {
  if (!ClaimInstance(Instance, this)) return;
  Ports::RemoveBanner() = Ref<IRemoveBanner>(this);
}

void RemoveBannerManager::OnFirstFrame() {
  if (button) button->onClick.Add(this, [this] { OnClickRemoveBanner(); });
}

void RemoveBannerManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void RemoveBannerManager::InitRemoveBannerManager(bool isZoningLevel) {
  const bool isOffered =
      ABManager::AdsSettingsConfig().isShowBehindBannerIAP && !Orvane::IsNoAdsActive() && !isZoningLevel;
  if (!isOffered) ShowHideBannerBuyButton(false);
}

void RemoveBannerManager::ShowHideBannerBuyButton(bool val) {
  if (!node || node->IsDoomed()) return;
  node->SetActive(val);
  if (val) return;
  if (Instance.Get() == this) Instance = {};
  Destroy(node);
}

void RemoveBannerManager::OnClickRemoveBanner() {
  if (TransactionLoadingManager::Instance || !myShopOffer) return;
  const Ref<TransactionLoadingManager> overlay = TransactionLoadingManager::Show(transactionOverlay);
  const bool isAccepted = _purchaseManager && _purchaseManager->Purchase(
                                                  myShopOffer->offerID,
                                                  [this](bool success, const std::string& productId) {
                                                    OnPurchaseComplete(success, productId);
                                                  },
                                                  "RemoveAdsBanner");
  if (!isAccepted && overlay) overlay->Hide();
}

void RemoveBannerManager::OnPurchaseComplete(bool success, const std::string& productId) {
  TransactionLoadingManager::HideAny();
  if (!success || !myShopOffer) return;
  myShopOffer->GiveOfferContent(productId, rewardCenter);
  if (const Ref<ILevelBoosterBar> bar = Ports::BoosterBar()) bar->UpdateBoostersUI();
  ShowHideBannerBuyButton(false);
}

// The canvas follows the screen by itself, and its safe area refits on every resize: what is left to do here is the
// booster bar, laid out for the old size.
void FakeBannerAdaptor::OnFirstFrame() { currentResolution = Screen::Size(); }

void FakeBannerAdaptor::OnFrame() {
  if (adaptToUiScalingInEditor) {
    const Vec2 delta = pastResolution - currentResolution;
    if (delta.x * delta.x + delta.y * delta.y >= kResolutionTolerance) {
      // The first frame only takes the size: the level's start has just laid the bar out, and laying it out
      // again would start its next booster tutorial too.
      const bool isFirst = pastResolution == Vec2(0);
      pastResolution = currentResolution;
      const Ref<ILevelBoosterBar> bar = Ports::BoosterBar();
      if (bar && !isFirst) bar->InitInGameBoostersUIManager();
    }
  }
  currentResolution = Screen::Size();
}

}  // namespace popcomb
