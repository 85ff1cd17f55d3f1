/*
 * Shows which top-ups are left today and carries them out. Each opening refreshes the labels, the
 * stored coin price and the usable state of the controls from the manager and the remote config. A
 * coin purchase is completed within the click, while a video grants its energy from a callback;
 * both use up an attempt, add energy even past the maximum, report it and close the popup. Too few
 * coins, or the shop button, lead to the shop instead.
 */
#include "economy/energy_popup.h"

#include <string>

#include "economy/effects_panel.h"
#include "economy/energy_manager.h"
#include "economy/energy_rules.h"
#include "economy/inventory_manager.h"
#include "economy/shop_nav_bar_screen.h"
#include "ports/top_bar.h"
#include "services/audio/audio_custom_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/sdk/rewarded_video.h"
#include "services/tracking/tracking_economy_manager.h"

namespace popcomb {
namespace {

constexpr float kDesignEventValue = 1;
constexpr int kShopTab = 0;
constexpr const char* kRewardedVideoPlacement = "RVForEnergyRefill";

void SendDesignEvent(const std::string& name) { Orvane::TrackDesignEvent(name, kDesignEventValue); }

void SetUsable(const std::vector<Ref<Selectable>>& parts, bool isUsable) {
  for (const Ref<Selectable>& part : parts) {
    if (part) part->SetInteractable(isUsable);
  }
}

}  // namespace

void MoreEnergyNavBarScreen::InjectFields(Ombrelix::Injector& in) {
  in(_LevelManager);
  in(_uiFrame);
  in(_inventoryManager);
}

void MoreEnergyNavBarScreen::OnWake() { Instance = this; }

void MoreEnergyNavBarScreen::OnScreenInit(Ref<Ombrelix::UIFrame> /*frame*/, Ref<Ombrelix::NavButton> button) {
  _button = button;
}

void MoreEnergyNavBarScreen::OnCreated() {
  if (coinsButton) coinsButton->onClick.Add(this, [this] { OnClickRefillEnergyByHardCurrency(); });
  if (rvButton) rvButton->onClick.Add(this, [this] { OnClickWatchRVForEnergyRefill(); });
  if (shopButton) shopButton->onClick.Add(this, [this] { OnClickOpenShop(); });
  if (closeButton) closeButton->onClick.Add(this, [this] { OnClickClose(); });
}

std::string MoreEnergyNavBarScreen::PlaceSuffix() { return Ports::TopBar() ? ":Sagamap" : ":InGame"; }

void MoreEnergyNavBarScreen::UpdateData() {
  const Ref<EnergyManager> energy = EnergyManager::Instance;
  if (!energy) return;
  const EnergyConfig& config = ABManager::EnergyConfig();
  // The reset comes before the counts are read, so a popup opened on a new day shows the full
  // allowance and the first price again.
  energy->UpdateEnrgyRefillDailyAttempts();
  const int coinsLeft = energy->GetRemainingAttemptsToRefillByCoins();
  const int videosLeft = energy->GetRemainingAttemptsToRefillByRV();
  // This stored price is what the click later charges, so the cost stays the one shown even if the
  // config changes while the popup is open.
  currentRefillCost = EnergyRules::NextCoinRefillCost(config.energyToAddByCoinsDailyRefillCosts, coinsLeft);
  if (energyByCoinsRefillCountText) {
    energyByCoinsRefillCountText->text = "x" + std::to_string(config.energyToAddByCoinsDailyRefill);
  }
  if (energyByCoinsRefillPriceText) energyByCoinsRefillPriceText->text = "x" + std::to_string(currentRefillCost);
  if (energyByCoinsRefillRemainingAttempts) {
    energyByCoinsRefillRemainingAttempts->text =
        WithValue(Localized("Remaining attempts: {0}"), std::to_string(coinsLeft));
  }
  SetUsable(energyByCoinsRefillStateImages, coinsLeft > 0);
  if (energyByRVRefillCountText) {
    energyByRVRefillCountText->text = "x" + std::to_string(config.energyToAddByRVDailyRefill);
  }
  if (energyByRVRefillRemainingAttempts) {
    energyByRVRefillRemainingAttempts->text =
        WithValue(Localized("Remaining attempts: {0}"), std::to_string(videosLeft));
  }
  SetUsable(energyByRVRefillStateImages, videosLeft > 0);
  // Both kinds must be used up: with no coin top-ups but one video left, the shop node stays
  // hidden.
  if (openShopButton) openShopButton->SetActive(coinsLeft == 0 && videosLeft == 0);
}

void MoreEnergyNavBarScreen::OnOpening() {
  if (const Ref<EnergyManager> energy = EnergyManager::Instance) {
    for (const Ref<Image>& icon : energyIcons) {
      if (icon) icon->sprite = energy->energyImage;
    }
  }
  UpdateData();
  SendDesignEvent("Energy Refill Open:Level " + std::to_string(_LevelManager->Level()) + PlaceSuffix());
}

void MoreEnergyNavBarScreen::OnClickRefillEnergyByHardCurrency() {
  const Ref<EnergyManager> energy = EnergyManager::Instance;
  // The count is checked here because the price cannot tell: with no top-ups left it still holds
  // the last entry of the price list.
  if (!energy || energy->GetRemainingAttemptsToRefillByCoins() <= 0) return;
  const int cost = currentRefillCost;
  // This test stands before UseRefillAttemptByCoins, so a player short of coins loses no attempt.
  if (_inventoryManager->GetCoins() < cost) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowNotEnoughCoinsMessage();
    ToTheShop();
    UI_Close();
    return;
  }
  SendDesignEvent("Energy Refill Use:Level " + std::to_string(_LevelManager->Level()) + ":Coin");
  const int amount = ABManager::EnergyConfig().energyToAddByCoinsDailyRefill;
  energy->UseRefillAttemptByCoins();
  // Overflow is allowed, so a player gets all that was paid for: 40 points on 28 of 30 give 68.
  energy->AddEnergy(amount, true, true, coinsBtn);
  if (const Ref<TrackingEconomyManager> tracking = TrackingEconomyManager::Instance) {
    tracking->TrackEnergy(amount, static_cast<float>(cost), CurrencyUsed::Coin, {}, PlacementType::Energy, {}, {}, 0,
                          0);
  }
  // The price goes in negative, so the coins are taken away; TrackEnergy above gets the same price
  // as a positive number.
  _inventoryManager->AddCoins(-cost, CurrencyUsed::Coin, {}, PlacementType::Energy, {}, false, {}, 0, 0, true);
  UI_Close();
}

void MoreEnergyNavBarScreen::OnClickWatchRVForEnergyRefill() {
  const Ref<EnergyManager> energy = EnergyManager::Instance;
  if (!energy || energy->GetRemainingAttemptsToRefillByRV() <= 0) return;
  // No attempt is used and no energy granted by the click itself; both wait for the callback,
  // which always passes true.
  WatchRewardedVideo(this, kRewardedVideoPlacement, [this] { RVForEnergyRefillEnd(true); });
}

void MoreEnergyNavBarScreen::RVForEnergyRefillEnd(bool success) {
  // The callback can run long after the click, so the manager is looked up anew instead of being
  // carried over from there.
  const Ref<EnergyManager> energy = EnergyManager::Instance;
  if (!success || !energy) return;
  SendDesignEvent("Energy Refill Use:Level " + std::to_string(_LevelManager->Level()) + ":RV");
  const int amount = ABManager::EnergyConfig().energyToAddByRVDailyRefill;
  energy->UseRefillAttemptByRV();
  energy->AddEnergy(amount, true, true, rvBtn);
  if (const Ref<TrackingEconomyManager> tracking = TrackingEconomyManager::Instance) {
    tracking->TrackEnergy(amount, 0, CurrencyUsed::Non, {}, PlacementType::Energy, {}, "RV", 0, 0);
  }
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayBuyWithMoney();
  UI_Close();
}

void MoreEnergyNavBarScreen::ToTheShop() {
  const std::string level = std::to_string(_LevelManager->Level());
  const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance;
  // With an active nav bar the shop is one of its tabs; otherwise it is opened over the level and
  // is handed the popup's close action.
  if (navBar && navBar->node->IsActive()) {
    SendDesignEvent("Shop From Energy Open:Level " + level + ":Sagamap");
    navBar->NavigateToScreen(kShopTab);
    return;
  }
  SendDesignEvent("Shop From Energy Open:Level " + level + ":InGame");
  OpenShop(_uiFrame, onCloseAction);
}

void MoreEnergyNavBarScreen::OnClickOpenShop() {
  ToTheShop();
  UI_Close();
}

void MoreEnergyNavBarScreen::OnClickClose() { UI_Close(); }

void MoreEnergyNavBarScreen::OnClosing() {
  // Calling an empty std::function throws, so an unset action has to be passed over.
  if (onCloseAction) onCloseAction();
}

}  // namespace popcomb
