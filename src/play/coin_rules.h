// The plain rules of the coins that float in play: when the next one appears, what it is worth and where.
#pragma once

#include "engine/core/math.h"

namespace popcomb {

struct SpawnCoinConfig;

// Worth more with every coin taken in a row, up to the cap; or always the fixed amount.
float CoinValue(const SpawnCoinConfig& config, int coinStreak);

// The band between the cannon and the lowest grid line, inside the walls, where coins appear.
struct CoinBox {
  Vec3 centre{0};
  Vec3 size{0};
};
CoinBox CoinSpawnBox(float lowestGridLineY, float cannonY, float leftWallX, float rightWallX, float ballRadius);

}  // namespace popcomb
