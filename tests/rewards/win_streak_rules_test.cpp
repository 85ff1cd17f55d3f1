/*
 * Checks the win streak meter's fill, needle angles and booster rewards against one table of
 * streaks from 0 to 6.
 */
#include "rewards/win_streak_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

using namespace WinStreakRules;

TEST(WinStreakRules, MeterStepsAndRewards) {
  using B = InGameBooster;
  struct Case {
    int streak;
    float fill;
    float needle;
    float swing;
    std::vector<B> reward;
  };
  const Case cases[] = {
      {0, 0, 0, 0, {}},
      {1, 0.175F, -18, -29.7F, {}},
      {2, 0.39F, -54, -65.7F, {}},
      {3, 0.6F, -90, -101.7F, {B::booster1}},
      {4, 0.82F, -126, -137.7F, {B::booster3}},
      {5, 1.0F, -162, -173.7F, {B::booster1, B::booster2}},
      // A larger remote cap: no fill, and nothing paid.
      {6, 0, -198, -180, {}},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(MeterFill(c.streak), c.fill) << c.streak;
    EXPECT_FLOAT_EQ(NeedleAngle(c.streak), c.needle) << c.streak;
    if (c.streak > 0) {
      // Up to streak 5 the swing goes 11.7 degrees past the needle, as in -18 to -29.7; at 6 it
      // stops at -180. Streak 0 has no swing to check.
      EXPECT_FLOAT_EQ(NeedleSwingAngle(c.streak), c.swing) << c.streak;
    }
    EXPECT_EQ(StreakReward(c.streak), c.reward) << c.streak;
  }
}

}  // namespace
}  // namespace popcomb
