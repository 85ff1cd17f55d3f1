// The catalogue's prices and unlock levels: the remote lists by slot, with fixed fallbacks past their ends.
#include "economy/boosters_manager.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

TEST(BoosterCatalogue, PricesAndUnlockLevelsComeFromTheListsAndFallBackPastTheirEnds) {
  const std::vector<int> costs{50, 80, 50, 50};
  const std::vector<int> levels{5, 10, 15, 20};
  struct Case {
    int slot;
    int cost;
    int unlock;
  };
  for (const Case c : {Case{0, 50, 5}, Case{1, 80, 10}, Case{3, 50, 20}, Case{4, 50, 50}}) {
    EXPECT_EQ(BoosterCostAt(costs, c.slot), c.cost) << c.slot;
    EXPECT_EQ(BoosterUnlockLevelAt(levels, c.slot), c.unlock) << c.slot;
  }
  // A short remote list: the slots it leaves out cost 50 and unlock at 10 x slot + 10.
  EXPECT_EQ(BoosterCostAt({70}, 2), 50);
  EXPECT_EQ(BoosterUnlockLevelAt({3}, 2), 30);
}

TEST(BoosterCatalogue, BothCataloguesHoldTheFirstFourSlotsAndShareTheShootingStar) {
  for (const std::vector<BoosterItemSOS>& catalogue : {DefaultBoosterCatalogue(), NeroOrbBoosterCatalogue()}) {
    ASSERT_EQ(catalogue.size(), 4U);
    for (size_t i = 0; i < catalogue.size(); ++i) {
      EXPECT_EQ(static_cast<size_t>(catalogue[i].boosterEnum), i);
      EXPECT_FALSE(catalogue[i].icon.empty());
    }
    EXPECT_EQ(catalogue.back().boosterName, "Shooting Star");
  }
}

}  // namespace
}  // namespace popcomb
