/*
 * Works out what a pack holds, whether it shows, what a unit of its value costs and how its
 * numbers read, from the arguments alone apart from localized texts. FieldsOf maps a pack to its
 * group of remote fields, and both ConfigContent and MinimisedShopVisibility go through it, so a
 * new pack needs a case there as well as a row in the product table. Coin packs and MANUAL have no
 * such group and are handled apart.
 */
#include "economy/shop_rules.h"
#include "services/localization/localization.h"

#include <cstdlib>

namespace popcomb {
namespace {

// One pack's remote fields in a common shape. `boosters` points into the config passed to
// FieldsOf, so it must not outlive that config; null means the pack has no group of its own.
struct PackFields {
  const std::vector<int>* boosters;
  int coins;
  bool ads;
  int infiniteLives;
  int energy;
  bool isAutoShow;
};

PackFields FieldsOf(const ShopOffersConfig& c, ShopOfferConfigEnum pack) {
  switch (pack) {
    case ShopOfferConfigEnum::REMOVE_ADS_PACK:
      // There is no auto-show field for this pack; the false is never consulted, because
      // MinimisedShopVisibility returns before it looks.
      return {&c.REMOVE_ADS_PACK_boosters,     c.REMOVE_ADS_PACK_coins,  c.REMOVE_ADS_PACK_ads,
              c.REMOVE_ADS_PACK_infiniteLives, c.REMOVE_ADS_PACK_Energy, false};
    case ShopOfferConfigEnum::STARTER_PACK:
      return {&c.STARTER_PACK_boosters,     c.STARTER_PACK_coins,  c.STARTER_PACK_ads,
              c.STARTER_PACK_infiniteLives, c.STARTER_PACK_Energy, c.STARTER_PACK_isAutoShow};
    case ShopOfferConfigEnum::MASTER_PACK:
      return {&c.MASTER_PACK_boosters,     c.MASTER_PACK_coins,  c.MASTER_PACK_ads,
              c.MASTER_PACK_infiniteLives, c.MASTER_PACK_Energy, c.MASTER_PACK_isAutoShow};
    case ShopOfferConfigEnum::MEGA_PACK:
      return {&c.MEGA_PACK_boosters,     c.MEGA_PACK_coins,  c.MEGA_PACK_ads,
              c.MEGA_PACK_infiniteLives, c.MEGA_PACK_Energy, c.MEGA_PACK_isAutoShow};
    case ShopOfferConfigEnum::LEGENDARY_PACK:
      return {&c.LEGENDARY_PACK_boosters,     c.LEGENDARY_PACK_coins,  c.LEGENDARY_PACK_ads,
              c.LEGENDARY_PACK_infiniteLives, c.LEGENDARY_PACK_Energy, c.LEGENDARY_PACK_isAutoShow};
    case ShopOfferConfigEnum::GIANT_PACK:
      return {&c.GIANT_PACK_boosters,     c.GIANT_PACK_coins,  c.GIANT_PACK_ads,
              c.GIANT_PACK_infiniteLives, c.GIANT_PACK_Energy, c.GIANT_PACK_isAutoShow};
    case ShopOfferConfigEnum::CHAMPIONS_PACK:
      return {&c.CHAMPIONS_PACK_boosters, c.CHAMPIONS_PACK_coins,  c.CHAMPIONS_PACK_ads,
              c.CHAMPIONS_infiniteLives,  c.CHAMPIONS_PACK_Energy, c.CHAMPIONS_PACK_isAutoShow};
    default: return {nullptr, 0, false, 0, 0, false};
  }
}

// A remote list shorter than three is allowed: {5} gives 5, 0 and 0. Entries past the third are
// not read.
int BoosterAt(const std::vector<int>& boosters, size_t kind) { return kind < boosters.size() ? boosters[kind] : 0; }

bool IsCoinPack(ShopOfferConfigEnum pack) {
  return pack == ShopOfferConfigEnum::COIN_PACK1 || pack == ShopOfferConfigEnum::COIN_PACK2 ||
         pack == ShopOfferConfigEnum::COIN_PACK3;
}

}  // namespace

OfferContent ConfigContent(const ShopOffersConfig& config, ShopOfferConfigEnum pack, OfferContent sceneSet) {
  OfferContent content = sceneSet;
  const PackFields fields = FieldsOf(config, pack);
  // A pack with a group replaces every amount, zeros included, so nothing of `sceneSet` survives.
  // Coin packs below touch just two fields.
  if (fields.boosters) {
    content.booster1Count = BoosterAt(*fields.boosters, 0);
    content.booster2Count = BoosterAt(*fields.boosters, 1);
    content.booster3Count = BoosterAt(*fields.boosters, 2);
    content.goldCount = fields.coins;
    content.noAds = fields.ads;
    content.heartsDaysCount = fields.infiniteLives;
    content.energyCount = fields.energy;
  } else if (pack == ShopOfferConfigEnum::COIN_PACK1) {
    content.goldCount = config.COIN_PACK1;
    content.noAds = config.COIN_PACK1_ads;
  } else if (pack == ShopOfferConfigEnum::COIN_PACK2) {
    content.goldCount = config.COIN_PACK2;
    content.noAds = config.COIN_PACK2_ads;
  } else if (pack == ShopOfferConfigEnum::COIN_PACK3) {
    content.goldCount = config.COIN_PACK3;
    content.noAds = config.COIN_PACK3_ads;
  }
  // Last on purpose: it overrides the pack's own flag, and it reaches MANUAL packs too.
  if (config.isAnyPackRemovesAds) content.noAds = true;
  return content;
}

std::optional<bool> MinimisedShopVisibility(const ShopOffersConfig& config, ShopOfferConfigEnum pack,
                                            bool isNoAdsActive, bool isShowMoreOffers) {
  if (!config.isShowMinimizedshop) return std::nullopt;
  if (pack == ShopOfferConfigEnum::REMOVE_ADS_PACK || pack == ShopOfferConfigEnum::MANUAL || IsCoinPack(pack)) {
    return std::nullopt;
  }
  const bool isAutoShow = FieldsOf(config, pack).isAutoShow;
  // Starter and Master also appear once ads are off. With no auto-show, no-ads active and more
  // offers closed, Starter gives true while Mega gives false.
  if (pack == ShopOfferConfigEnum::STARTER_PACK || pack == ShopOfferConfigEnum::MASTER_PACK) {
    return isAutoShow || isNoAdsActive || isShowMoreOffers;
  }
  return isAutoShow || isShowMoreOffers;
}

// With 1000 coins, two of booster 1 and one of booster 2 at costs {80, 128, 80}, the value is 1000
// + 160 + 128 = 1288, and a price of 4.99 gives about 0.0039. Lives, energy and no-ads add nothing
// to the value.
float UnitCost(float price, const OfferContent& content, const std::array<int, 3>& boosterCosts) {
  const float value = static_cast<float>(content.goldCount) +
                      static_cast<float>(content.booster1Count) * static_cast<float>(boosterCosts[0]) +
                      static_cast<float>(content.booster2Count) * static_cast<float>(boosterCosts[1]) +
                      static_cast<float>(content.booster3Count) * static_cast<float>(boosterCosts[2]);
  // Guards the division for a pack of, say, lives and no-ads only.
  if (value == 0) return 0;
  return price / value;
}

std::string GroupedNumber(int value) {
  // Widened before abs, because the lowest int has no positive counterpart in int.
  const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
  std::string grouped = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in when the digits still to come are a multiple of three: 1234567 gets one
    // before the 2 (six left) and one before the 5 (three left), giving 1,234,567. The i > 0 test
    // keeps 123 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string HeartsDaysText(int days) {
  // Only exactly 1 takes the hours text; 0 reads as "0 Days" in the English pattern.
  return days == 1 ? Localized("24 Hours") : WithValue(Localized("{0} Days"), std::to_string(days));
}

const std::vector<ShopProduct>& ShopProducts() {
  // Built on the first call and kept for the whole program, so pointers from FindShopProduct stay
  // valid. The ids are views of string literals and own nothing.
  static const std::vector<ShopProduct> products = {
      {kRemoveAdsPackId, ShopOfferConfigEnum::REMOVE_ADS_PACK, true, "No Ads Pack", "shop/pack_no_ads"},
      {"coin_pack1", ShopOfferConfigEnum::COIN_PACK1, false, "Pile of Coins", "shop/coins_pile"},
      {"coin_pack2", ShopOfferConfigEnum::COIN_PACK2, false, "Bag of Coins", "shop/coins_bag"},
      {"coin_pack3", ShopOfferConfigEnum::COIN_PACK3, false, "Chest of Coins", "shop/coins_chest"},
      {"starter_pack", ShopOfferConfigEnum::STARTER_PACK, true, "Starter Pack", "shop/pack_starter"},
      {"master_pack", ShopOfferConfigEnum::MASTER_PACK, true, "Master Pack", "shop/pack_master"},
      {"mega_pack", ShopOfferConfigEnum::MEGA_PACK, true, "Mega Pack", "shop/pack_mega"},
      {"legendary_pack", ShopOfferConfigEnum::LEGENDARY_PACK, true, "Legendary Pack", "shop/pack_legendary"},
      {"giant_pack", ShopOfferConfigEnum::GIANT_PACK, true, "Giant Pack", "shop/pack_giant"},
      {"champions_pack", ShopOfferConfigEnum::CHAMPIONS_PACK, true, "Champions Pack", "shop/pack_champions"},
  };
  return products;
}

const ShopProduct* FindShopProduct(std::string_view productId) {
  for (const ShopProduct& product : ShopProducts()) {
    // The whole id must match: kRemoveAdsItemId is not in the table and gives null, although it is
    // the beginning of kRemoveAdsPackId.
    if (product.id == productId) return &product;
  }
  return nullptr;
}

}  // namespace popcomb
