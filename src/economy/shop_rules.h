// The shop's plain rules: which remote fields a pack reads, whether a pack shows in the minimised shop, the price
// per coin of value that analytics carry, and the texts of a pack's panels. No scene objects.
//
//   const OfferContent content = ConfigContent(ABManager::ShopOffersConfig(), ShopOfferConfigEnum::MASTER_PACK, {});
//   const float u = UnitCost(4.99F, content, {80, 128, 80});
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/remote/economy_configs.h"

namespace popcomb {

// Which group of remote fields a pack reads. MANUAL keeps the amounts its view set.
enum class ShopOfferConfigEnum {
  REMOVE_ADS_PACK = 0,
  STARTER_PACK = 1,
  MASTER_PACK = 2,
  MEGA_PACK = 3,
  LEGENDARY_PACK = 4,
  GIANT_PACK = 5,
  CHAMPIONS_PACK = 6,
  COIN_PACK1 = 7,
  COIN_PACK2 = 8,
  COIN_PACK3 = 9,
  MANUAL = 10,
};

// What one pack gives.
struct OfferContent {
  int goldCount = 0;
  int booster1Count = 0;
  int booster2Count = 0;
  int booster3Count = 0;
  // Days of infinite lives.
  int heartsDaysCount = 0;
  int energyCount = 0;
  bool noAds = false;

  bool operator==(const OfferContent&) const = default;
};

// The amounts a pack reads from the remote record, laid over what the scene set: a pack of the table takes every
// amount, a coin pack only its coins and ads flag, MANUAL nothing. With isAnyPackRemovesAds every pack removes ads.
OfferContent ConfigContent(const ShopOffersConfig& config, ShopOfferConfigEnum pack, OfferContent sceneSet);

// Whether the pack shows in the minimised shop; empty when it keeps its visibility (the shop is not minimised, or
// the pack is the remove-ads pack, a coin pack or a manual one).
std::optional<bool> MinimisedShopVisibility(const ShopOffersConfig& config, ShopOfferConfigEnum pack,
                                            bool isNoAdsActive, bool isShowMoreOffers);

// Price per coin of value: the pack's price over its coins plus its boosters at their coin prices. A pack that
// gives neither coins nor boosters has no such price, and reports 0.
float UnitCost(float price, const OfferContent& content, const std::array<int, 3>& boosterCosts);

// "1,000": digits grouped by threes, no decimals.
std::string GroupedNumber(int value);
// "24 Hours" for one day, else "N Days".
std::string HeartsDaysText(int days);

// The products the shop sells, in display order, with the remote group each reads. The view builds one pack per
// entry; a purchase that comes back after the game was closed is granted by this table.
struct ShopProduct {
  std::string_view id;
  ShopOfferConfigEnum config;
  // A pack shows coins, boosters, lives and the no-ads badge; a coin pack shows its coins alone.
  bool isPackage;
  std::string_view title;
  // The picture under content/art.
  std::string_view picture;
};
const std::vector<ShopProduct>& ShopProducts();
// The shop's product of that id, or null.
const ShopProduct* FindShopProduct(std::string_view productId);

// The remove-ads pack, which the remove-ads popup and the banner button sell too.
inline constexpr std::string_view kRemoveAdsPackId = "remove_ads_pack";
// The extra remove-ads item: only its price is shown, on the shop's "any purchase removes ads" panel.
inline constexpr std::string_view kRemoveAdsItemId = "remove_ads";

}  // namespace popcomb
