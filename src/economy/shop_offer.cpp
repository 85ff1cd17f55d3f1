/*
 * Fills a pack's amounts from the remote config, shows them on its panels, and hands them over
 * once the pack is bought. A refresh runs the config step first and the panels second, because the
 * panels read the amounts just stored. On a purchase the content is granted first through
 * GrantOfferContent, a free function that needs no offer on screen; hiding, fly-ins, the shop
 * refresh and the sound follow. The energy switch and the no-ads state are read anew at each step.
 */
#include "economy/shop_offer.h"

#include <array>
#include <cmath>

#include "economy/boosters_manager.h"
#include "economy/effects_panel.h"
#include "economy/energy_manager.h"
#include "economy/energy_rules.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "economy/shop_nav_bar_screen.h"
#include "engine/clock/clock.h"
#include "framework/ui/nav_bar.h"
#include "ports/home_screen.h"
#include "ports/top_bar.h"
#include "services/audio/audio_custom_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/tracking/tracking_economy_manager.h"

namespace popcomb {
namespace {

// The position here is the booster's index everywhere below: CountOf, the costs array and the
// images array use the same order, so a reordering has to be made in all of them.
constexpr std::array<InGameBooster, 3> kPackBoosters = {InGameBooster::booster1, InGameBooster::booster2,
                                                        InGameBooster::booster3};
constexpr int kHoursPerDay = 24;

// `kind` is an index into kPackBoosters, 0 to 2; it is not range-checked.
int CountOf(const OfferContent& content, size_t kind) {
  const std::array<int, 3> counts = {content.booster1Count, content.booster2Count, content.booster3Count};
  return counts[kind];
}

// Chooses between infinite lives and energy. Grant, panels and fly-ins all ask this, so that what
// is shown matches what is given.
bool IsEnergyOn() { return ABManager::EnergyConfig().EnergySystemEnabled; }

void SetShown(Ref<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

void SetText(Ref<Label> label, const std::string& text) {
  if (label) label->text = text;
}

// The shop's own coin label is shown only when it opens over a level or a popup.
Ref<ShopNavBarScreen> OverlayShop(const Ref<Ombrelix::UIFrame>& frame) {
  if (!frame) return {};
  const Ref<ShopNavBarScreen> shop = frame->FindScreen<ShopNavBarScreen>();
  return shop && shop->IsOverlay() ? shop : Ref<ShopNavBarScreen>();
}

}  // namespace

void GrantOfferContent(const OfferContent& content, const std::string& productId, const OfferGrantServices& services,
                       Ref<Node> energyFrom) {
  // Skipped when ads are already off, so a second pack with the flag does not grant it again.
  if (content.noAds && !Orvane::IsNoAdsActive()) Orvane::GrantNoAds();
  const float price = TrackingEconomyManager::GetProductPrice(productId);
  const std::string priceText = TrackingEconomyManager::GetproductIAPLocalCurrency(productId);
  std::array<int, 3> costs{};
  for (size_t k = 0; k < kPackBoosters.size(); ++k) {
    const BoosterItemSOS* item = services.boosters ? services.boosters->GetBooster(kPackBoosters[k]) : nullptr;
    // A booster without an item, or a grant without the booster service, is valued at the default
    // cost, so the unit cost can still be worked out.
    costs[k] = item ? item->GetCost() : BoosterItemSOS::kDefaultCost;
  }
  // The price is spread over coins and boosters by their coin value. At 4.99 for 1000 coins and
  // two boosters of cost 80, the value is 1160 and a coin costs about 0.0043, so those two
  // boosters are reported as about 0.69.
  const float unitCost = UnitCost(price, content, costs);
  if (services.boosters) {
    for (size_t k = 0; k < kPackBoosters.size(); ++k) {
      const int count = CountOf(content, k);
      services.boosters->EditBoosterCount(kPackBoosters[k], count,
                                          unitCost * static_cast<float>(count) * static_cast<float>(costs[k]),
                                          CurrencyUsed::iap, priceText, PlacementType::Shop, {}, false, {});
    }
  }
  // A pack may carry both days and energy, but only the one matching the energy switch is given.
  // Days become hours here: 2 days are passed as 48.
  if (content.heartsDaysCount > 0 && !IsEnergyOn() && services.lives) {
    services.lives->SetTemporaryInfiniteLives(content.heartsDaysCount * kHoursPerDay);
  }
  if (content.energyCount > 0 && IsEnergyOn()) {
    if (const Ref<EnergyManager> energy = EnergyManager::Instance) {
      energy->AddEnergy(content.energyCount, true, static_cast<bool>(energyFrom), energyFrom);
    } else if (services.gameData) {
      // Bought in an earlier run and granted before this run's energy starts: the same sum on the saved count.
      const EnergyConfig& config = ABManager::EnergyConfig();
      EnergyData data = services.gameData->_EnergyData;
      // A negative saved count goes through FirstRunFill before the sum, so the bought energy is
      // not added to the negative number.
      if (data.currentEnergyCount < 0) data = EnergyRules::FirstRunFill(data, config.maxEnergy, Clock::Now());
      data.currentEnergyCount = EnergyRules::Add(data.currentEnergyCount, content.energyCount, config.maxEnergy, true);
      services.gameData->SaveEnergyData(data);
    }
  }
  if (services.inventory) {
    // The coins carry the price of one coin, whereas each booster call above carries the price of
    // its whole count.
    services.inventory->AddCoins(content.goldCount, CurrencyUsed::iap, priceText, PlacementType::Shop, {}, false, {},
                                 unitCost, 0, false);
  }
}

void ShopOffer::InjectFields(Ombrelix::Injector& in) {
  in(_boosterManager);
  in(_inventoryManager);
  in(_uiFrame);
  in(_GameData);
  in(_LivesManager);
}

void ShopOffer::OnFirstFrame() { Initialize(); }

void ShopOffer::Initialize() {
  LoadConfigData();
  LoadOfferData();
}

// Without isByButton the showMoreOffers argument is ignored and the last applied state stays, so a
// refresh that no button caused does not fold or unfold the shop.
void ShopOffer::RefreshLoadedData(bool isByButton, bool showMoreOffers) {
  if (isByButton) isShowMoreOffers = showMoreOffers;
  LoadConfigData();
  LoadOfferData();
}

OfferContent ShopOffer::Content() const {
  // Positional: the order must follow the fields of OfferContent. Two swapped counts would still
  // compile.
  return {goldCount, booster1Count, booster2Count, booster3Count, heartsDaysCount, energyCount, noAds};
}

void ShopOffer::SetContent(const OfferContent& content) {
  goldCount = content.goldCount;
  booster1Count = content.booster1Count;
  booster2Count = content.booster2Count;
  booster3Count = content.booster3Count;
  heartsDaysCount = content.heartsDaysCount;
  energyCount = content.energyCount;
  noAds = content.noAds;
}

void ShopOffer::LoadConfigData() {
  const ShopOffersConfig& config = ABManager::ShopOffersConfig();
  // The current amounts go in as the base, so whatever the remote record does not cover for this
  // pack keeps its value. The result overwrites the same fields and is the base of the next load.
  SetContent(ConfigContent(config, myConfigEnum, Content()));
  const std::optional<bool> shown =
      MinimisedShopVisibility(config, myConfigEnum, Orvane::IsNoAdsActive(), isShowMoreOffers);
  // An empty answer means the rule does not apply to this pack, and the node's active state is
  // left alone.
  if (!shown) return;
  if (*shown) {
    node->SetActive(true);
  } else {
    HideOffer();
  }
}

void ShopOffer::LoadOfferData() {
  if (!isShowUIData) return;
  const ShopOffersConfig& config = ABManager::ShopOffersConfig();
  const bool isRemoveAdsPack = myConfigEnum == ShopOfferConfigEnum::REMOVE_ADS_PACK;
  SetShown(goldPanal, goldCount > 0);
  SetText(goldCountText, GroupedNumber(goldCount));
  if (offerType == OfferType::Package) {
    SetShown(booster1Panal, booster1Count > 0);
    SetShown(booster2Panal, booster2Count > 0);
    // The boosters' panels vanish at a count of 0, but the lives and energy panels below follow
    // the energy switch alone, whatever the count.
    SetShown(booster3Panal, booster3Count > 0);
    // With any pack removing ads the shop-wide panel says so, and only the remove-ads pack wears the badge.
    SetShown(noAdsPanal, noAds && (!config.isAnyPackRemovesAds || isRemoveAdsPack));
    SetText(booster1CountText, "x" + std::to_string(booster1Count));
    SetText(booster2CountText, "x" + std::to_string(booster2Count));
    SetText(booster3CountText, "x" + std::to_string(booster3Count));
    SetText(heartsDaysText, HeartsDaysText(heartsDaysCount));
    SetText(energyCountText, "x" + std::to_string(energyCount));
    SetShown(heartsPanel, !IsEnergyOn());
    SetShown(energyPanel, IsEnergyOn());
    if (energyImage && EnergyManager::Instance) energyImage->sprite = EnergyManager::Instance->energyImage;
    const std::array<Ref<Image>, 3> images = {booster1Image, booster2Image, booster3Image};
    for (size_t k = 0; k < images.size(); ++k) {
      if (!images[k] || !_boosterManager) continue;
      const std::string icon = _boosterManager->GetBoosterIcon(kPackBoosters[k]);
      // With an empty icon name the image keeps the sprite it has.
      if (!icon.empty()) images[k]->sprite = Sprite(icon);
    }
    SetText(offerTitleText, Localized(offerTitle));
  }
  // Must stay after the panels are filled, since it overrides the badge set above. Once ads are
  // off the remove-ads pack has nothing left to sell and goes away; other packs lose only the
  // badge.
  if (noAds && Orvane::IsNoAdsActive()) {
    if (isRemoveAdsPack) {
      HideOffer();
    } else {
      SetShown(noAdsPanal, false);
    }
  }
}

bool ShopOffer::GiveOfferContent(const std::string& productId, Ref<Node> source) {
  // Read before the grant, which may switch no-ads on; afterwards a first-time removal could not
  // be told from an old one.
  const bool wasNoAds = Orvane::IsNoAdsActive();
  const OfferContent content = Content();
  GrantOfferContent(content, productId, {_boosterManager, _inventoryManager, _LivesManager, _GameData},
                    source ? source : node);
  if (content.noAds && !wasNoAds) {
    if (myConfigEnum == ShopOfferConfigEnum::REMOVE_ADS_PACK) {
      HideOffer();
    } else {
      SetShown(noAdsPanal, false);
    }
  }
  FlyContent(content, source);
  if (_uiFrame) {
    if (const Ref<ShopNavBarScreen> shop = _uiFrame->FindScreen<ShopNavBarScreen>()) {
      // Comes after the grant because pack visibility and badges depend on the no-ads state. The
      // first false marks it as not caused by a button.
      shop->RefreshShopOffersData(false, false);
    }
  }
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayBuyWithMoney();
  return true;
}

// Every fly-in is looks only: the content is granted before, and a fly-in whose target is not on screen (a level
// has no nav bar and no top bar) is skipped.
void ShopOffer::FlyContent(const OfferContent& content, Ref<Node> source) {
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  if (!effects) return;
  const Vec2 from = effects->PositionOf(source ? source : node);
  const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance;
  // An inactive nav bar counts as none, which leaves the boosters without a target and skips their
  // flight.
  const Ref<Node> navBarNode = navBar && navBar->node->IsActive() ? navBar->node : Ref<Node>();
  for (size_t k = 0; k < kPackBoosters.size(); ++k) {
    const int count = CountOf(content, k);
    if (count <= 0 || !navBarNode || !_boosterManager) continue;
    const std::string icon = _boosterManager->GetBoosterIcon(kPackBoosters[k]);
    if (!icon.empty()) effects->ChangeElementsSprite(Sprite(icon));
    effects->DoMovingElementsAnimation(count, from.x, from.y, navBarNode, {}, 1, {}, EffectsPanel::kIconsLimit, false,
                                       true);
  }
  const Ref<ITopBar> topBar = Ports::TopBar();
  if (content.heartsDaysCount > 0 && !IsEnergyOn() && topBar) {
    // Hearts start from the pack itself, while boosters and coins start from `source` when there
    // is one.
    const Vec2 offer = effects->PositionOf(node);
    effects->DoHeartAnimation(1, offer.x, offer.y, topBar->LivesCountText()->node, {});
    topBar->UpdateLivesUI();
  }
  // Only a share of the coins is flown, rounded down; when that gives 0 there is no coin flight.
  // The granted sum is not affected.
  const int coins = static_cast<int>(std::floor(static_cast<float>(content.goldCount) * ShopNavBarScreen::kCoinsShare));
  if (coins <= 0) return;
  Ref<Node> target;
  Ref<Label> label;
  // The target is tried in order: the nav bar when a source is given and actual targets are off,
  // then the overlay shop's own coin icon, then the top bar. On the nav bar route the label stays
  // empty, as there is no coin counter to go with it.
  if (source && !isAnimateCoinsToActualTargets) {
    target = navBarNode;
  } else if (const Ref<ShopNavBarScreen> shop = OverlayShop(_uiFrame)) {
    target = shop->coinIconTransform;
    label = shop->coinsInGame;
  } else if (topBar) {
    target = topBar->CoinsIcon();
    label = topBar->CoinsCountText();
  }
  if (!target) return;
  effects->DoCoinsAnimation(coins, from.x, from.y, target, label, ShopNavBarScreen::kCoinsStep);
}

void ShopOffer::HideOffer() {
  if (!isShowUIData) return;
  node->SetActive(false);
  const Ref<ShopNavBarScreen> overlay = OverlayShop(_uiFrame);
  // The minimised shop also hides packs through here while ads still run, so the home screen's
  // button goes only if no-ads is active, and not when the shop lies over a level or popup.
  if (!overlay && Orvane::IsNoAdsActive()) {
    if (const Ref<IHomeScreen> home = Ports::HomeScreen()) home->HideRemoveAdsButton();
  }
}

}  // namespace popcomb
