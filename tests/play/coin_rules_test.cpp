/*
 * Checks what a coin is worth in a row of catches and where coins may appear, as plain
 * calculations without an engine.
 */
#include "play/coin_rules.h"

#include <gtest/gtest.h>

#include "services/remote/level_play_configs.h"

namespace popcomb {
namespace {

TEST(CoinRules, ACoinIsWorthHalfACoinMoreForEachOneTakenInARowUpToTheCap) {
  const SpawnCoinConfig config;
  // Each step adds 0.5 to 1, so the cap of 3 is reached at a streak of 4.
  const float expected[] = {1, 1.5F, 2, 2.5F, 3, 3, 3};
  for (int streak = 0; streak < 7; ++streak) EXPECT_FLOAT_EQ(CoinValue(config, streak), expected[streak]) << streak;
}

TEST(CoinRules, AFixedAmountIgnoresTheRow) {
  SpawnCoinConfig config;
  config.isUseFixedCoinAmount = true;
  config.fixedCoinAmount = 4;
  EXPECT_FLOAT_EQ(CoinValue(config, 0), 4);
  EXPECT_FLOAT_EQ(CoinValue(config, 5), 4);
}

TEST(CoinRules, CoinsAppearInTheBandBetweenTheCannonAndTheLowestLineInsideTheWalls) {
  // The walls at -2.5 and 2.5 each give up 0.5, so a width of 5 becomes 4. A height of 3 around
  // 3.5 runs from 2 to 5, inside the 0 to 6 given.
  const CoinBox box = CoinSpawnBox(6, 0, -2.5F, 2.5F, 0.5F);
  EXPECT_FLOAT_EQ(box.centre.x, 0);
  EXPECT_FLOAT_EQ(box.centre.y, 3.5F);
  EXPECT_FLOAT_EQ(box.size.x, 4);
  EXPECT_FLOAT_EQ(box.size.y, 3);
  EXPECT_FLOAT_EQ(box.size.z, 0);
}

}  // namespace
}  // namespace popcomb
