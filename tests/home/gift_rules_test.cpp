// What one gift box holds and shows: the draw from the remote lists, the cards a level can see, the coin picture
// and the coins that fly home.
#include "home/gift_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

TEST(GiftRules, EachCountIsOneEntryOfItsListAndAnEmptyListGivesNothing) {
  SagaGiftConfig config;
  config.booster1Gifts = {2, 3};
  config.booster2Gifts = {};
  config.booster3Gifts = {7};
  config.coinsGifts = {40, 80, 120};
  // The fixed seed repeats the same draws on every run, so the check that all three coin entries
  // turn up cannot pass one time and fail the next.
  RandomStream random(7);
  bool seen[3] = {};
  for (int i = 0; i < 200; ++i) {
    const GiftSO gift = DrawGift(config, random);
    EXPECT_TRUE(gift.booster1Count == 2 || gift.booster1Count == 3);
    EXPECT_EQ(gift.booster2Count, 0);
    EXPECT_EQ(gift.booster3Count, 7);
    // This must stop the test on a wrong count, since the next line turns it into an index: 40
    // gives 0 and 120 gives 2, but 0 would give -1.
    ASSERT_TRUE(gift.goldCount == 40 || gift.goldCount == 80 || gift.goldCount == 120) << gift.goldCount;
    seen[gift.goldCount / 40 - 1] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(GiftRules, OnlyUnlockedBoostersWithACountAndCoinsGetACard) {
  using K = GiftPrizeKind;
  // A booster opens on its unlock level itself: at level 10 the second one gets a card and the
  // third, at 20, does not. Coins depend on no level.
  const std::array<int, 3> unlocks{5, 10, 20};
  struct Case {
    const char* name;
    GiftSO gift;
    int level;
    std::vector<K> kinds;
  };
  const Case cases[] = {
      {"no booster unlocked yet", {1, 1, 1, 60}, 4, {K::Gold}},
      {"the first two unlocked", {1, 1, 1, 60}, 10, {K::Booster1, K::Booster2, K::Gold}},
      {"all unlocked", {1, 1, 1, 60}, 20, {K::Booster1, K::Booster2, K::Booster3, K::Gold}},
      {"a count of 0 gets no card", {0, 2, 1, 60}, 30, {K::Booster2, K::Booster3, K::Gold}},
      {"no coins", {1, 1, 1, 0}, 30, {K::Booster1, K::Booster2, K::Booster3}},
  };
  for (const Case& c : cases) EXPECT_EQ(GiftPrizeKinds(c.gift, c.level, unlocks), c.kinds) << c.name;
}

TEST(GiftRules, TheCoinPictureGrowsAboveEachThreshold) {
  // A count equal to a threshold keeps the smaller picture: 100 shows picture 1 and 101 shows
  // picture 2.
  const std::pair<int, int> cases[] = {{60, 1}, {100, 1}, {101, 2}, {300, 2}, {301, 3}};
  for (const auto& [gold, picture] : cases) EXPECT_EQ(GiftGoldIconIndex(gold, 100, 300), picture) << gold;
}

// The count is rounded down, so 4 coins send none. For 120, 24 flying coins at 5 each add up to
// the full gift.
TEST(GiftRules, AFifthOfTheCoinsFliesHomeEachWorthFive) {
  EXPECT_EQ(GiftCoinFlyCount(60), 12);
  EXPECT_EQ(GiftCoinFlyCount(120), 24);
  EXPECT_EQ(GiftCoinFlyCount(4), 0);
  EXPECT_EQ(static_cast<float>(GiftCoinFlyCount(120)) * kGiftCoinFlyStep, 120);
}

}  // namespace
}  // namespace popcomb
