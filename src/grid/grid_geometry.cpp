#include "grid/grid_geometry.h"

#include <cmath>

namespace popcomb {

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

std::array<NeighbourStep, 6> NeighbourSteps(int r) {
  // Odd rows sit half a cell to the right, so the cells above and below them lie one column further on.
  if (r % 2 != 0) return {{{1, -1}, {0, -1}, {1, 1}, {0, 1}, {-1, 0}, {1, 0}}};
  return {{{-1, -1}, {0, -1}, {-1, 1}, {0, 1}, {-1, 0}, {1, 0}}};
}

bool IsInRange(int columns, int rows, int c, int r) {
  if (c < 0 || r < 0 || r >= rows) return false;
  return r % 2 != 0 ? c < columns - 1 : c < columns;
}

Vec3 CellCenter(const GridGeometry& geometry, int c, int r) {
  float x = geometry.start.x + geometry.gapX * static_cast<float>(c);
  if (r % 2 != 0 && geometry.isOddRowsShiftedRight) x += geometry.gapX / 2;
  const float y = geometry.start.y - geometry.gapY * static_cast<float>(r);
  const Vec3 snapped = Snap(geometry, {x, y});
  return {snapped.x, snapped.y, geometry.start.z};
}

Vec3 Snap(const GridGeometry& geometry, Vec2 point) {
  const float dx = point.x - geometry.start.x;
  float u = static_cast<float>(RoundHalfEven(dx / geometry.gapX));
  const int v = RoundHalfEven((point.y - geometry.start.y) / geometry.gapY);
  // Row numbers are zero or negative below the top row, so oddness is "not divisible by two".
  if (v % 2 != 0) u += dx > u * geometry.gapX ? geometry.ballRadius : -geometry.ballRadius;
  return {geometry.start.x + u * geometry.gapX, geometry.start.y + static_cast<float>(v) * geometry.gapY,
          geometry.start.z};
}

GridSpot CellOfTarget(const GridGeometry& geometry, Vec3 target) {
  const int v = RoundHalfEven((target.y - geometry.start.y + geometry.extraYGap) / geometry.gapY);
  float u = (target.x - geometry.start.x) / geometry.gapX;
  if (v % 2 != 0) u -= 0.5F;
  return {.row = -v, .col = RoundHalfEven(u)};
}

CentredGrid CentreGrid(const GridGeometry& geometry, int width, int height, float minLineY, float extraSideWallsPush) {
  const float gx = geometry.gapX;
  const float gy = geometry.gapY;
  // Half the width as a float: an odd width puts the middle column on x = 0.
  const float x0 = gx / 2 - gx * (static_cast<float>(width) / 2);
  const float y0 = gy * static_cast<float>(height) + minLineY - gy / 2 - geometry.ballRadius / 2;
  return {.origin = {x0, y0}, .wallDistance = extraSideWallsPush + (0.28F - x0)};
}

}  // namespace popcomb
