// Which free cells placement control offers, and how tap control lets hanging bubbles slide down.
#include "grid/spot_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace popcomb {
namespace {

// Starts from a grid with no filled cells and marks just the listed ones, so repeating a spot
// changes nothing. Each spot must lie inside the given size. At takes the column first, while
// GridSpot lists its row first.
CellArray<CellState> Filled(int columns, int rows, std::initializer_list<GridSpot> filled) {
  CellArray<CellState> cells(columns, rows);
  for (const GridSpot spot : filled) cells.At(spot.col, spot.row).isFilled = true;
  return cells;
}

// Even rows get a marker in every column and odd rows go without the last one: with 5 columns, row
// 0 has columns 0-4 and row 1 has 0-3.
CellArray<bool> AllMarkers(int columns, int rows) {
  CellArray<bool> markers(columns, rows);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) markers.At(c, r) = r % 2 == 0 || c < columns - 1;
  }
  return markers;
}

bool Has(const std::vector<GridSpot>& spots, int c, int r) {
  return std::find(spots.begin(), spots.end(), GridSpot{.row = r, .col = c}) != spots.end();
}

TEST(PlacementSpots, AnEmptyGridOffersNothing) {
  // Every marker is available here, so the empty result comes from there being no bubble to attach
  // to.
  EXPECT_TRUE(ActivePlacementSpots(CellArray<CellState>(5, 4), AllMarkers(5, 4)).empty());
}

TEST(PlacementSpots, OffersTheFreeSidesAndLowerNeighboursOfEachBubble) {
  // One bubble at (2, 0) of an even row: its sides (1, 0), (3, 0) and below it (2, 1) and (1, 1).
  const std::vector<GridSpot> spots = ActivePlacementSpots(Filled(5, 4, {{.row = 0, .col = 2}}), AllMarkers(5, 4));
  EXPECT_EQ(spots.size(), 4U);
  for (const auto& [c, r] : {std::pair{1, 0}, {3, 0}, {2, 1}, {1, 1}}) EXPECT_TRUE(Has(spots, c, r)) << c << "," << r;
  // An odd-row bubble looks below at its own column and the next one.
  const std::vector<GridSpot> odd = ActivePlacementSpots(Filled(5, 4, {{.row = 1, .col = 1}}), AllMarkers(5, 4));
  EXPECT_TRUE(Has(odd, 1, 2));
  EXPECT_TRUE(Has(odd, 2, 2));
  EXPECT_FALSE(Has(odd, 0, 2));
  // (1, 0) touches the bubble from above, and cells above are not offered.
  EXPECT_FALSE(Has(odd, 1, 0));
}

TEST(PlacementSpots, TheLastColumnOfAnEvenRowHasOnlyItsLowerLeftNeighbour) {
  const std::vector<GridSpot> spots = ActivePlacementSpots(Filled(5, 4, {{.row = 2, .col = 4}}), AllMarkers(5, 4));
  EXPECT_TRUE(Has(spots, 3, 3));
  EXPECT_FALSE(Has(spots, 4, 3));
  EXPECT_TRUE(Has(spots, 3, 2));
  // Column 5 is off the grid and (4, 3) has no marker, which leaves the left side and the lower
  // left.
  EXPECT_EQ(spots.size(), 2U);
}

TEST(PlacementSpots, ACellBesideTwoBubblesIsListedTwiceAndFilledCellsNever) {
  const std::vector<GridSpot> spots =
      ActivePlacementSpots(Filled(5, 2, {{.row = 0, .col = 0}, {.row = 0, .col = 2}}), AllMarkers(5, 2));
  // (1, 0) is the right side of one bubble and the left side of the other; the list keeps both
  // entries.
  EXPECT_EQ(std::count(spots.begin(), spots.end(), GridSpot{.row = 0, .col = 1}), 2);
  EXPECT_FALSE(Has(spots, 0, 0));
  EXPECT_FALSE(Has(spots, 2, 0));
}

TEST(TapShift, AColumnOverTwoEmptyRowsSlidesDownTwoRowsLowestFirst) {
  // Rows 0-2 hold a column of three bubbles zig-zagging down; rows 3-4 are empty; row 5 is the lowest allowed.
  const CellArray<CellState> cells = Filled(5, 8, {{.row = 0, .col = 2}, {.row = 1, .col = 2}, {.row = 2, .col = 2}});
  const std::vector<SlideMove> moves = TapShiftMoves(cells, 4);
  ASSERT_EQ(moves.size(), 3U);
  // Lowest first matters when moves are applied in order: the first one vacates (2, 2), where the
  // last one lands.
  EXPECT_EQ(moves[0].from, (GridSpot{.row = 2, .col = 2}));
  EXPECT_EQ(moves[0].to, (GridSpot{.row = 4, .col = 2}));
  EXPECT_EQ(moves[1].to, (GridSpot{.row = 3, .col = 2}));
  EXPECT_EQ(moves[2].to, (GridSpot{.row = 2, .col = 2}));
}

TEST(TapShift, RestingBubblesStayAndTheLastColumnOfAnEvenRowGoesBelowLeft) {
  // The lower bubble is already in row 1, the row passed in, so nothing moves.
  EXPECT_TRUE(TapShiftMoves(Filled(5, 6, {{.row = 0, .col = 1}, {.row = 1, .col = 1}}), 1).empty());
  const std::vector<SlideMove> moves = TapShiftMoves(Filled(5, 6, {{.row = 0, .col = 4}}), 3);
  ASSERT_EQ(moves.size(), 1U);
  // Row 3 is odd and ends at column 3, so column 4 cannot be kept.
  EXPECT_EQ(moves[0].to, (GridSpot{.row = 3, .col = 3}));
}

}  // namespace
}  // namespace popcomb
