// Where the cells of the honeycomb are, which cells touch, and which cell a point belongs to. Odd rows sit half a
// cell to the right and have one cell fewer.
//
//   const GridGeometry geometry{.gapX = 0.56F, .gapY = 0.5F, .start = {-2.24F, 3, 0}};
//   const Vec3 centre = CellCenter(geometry, 7, 1);
//   const GridSpot cell = CellOfTarget(geometry, Snap(geometry, hitPoint));
#pragma once

#include <array>

#include "engine/core/math.h"
#include "levels/grid_vocabulary.h"

namespace popcomb {

struct GridGeometry {
  // Column pitch and row pitch (the extra vertical push included).
  float gapX = 0.56F;
  float gapY = 0.5F;
  // The extra vertical push alone: the cell of a target adds it once more.
  float extraYGap = 0;
  // Half a column in the snap, whatever the bubbles' real size.
  float ballRadius = 0.5F;
  // The centre of cell (0, 0).
  Vec3 start{0};
  // Odd rows are drawn half a cell to the right; without it they still snap half a cell off, to the left.
  bool isOddRowsShiftedRight = true;
};

// Rounds to the nearest whole number, halves to the even one.
int RoundHalfEven(float value);

// The six neighbours in the order every flood fill visits them: above, below, then the two sides.
struct NeighbourStep {
  int dc = 0;
  int dr = 0;
};
std::array<NeighbourStep, 6> NeighbourSteps(int r);

// A cell the arrays hold: the last column of an odd row is not one.
bool IsInRange(int columns, int rows, int c, int r);

// The centre of cell (c, r), passed through Snap.
Vec3 CellCenter(const GridGeometry& geometry, int c, int r);
// The centre of the cell nearest to a point.
Vec3 Snap(const GridGeometry& geometry, Vec2 point);
// The cell whose centre `target` is (a point that came out of Snap): `row` is the row index, zero or more for
// rows on and below the top row.
GridSpot CellOfTarget(const GridGeometry& geometry, Vec3 target);

// The side walls' distance from the centre and the origin of a grid that is centred on x = 0 and whose authored
// bottom row sits just above the minimum line.
struct CentredGrid {
  Vec2 origin{0};
  float wallDistance = 0;
};
CentredGrid CentreGrid(const GridGeometry& geometry, int width, int height, float minLineY, float extraSideWallsPush);

}  // namespace popcomb
