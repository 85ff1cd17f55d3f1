#include "tools/soak/soak_pool.h"

#include <algorithm>
#include <cmath>

namespace popcomb {
namespace {

// Below this span between two balls, in table units, they give no mapping to pixels along that axis.
constexpr float kLeastSpan = 0.5F;

}  // namespace

std::vector<PoolShot> PoolShots(const PlaytestPool& pool) {
  const auto own =
      std::find_if(pool.balls.begin(), pool.balls.end(), [](const PlaytestPoolBall& ball) { return ball.isPlayers; });
  std::vector<PoolShot> shots;
  if (own == pool.balls.end()) return shots;
  for (const PlaytestPoolBall& target : pool.balls) {
    if (target.isPlayers) continue;
    const Vec2 tableSpan = target.table - own->table;
    if (std::abs(tableSpan.x) <= kLeastSpan || std::abs(tableSpan.y) <= kLeastSpan || pool.holes.empty()) {
      shots.push_back({.from = own->pixel, .aim = target.pixel, .straightness = -1});
      continue;
    }
    const Vec2 scale = (target.pixel - own->pixel) / tableSpan;
    for (const Vec2& hole : pool.holes) {
      const Vec2 holePixel = own->pixel + (hole - own->table) * scale;
      // Where the player's ball must meet it: one ball's width behind it, on the line from the hole.
      shots.push_back({.from = own->pixel,
                       .aim = target.pixel - Normalized(holePixel - target.pixel) * kPoolBallPixels,
                       .straightness = glm::dot(Normalized(tableSpan), Normalized(hole - target.table))});
    }
  }
  std::stable_sort(shots.begin(), shots.end(),
                   [](const PoolShot& a, const PoolShot& b) { return a.straightness > b.straightness; });
  return shots;
}

}  // namespace popcomb
