// Cell centres, the snap and the cell of a landing: the honeycomb that every shot and flood fill relies on.
#include "grid/grid_geometry.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

constexpr float kNear = 1e-4F;

// A 9-wide grid of four rows centred on x = 0 above a minimum line at height M, moved down by the general
// downward shift of 0.65 as a first set-up does.
struct LayoutFixture : testing::Test {
  static constexpr float kMinLine = 3;
  static constexpr float kDownShift = 0.65F;
  GridGeometry geometry{.gapX = 0.56F, .gapY = 0.5F};
  CentredGrid centred = CentreGrid(geometry, 9, 4, kMinLine, 0);

  LayoutFixture() { geometry.start = {centred.origin.x, centred.origin.y - kDownShift, 0}; }
};

TEST_F(LayoutFixture, ANineWideGridFillsTheWallsAndSitsOnTheMinimumLine) {
  EXPECT_NEAR(centred.origin.x, -2.24F, kNear);
  EXPECT_NEAR(centred.wallDistance, 2.52F, kNear);

  const Vec3 first = CellCenter(geometry, 0, 0);
  EXPECT_NEAR(first.x, -2.24F, kNear);
  EXPECT_NEAR(first.y, kMinLine + 0.85F, kNear);
  const Vec3 oddCell = CellCenter(geometry, 7, 1);
  EXPECT_NEAR(oddCell.x, 1.96F, kNear);
  EXPECT_NEAR(oddCell.y, kMinLine + 0.35F, kNear);
  // The authored bottom row lands on the minimum line once that has moved down by the same shift.
  EXPECT_NEAR(CellCenter(geometry, 4, 3).y, kMinLine - kDownShift, kNear);
}

TEST_F(LayoutFixture, EveryCellCentreSnapsToItselfAndNamesItsOwnCell) {
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < (r % 2 != 0 ? 8 : 9); ++c) {
      const Vec3 centre = CellCenter(geometry, c, r);
      const Vec3 snapped = Snap(geometry, Vec2(centre));
      EXPECT_NEAR(snapped.x, centre.x, kNear) << c << "," << r;
      EXPECT_NEAR(snapped.y, centre.y, kNear) << c << "," << r;
      EXPECT_EQ(CellOfTarget(geometry, snapped), (GridSpot{.row = r, .col = c}));
    }
  }
}

TEST_F(LayoutFixture, APointSnapsToTheNearestCellAndHalfwayGoesToTheEvenColumn) {
  const Vec3 origin = geometry.start;
  // A little off the centre of (3, 2).
  const Vec3 near = Snap(geometry, {origin.x + 3 * 0.56F + 0.1F, origin.y - 1 + 0.1F});
  EXPECT_EQ(CellOfTarget(geometry, near), (GridSpot{.row = 2, .col = 3}));
  // Exactly between columns 2 and 3 of an even row: the even one.
  const Vec3 halfway = Snap(geometry, {origin.x + 2.5F * 0.56F, origin.y});
  EXPECT_EQ(CellOfTarget(geometry, halfway), (GridSpot{.row = 0, .col = 2}));
  // On an odd row the point goes half a cell toward where it lies.
  const Vec3 odd = Snap(geometry, {origin.x + 3 * 0.56F + 0.2F, origin.y - 0.5F});
  EXPECT_EQ(CellOfTarget(geometry, odd), (GridSpot{.row = 1, .col = 3}));
  const Vec3 oddLeft = Snap(geometry, {origin.x + 3 * 0.56F - 0.2F, origin.y - 0.5F});
  EXPECT_EQ(CellOfTarget(geometry, oddLeft), (GridSpot{.row = 1, .col = 2}));
}

TEST(GridGeometryTest, NeighboursAreTheSixTouchingCellsInTheFixedOrder) {
  struct Case {
    int r;
    std::array<NeighbourStep, 6> steps;
  };
  const Case cases[] = {
      {2, {{{-1, -1}, {0, -1}, {-1, 1}, {0, 1}, {-1, 0}, {1, 0}}}},
      {1, {{{1, -1}, {0, -1}, {1, 1}, {0, 1}, {-1, 0}, {1, 0}}}},
  };
  for (const Case& test : cases) {
    const auto steps = NeighbourSteps(test.r);
    for (size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(steps[i].dc, test.steps[i].dc) << test.r << " " << i;
      EXPECT_EQ(steps[i].dr, test.steps[i].dr) << test.r << " " << i;
    }
  }
  // The same cells as the named directions.
  const GridSpot from{.row = 1, .col = 4};
  EXPECT_EQ(NeighbourSpot(from, GridDirection::TOP_RIGHT), (GridSpot{.row = 0, .col = 5}));
  EXPECT_EQ(NeighbourSpot(from, GridDirection::BOTTOM_LEFT), (GridSpot{.row = 2, .col = 4}));
}

TEST(GridGeometryTest, OddRowsLackTheirLastCell) {
  EXPECT_FALSE(IsInRange(9, 19, 8, 1));
  EXPECT_TRUE(IsInRange(9, 19, 8, 0));
  EXPECT_TRUE(IsInRange(9, 19, 7, 1));
  EXPECT_FALSE(IsInRange(9, 19, 0, 19));
  EXPECT_FALSE(IsInRange(9, 19, -1, 0));
}

}  // namespace
}  // namespace popcomb
