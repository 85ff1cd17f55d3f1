// The remove-ads offer of the main menu: opened from the home tab's button, and by itself every tenth level
// advance. Its purchase runs through the shop, which grants the matching pack.
//
//   if (IsRemoveAdsOfferDue(level, Orvane::IsNoAdsActive())) queue->AddPopupAction(PopupType::NoAdsOffer, open);
#pragma once

#include "economy/shop_offer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"

namespace popcomb {

class BoostersManager;

// The shared counter of levels advanced since the offer last opened ("SessionRemoveAdsCounter"; the level advance
// counts it up while it exists).
inline constexpr int kRemoveAdsOfferEvery = 10;
inline constexpr int kFirstLevelToShowRemoveAdsOffer = 12;
// Ads still on, the level reached and the counter (missing counts as due) at exactly the offer's value.
bool IsRemoveAdsOfferDue(int currentLevel, int firstLevel, bool isNoAdsActive);
// The offer opened: count again from 0.
void ResetRemoveAdsCounter();

class RemoveAdsPopup final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  // Set by the view: the content and product id sold.
  Ref<ShopOffer> offer;
  Ref<Label> price;
  Ref<Node> buyButton;
  Ref<popcomb::Button> buy;
  Ref<popcomb::Button> closeButton;

  void InjectFields(Ombrelix::Injector& in) override;

  void OnClickRemoveNoAds();
  // Ends the queued turn too, also when the button opened it.
  void OnClickClose();

 protected:
  void OnCreated() override;
  void OnOpening() override;
  void OnClosing() override;

 private:
  Ref<BoostersManager> _boosterManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
};

}  // namespace popcomb
