// Exact sweeps and overlaps of circles and convex boxes, over plain world-space shapes. Private to physics2d.
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace popcomb::detail {

// A circle, or a convex polygon of up to four corners in anticlockwise order.
struct WorldShape {
  bool isCircle = true;
  Vec2 center{0, 0};
  float radius = 0;
  std::array<Vec2, 4> corners{};
  int cornerCount = 0;
};

struct SweepHit {
  float distance = 0;
  Vec2 point{0, 0};
  Vec2 normal{0, 0};
};

// A circle of `radius` moving from `origin` along the unit `direction` for `distance`. Touching at the start, or
// starting inside, is a hit at distance 0.
std::optional<SweepHit> SweepCircle(const WorldShape& shape, Vec2 origin, float radius, Vec2 direction, float distance);
bool OverlapsCircle(const WorldShape& shape, Vec2 center, float radius);
bool OverlapsPolygon(const WorldShape& shape, const WorldShape& polygon);
bool Overlaps(const WorldShape& a, const WorldShape& b);
WorldShape Translated(WorldShape shape, Vec2 offset);

}  // namespace popcomb::detail
