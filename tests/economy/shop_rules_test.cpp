// The shop's plain rules: what each pack reads from its remote record, which packs the minimised shop shows, the
// price per coin of value and the panels' texts.
#include "economy/shop_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

// The content lists coins, three booster counts, days of lives, energy and whether ads go. The
// third argument is what the scene gave the pack, used where the config has no say.
TEST(ShopRules, EachPackReadsItsOwnGroupAndEveryPackRemovesAdsByDefault) {
  const ShopOffersConfig config;
  struct Case {
    ShopOfferConfigEnum pack;
    OfferContent expected;
  };
  // Sevens match none of the configured amounts, so a seven in a result shows a field kept from
  // the scene. Ads start as false, so a true must come from the config.
  const OfferContent scene{7, 7, 7, 7, 7, 7, false};
  const Case cases[] = {
      {ShopOfferConfigEnum::REMOVE_ADS_PACK, {1000, 3, 3, 3, 6, 200, true}},
      {ShopOfferConfigEnum::STARTER_PACK, {300, 1, 1, 1, 1, 20, true}},
      {ShopOfferConfigEnum::MASTER_PACK, {1000, 2, 2, 2, 3, 50, true}},
      // More coins than the bigger packs: the live value.
      {ShopOfferConfigEnum::MEGA_PACK, {22000, 4, 4, 3, 6, 100, true}},
      {ShopOfferConfigEnum::LEGENDARY_PACK, {4500, 8, 8, 5, 12, 200, true}},
      {ShopOfferConfigEnum::GIANT_PACK, {7500, 16, 16, 9, 24, 400, true}},
      {ShopOfferConfigEnum::CHAMPIONS_PACK, {15000, 40, 40, 20, 50, 800, true}},
      // A coin pack sets its coins and leaves what the scene gave it otherwise.
      {ShopOfferConfigEnum::COIN_PACK1, {150, 7, 7, 7, 7, 7, true}},
      {ShopOfferConfigEnum::COIN_PACK3, {4000, 7, 7, 7, 7, 7, true}},
      {ShopOfferConfigEnum::MANUAL, {7, 7, 7, 7, 7, 7, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConfigContent(config, c.pack, scene), c.expected) << static_cast<int>(c.pack);
  }

  // With the general switch off a pack falls back on its own flag: the master pack keeps the ads,
  // coin pack 2 removes them because its flag is set, and the remove-ads pack does so regardless.
  ShopOffersConfig own = config;
  own.isAnyPackRemovesAds = false;
  own.COIN_PACK2_ads = true;
  EXPECT_FALSE(ConfigContent(own, ShopOfferConfigEnum::MASTER_PACK, {}).noAds);
  EXPECT_TRUE(ConfigContent(own, ShopOfferConfigEnum::REMOVE_ADS_PACK, {}).noAds);
  EXPECT_TRUE(ConfigContent(own, ShopOfferConfigEnum::COIN_PACK2, {}).noAds);
  // One entry where three kinds are expected: the first kind gets 5, and the missing ones must be
  // 0, not values read from past the end of the list.
  own.CHAMPIONS_PACK_boosters = {5};
  const OfferContent shortList = ConfigContent(own, ShopOfferConfigEnum::CHAMPIONS_PACK, {});
  EXPECT_EQ(shortList.booster1Count, 5);
  EXPECT_EQ(shortList.booster3Count, 0) << "a short booster list gives none of the missing kinds";
}

// The answer has three states. True and false show or hide the pack, while an empty optional means
// the rule has no say, as for the remove-ads pack, the coin packs and manual offers.
TEST(ShopRules, TheMinimisedShopHidesTheBigPacksUntilMoreOffersAndTheFirstTwoOnceAdsAreGone) {
  ShopOffersConfig config;
  using E = ShopOfferConfigEnum;
  struct Case {
    E pack;
    bool isNoAds;
    bool isMore;
    // The expected answer, with nullopt for a pack the rule leaves alone; code that treats it as
    // false would hide packs that should stay as they are.
    std::optional<bool> shown;
  };
  const Case cases[] = {
      {E::STARTER_PACK, false, false, false},      {E::MASTER_PACK, false, false, false},
      {E::MEGA_PACK, false, false, false},         {E::CHAMPIONS_PACK, false, false, false},
      {E::STARTER_PACK, false, true, true},        {E::CHAMPIONS_PACK, false, true, true},
      {E::STARTER_PACK, true, false, true},        {E::MASTER_PACK, true, false, true},
      {E::MEGA_PACK, true, false, false},          {E::REMOVE_ADS_PACK, false, false, std::nullopt},
      {E::COIN_PACK1, false, false, std::nullopt}, {E::MANUAL, false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MinimisedShopVisibility(config, c.pack, c.isNoAds, c.isMore), c.shown)
        << static_cast<int>(c.pack) << " noAds " << c.isNoAds << " more " << c.isMore;
  }
  // The pack's own auto-show flag brings it into the minimised shop although more offers were not
  // asked for.
  config.GIANT_PACK_isAutoShow = true;
  EXPECT_EQ(MinimisedShopVisibility(config, E::GIANT_PACK, false, false), true);
  // With minimising off even the mega pack, hidden in the table above, gets no answer at all.
  config.isShowMinimizedshop = false;
  EXPECT_EQ(MinimisedShopVisibility(config, E::MEGA_PACK, false, false), std::nullopt);
}

// The price is divided by the coins plus each booster count times its coin price. For the master
// pack that is 1000 + 2 x 50 + 2 x 80 + 2 x 50 = 1360. A pack without coins or boosters would
// divide by zero, so it yields 0.
TEST(ShopRules, TheUnitCostSharesThePriceOverCoinsAndBoostersAndIsZeroForAPackOfNeither) {
  // 1000 coins and boosters 2, 2, 2 at 50, 80 and 50 coins.
  const OfferContent master{1000, 2, 2, 2, 3, 50, true};
  EXPECT_FLOAT_EQ(UnitCost(4.99F, master, {50, 80, 50}), 4.99F / 1360);
  // With the second booster at 50 the value drops to 1000 + 3 x 100 = 1300, which shows that the
  // prices come from the list passed in.
  EXPECT_FLOAT_EQ(UnitCost(4.99F, master, {50, 50, 50}), 4.99F / 1300);
  // Only the coins are given; the omitted booster counts add nothing to the 150.
  EXPECT_FLOAT_EQ(UnitCost(0.99F, {150}, {50, 80, 50}), 0.99F / 150);
  // Days of lives and energy alone have no coin value to share the price over.
  EXPECT_EQ(UnitCost(4.99F, {0, 0, 0, 0, 3, 50, true}, {50, 80, 50}), 0);
}

TEST(ShopRules, TextsGroupDigitsAndCallOneDayTwentyFourHours) {
  EXPECT_EQ(GroupedNumber(0), "0");
  EXPECT_EQ(GroupedNumber(150), "150");
  EXPECT_EQ(GroupedNumber(1000), "1,000");
  EXPECT_EQ(GroupedNumber(22000), "22,000");
  EXPECT_EQ(GroupedNumber(1234567), "1,234,567");
  // The sign takes no part in the grouping: the digits are split from the right and the minus
  // stays in front.
  EXPECT_EQ(GroupedNumber(-4500), "-4,500");
  EXPECT_EQ(HeartsDaysText(1), "24 Hours");
  EXPECT_EQ(HeartsDaysText(3), "3 Days");
}

// Looking each product up by its own id and comparing the config also catches two products sharing
// an id with different configs, since the lookup would return the same one for both.
TEST(ShopRules, TheShopSellsTenProductsAndFindsEachByItsId) {
  ASSERT_EQ(ShopProducts().size(), 10U);
  for (const ShopProduct& product : ShopProducts()) {
    const ShopProduct* found = FindShopProduct(product.id);
    // Fatal, because the next line dereferences the result.
    ASSERT_NE(found, nullptr) << product.id;
    EXPECT_EQ(found->config, product.config);
  }
  EXPECT_EQ(FindShopProduct(kRemoveAdsItemId), nullptr) << "the extra remove-ads item only shows its price";
  EXPECT_EQ(FindShopProduct("piggy_bank"), nullptr);
}

}  // namespace
}  // namespace popcomb
