// The soak's pool shots: what a player who wants the match over would aim at, read from what the driver tells of
// the table.
//
//   const std::vector<PoolShot> shots = PoolShots(*ReadPoolMatch());
//   if (!shots.empty()) DragBackFrom(ownBall, shots.front().aim);
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "tools/playtest/playtest_pool.h"

namespace popcomb {

struct PoolShot {
  // Where the player's ball stands, in window pixels.
  Vec2 from{0};
  // Where the player's ball should go, in window pixels.
  Vec2 aim{0};
  // On the table, the cosine of the turn a pot asks at the target, from the player's ball to the hole: 1 for a
  // straight line, -1 for a ball that would have to come back towards the player's.
  float straightness = 0;
};

// A pool ball's width in window pixels.
inline constexpr float kPoolBallPixels = 30;
// A full-strength shot drags the player's ball back a quarter of the window's width: the far boards need it.
inline constexpr float kPoolDragPixels = 135;

// For every opponent's ball and hole, the shot that would send the ball in, the straightest first. Two balls give the
// mapping from table units to pixels, so a target almost in line with the player's ball, along either axis, is
// simply aimed at. Empty without the player's ball or a target.
std::vector<PoolShot> PoolShots(const PlaytestPool& pool);

}  // namespace popcomb
