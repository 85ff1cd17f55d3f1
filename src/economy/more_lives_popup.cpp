/*
 * Runs the lives popup, which offers a refill of all missing lives for coins or a single life for
 * a rewarded video. UpdateData derives the amount, the price and the hearts from the current
 * lives, and it runs on opening, before a purchase and whenever LivesManager refreshes. Whether a
 * top bar exists decides much of the rest: it tells the main menu from a level, supplies the
 * countdown to copy and gives the hearts a place to fly to.
 */
#include "economy/more_lives_popup.h"

#include <string>

#include "economy/effects_panel.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "economy/lives_rules.h"
#include "economy/shop_nav_bar_screen.h"
#include "ports/top_bar.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/sdk/rewarded_video.h"
#include "services/tracking/tracking_economy_manager.h"

namespace popcomb {
namespace {

constexpr float kDesignEventValue = 1;
constexpr int kShopTab = 0;
constexpr const char* kRewardedVideoPlacement = "AddOneLifeRV";

void SendDesignEvent(const std::string& name) { Orvane::TrackDesignEvent(name, kDesignEventValue); }

}  // namespace

void MoreLivesNavBarScreen::InjectFields(Ombrelix::Injector& in) {
  in(_inventoryManager);
  in(_uiFrame);
  in(_LivesManager);
  in(_LevelManager);
}

void MoreLivesNavBarScreen::OnScreenInit(Ref<Ombrelix::UIFrame> /*frame*/, Ref<Ombrelix::NavButton> button) {
  _button = button;
}

// LivesManager finds the popup through this to refresh it when a countdown ends.
void MoreLivesNavBarScreen::OnWake() { Instance = this; }

void MoreLivesNavBarScreen::OnCreated() {
  if (refillButton.button) refillButton->onClick.Add(this, [this] { OnClickRefillLivesByHardCurrency(); });
  if (videoButton.button) videoButton->onClick.Add(this, [this] { OnClickWatchRVForOneLife(); });
  if (closeButton) closeButton->onClick.Add(this, [this] { OnClickClose(); });
}

std::string MoreLivesNavBarScreen::PlaceSuffix() { return Ports::TopBar() ? ":Sagamap" : ":InGame"; }

void MoreLivesNavBarScreen::UpdateData() {
  const LivesConfig& config = ABManager::_LivesConfig();
  referenceTimerText = _LivesManager->GetCurrentTimeText();
  currentAmountToRefill = config.maxLives - _LivesManager->GetCurrentLives();
  // With 2 of 5 lives and a full price of 100, the amount is 3 and the price 60. Both stay in
  // members for the purchase to use.
  currentRefillCost = LivesRules::RefillCost(config.refillHeartsCost, config.maxLives, currentAmountToRefill);
  if (refillButton.button) {
    // The refill button carries both, and fits its line again.
    Kit::SetLabel(refillButton, "+" + std::to_string(currentAmountToRefill));
    Kit::SetValue(refillButton, std::to_string(currentRefillCost));
  } else {
    if (fullHeartsRefillAmount) fullHeartsRefillAmount->text = "+" + std::to_string(currentAmountToRefill);
    if (fullHeartsCostText) fullHeartsCostText->text = std::to_string(currentRefillCost);
  }
  if (lifeRefillRVBtn) lifeRefillRVBtn->SetActive(config.isAllowLifeRefillByRV);
  const int lives = _LivesManager->GetCurrentLives();
  if (refillTitile) refillTitile->SetActive(lives > 0);
  if (outOfLivesTitile) outOfLivesTitile->SetActive(lives <= 0);
  if (!imagesParent) return;
  for (int i = 0; i < imagesParent->ChildCount(); ++i) {
    if (const Ref<Image> heart = imagesParent->Child(i)->Get<Image>()) {
      // Hearts are matched by child position: with 2 lives, children 0 and 1 are white and the
      // others take the disabled colour. A child without an image is passed over but still takes
      // up a position.
      heart->color = i < lives ? kWhite : disabledColor;
    }
  }
}

void MoreLivesNavBarScreen::OnOpening() {
  UpdateData();
  const std::string level = std::to_string(_LevelManager->Level());
  if (Ports::TopBar()) {
    SendDesignEvent("Life Refill Open:Level " + level + ":Sagamap");
    return;
  }
  SendDesignEvent("Life Refill Open:Level " + level + ":InGame");
  // No top bar counts down here: the lives routine writes straight into the popup.
  _LivesManager->UpdateLivesUI(timerText, {});
  // Read again because the call above made the popup's own timer the kept label. OnFrame then
  // finds both the same and copies nothing.
  referenceTimerText = _LivesManager->GetCurrentTimeText();
}

void MoreLivesNavBarScreen::OnFrame() {
  if (GetState() == Ombrelix::ScreenState::Closed) return;
  // In the main menu the routine writes to another label, so its text is copied on each frame
  // while the popup is not closed.
  if (referenceTimerText && timerText && referenceTimerText != timerText) timerText->text = referenceTimerText->text;
}

void MoreLivesNavBarScreen::OnClickRefillLivesByHardCurrency() {
  // A refill may have landed since the last update, so the amount and price are worked out again
  // before any coins are compared.
  UpdateData();
  const std::string level = std::to_string(_LevelManager->Level());
  // The wallet itself does not refuse, so this comparison is what keeps the balance from going
  // below zero.
  if (_inventoryManager->GetCoins() < currentRefillCost) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowNotEnoughCoinsMessage();
    const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance;
    // With an active navigation bar the shop is one of its tabs; otherwise it is opened as a
    // screen through the frame.
    if (navBar && navBar->node->IsActive()) {
      SendDesignEvent("Shop From Lives Open:Level " + level + ":Sagamap");
      navBar->NavigateToScreen(kShopTab);
    } else {
      SendDesignEvent("Shop From Lives Open:Level " + level + ":InGame");
      OpenShop(_uiFrame, onCloseAction);
    }
    UI_Close();
    return;
  }
  SendDesignEvent("Life Refill Use:Level " + level + ":Coin");
  // Copied because UpdateData overwrites the members. After the lives are granted it would find
  // none missing, and the charge below must still use the price that was agreed.
  const int amount = currentAmountToRefill;
  const int cost = currentRefillCost;
  _LivesManager->AddLives(amount);
  FlyHearts(amount);
  if (const Ref<TrackingEconomyManager> tracking = TrackingEconomyManager::Instance) {
    tracking->TrackEnergy(amount, static_cast<float>(cost) / static_cast<float>(ABManager::_LivesConfig().maxLives),
                          CurrencyUsed::Coin, {}, PlacementType::Energy, {}, {}, 0, 0);
  }
  _inventoryManager->AddCoins(-cost, CurrencyUsed::Coin, {}, PlacementType::ExtraLives, {}, false, {}, 0, 0, true);
  UI_Close();
}

void MoreLivesNavBarScreen::OnClickWatchRVForOneLife() {
  // The reward hangs on the callback alone, so nothing is granted at the moment of the tap.
  WatchRewardedVideo(this, kRewardedVideoPlacement, [this] { DidWatchRV(true); });
}

void MoreLivesNavBarScreen::DidWatchRV(bool success) {
  if (!success) return;
  SendDesignEvent("Life Refill Use:Level " + std::to_string(_LevelManager->Level()) + ":RV");
  _LivesManager->AddLives(1);
  if (const Ref<TrackingEconomyManager> tracking = TrackingEconomyManager::Instance) {
    tracking->TrackEnergy(1, 0, CurrencyUsed::Non, {}, PlacementType::Energy, {}, "RV", 0, 0);
  }
  // Started before the popup closes, since the hearts set off from its timer label.
  FlyHearts(1);
  UI_Close();
}

void MoreLivesNavBarScreen::FlyHearts(int count) {
  const Ref<ITopBar> topBar = Ports::TopBar();
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  // The hearts land on the top bar's lives count, so in a level nothing flies. The lives are
  // granted before this is called, and leaving early costs only the animation.
  if (!topBar || !effects || !timerText) return;
  const Vec2 from = effects->PositionOf(timerText->node);
  effects->DoMovingElementsAnimation(count, from.x, from.y, topBar->LivesCountText()->node, {}, 1,
                                     effects->heartElement, EffectsPanel::kIconsLimit, false, true);
}

void MoreLivesNavBarScreen::OnClickClose() { UI_Close(); }

void MoreLivesNavBarScreen::OnClosing() {
  // Optional: an opener that sets no action leaves it empty, and closing then does nothing more
  // here.
  if (onCloseAction) onCloseAction();
}

}  // namespace popcomb
