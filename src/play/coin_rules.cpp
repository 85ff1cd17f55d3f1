/*
 * Works out a coin's value and the box it may appear in from the arguments alone, without any
 * state.
 */
#include "play/coin_rules.h"

#include <algorithm>

#include "services/remote/level_play_configs.h"

namespace popcomb {

float CoinValue(const SpawnCoinConfig& config, int coinStreak) {
  if (config.isUseFixedCoinAmount) return static_cast<float>(config.fixedCoinAmount);
  // The 1 is the worth at streak 0. With a step of 0.5, a streak of 4 gives 3, unless the cap is
  // lower.
  const float value = config.incrementalCoinAmount * static_cast<float>(coinStreak) + 1;
  return std::min(value, static_cast<float>(config.incrementalCoinCap));
}

CoinBox CoinSpawnBox(float lowestGridLineY, float cannonY, float leftWallX, float rightWallX, float ballRadius) {
  CoinBox box;
  // Centred on x = 0, which suits walls at equal distances from it. With the grid line at 4, the
  // cannon at -4, walls at +-2.5 and radius 0.25, the centre is at y 0.25 and the size is 4.5 by
  // 4.
  box.centre = {0, (lowestGridLineY + cannonY) / 2 + ballRadius, 0};
  box.size = {rightWallX - leftWallX - 2 * ballRadius, (lowestGridLineY - cannonY) / 2, 0};
  return box;
}

}  // namespace popcomb
