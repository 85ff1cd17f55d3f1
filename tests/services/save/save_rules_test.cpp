#include "services/save/save_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

TEST(SaveRulesTest, LivesStayBetweenNoneAndTheCap) {
  EXPECT_EQ(SaveRules::ClampedLives(5, 10, 5), 5);
  EXPECT_EQ(SaveRules::ClampedLives(5, -9, 5), 0);
  EXPECT_EQ(SaveRules::ClampedLives(2, 1, 5), 3);
  EXPECT_EQ(SaveRules::ClampedLives(2'000'000'000, 2'000'000'000, 5), 5) << "no overflow on the way";
}

TEST(SaveRulesTest, TheWinStreakStopsAtTheTopSkillLevel) {
  EXPECT_EQ(SaveRules::CappedWinStreak(10, 1, 1, 10), 10);
  EXPECT_EQ(SaveRules::CappedWinStreak(9, 1, 1, 10), 10);
  EXPECT_EQ(SaveRules::CappedWinStreak(2, -5, 1, 10), 0);
  EXPECT_EQ(SaveRules::CappedWinStreak(7, 1, 3, 2), 6) << "two skill levels of three wins";
  EXPECT_EQ(SaveRules::CappedWinStreak(4, 1, 3, 2), 5);
  // Fewer than one win per skill level counts as one.
  EXPECT_EQ(SaveRules::CappedWinStreak(3, 1, 0, 10), 4);
  EXPECT_EQ(SaveRules::CappedWinStreak(12, 1, -2, 10), 10);
}

}  // namespace
}  // namespace popcomb
