/*
 * Checks the level-complete panel's plain rules: how many stars fly and when, the extra piggy
 * coins shown, and the wait before an interstitial.
 */
#include "play/level_pass_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

TEST(LevelPassRulesTest, StarsBeyondTheCapEndInOneCorrectingStar) {
  const std::vector<StarAnimation> many = StarAnimations(50, 40, 1);
  // A cap of 40 gives indexes 0 to 40 as ordinary stars and index 41 as the correcting one,
  // starting at 1 + 0.12 * 41 = 5.92.
  ASSERT_EQ(many.size(), 42U);
  for (size_t i = 0; i < 41; ++i) EXPECT_FALSE(many[i].isCorrecting) << i;
  EXPECT_TRUE(many.back().isCorrecting);
  EXPECT_DOUBLE_EQ(many.back().delay, 1 + 0.12 * 41);
  EXPECT_EQ(ExtraPiggyCoinVisualDelta(50, 40, 1), 1);
  EXPECT_EQ(ExtraPiggyCoinVisualDelta(130, 40, 1), 3);

  const std::vector<StarAnimation> few = StarAnimations(3, 40, 1.5);
  ASSERT_EQ(few.size(), 3U);
  // The third star starts two gaps after the first: 1.5 + 2 * 0.12.
  EXPECT_DOUBLE_EQ(few[2].delay, 1.74);
  EXPECT_FALSE(few[2].isCorrecting);
  EXPECT_EQ(ExtraPiggyCoinVisualDelta(40, 40, 1), 0);
  EXPECT_TRUE(StarAnimations(0, 40, 1).empty());
}

TEST(LevelPassRulesTest, DailyLevelsShowTheirInterstitialSooner) {
  EXPECT_DOUBLE_EQ(InterstitialDelay(true, false), 2);
  EXPECT_DOUBLE_EQ(InterstitialDelay(true, true), 0.5);
  EXPECT_DOUBLE_EQ(InterstitialDelay(false, false), 0.5);
}

}  // namespace
}  // namespace popcomb
