// The cluster a shot completes and what still hangs from the ceiling, over small pictures of the grid.
#include "grid/grid_fills.h"

#include <gtest/gtest.h>

#include "grid/colour_rules.h"

namespace popcomb {
namespace {

using enum BubbleType;

CellArray<CellState> Cells(int columns, int rows) { return {columns, rows}; }

void Put(CellArray<CellState>& cells, int c, int r, BubbleType kind, bool isIced = false) {
  cells.At(c, r) = {.isFilled = true, .kind = kind, .colors = ColorsOf(kind), .isIced = isIced};
}

TEST(ClusterFillTest, AShotJoinsItsColourAndBothColoursOfTwoColourBubblesButNoIceOrExplosive) {
  auto cells = Cells(9, 6);
  Put(cells, 3, 0, RED);
  Put(cells, 4, 0, RED_BLACK);
  Put(cells, 5, 0, BLUE);
  Put(cells, 2, 1, RED, true);
  Put(cells, 3, 1, RED_LOCK);
  Put(cells, 4, 1, MINI_BOMB);
  Put(cells, 3, 2, RED);  // the shot
  const ClusterFill fill = FillCluster(cells, {.row = 2, .col = 3}, RED);

  // Breadth first in the fixed neighbour order: the shot, (3,1) above it, then the odd row's upper right first.
  const std::vector<GridSpot> expected{{2, 3}, {1, 3}, {0, 4}, {0, 3}};
  EXPECT_EQ(fill.cluster, expected);
  ASSERT_EQ(fill.iced.size(), 3U);  // met from the shot, from (3,1) and from (3,0)
  EXPECT_EQ(fill.iced[0], (GridSpot{.row = 1, .col = 2}));
  bool isBombAnEdge = false;
  for (const auto& edge : fill.edges) isBombAnEdge |= edge.cell == GridSpot{.row = 1, .col = 4};
  EXPECT_TRUE(isBombAnEdge);
}

TEST(ClusterFillTest, TwoTouchingBubblesMakeNoClusterOfThree) {
  auto cells = Cells(9, 4);
  Put(cells, 4, 0, RED);
  Put(cells, 4, 1, RED);
  EXPECT_EQ(FillCluster(cells, {.row = 1, .col = 4}, RED).cluster.size(), 2U);
  // A bubble at the border stops the fill there.
  Put(cells, 8, 0, RED);
  EXPECT_EQ(FillCluster(cells, {.row = 0, .col = 8}, RED).cluster.size(), 1U);
}

TEST(AnchorFillTest, WhatTouchesTheSeedsHoldsAndTheRestDrops) {
  auto cells = Cells(5, 6);
  Put(cells, 0, 0, RED);
  Put(cells, 0, 1, BLUE);   // hangs from (0,0)
  Put(cells, 1, 2, GREEN);  // below (0,1) on an odd row's right: (0,1) odd -> (1,2)
  Put(cells, 3, 3, RED);    // alone
  const AnchorFill fill = FillAnchored(cells, {{.row = 0, .col = 0}});
  EXPECT_EQ(fill.count, 3);
  EXPECT_TRUE(fill.anchored.At(1, 2));
  EXPECT_FALSE(fill.anchored.At(3, 3));
  // A second seed, as a web is, holds its own cluster.
  EXPECT_EQ(FillAnchored(cells, {{.row = 0, .col = 0}, {.row = 3, .col = 3}}).count, 4);
}

TEST(NextColourTest, EachColumnGivesItsLowestReachableBubble) {
  auto cells = Cells(3, 10);
  Put(cells, 0, 0, BLUE);
  Put(cells, 0, 7, RED);
  Put(cells, 1, 6, GREEN, true);  // iced: skipped
  Put(cells, 1, 5, UNBREAKABLE);  // never a source
  Put(cells, 1, 2, YELLOW);       // above the searched rows
  RandomStream random(5);
  // Rows 6 and 7 only, as with a spawn range of 2 and the lowest row 7.
  EXPECT_EQ(NextColourCandidates(cells, 7, 6, random), std::vector<BubbleType>{RED});
  EXPECT_EQ(NextColourCandidates(cells, 7, 0, random), (std::vector<BubbleType>{RED, YELLOW}));
}

TEST(NextColourTest, TwoColourBubblesLeanToTheirSecondColourAndTuningMixesThePalette) {
  auto cells = Cells(1, 2);
  Put(cells, 0, 0, RED_BLACK);
  RandomStream random(11);
  int reds = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) reds += NextColourCandidates(cells, 1, 0, random).at(0) == RED ? 1 : 0;
  EXPECT_NEAR(static_cast<double>(reds) / kDraws, 0.49, 0.015);

  const std::vector<BubbleType> near{RED};
  const std::vector<BubbleType> palette{BLUE};
  int mixed = 0;
  for (int i = 0; i < kDraws; ++i) {
    mixed += PickNextColour(near, palette, {.isOn = true, .isFewBubblesLeft = true}, random) == BLUE ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(mixed) / kDraws, 0.31, 0.015);
  int helped = 0;
  for (int i = 0; i < kDraws; ++i) {
    const NextColourTuning tuning{.isOn = true, .isFewBubblesLeft = true, .isHelped = true};
    helped += PickNextColour(near, palette, tuning, random) == BLUE ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(helped) / kDraws, 0.01, 0.004);
  EXPECT_EQ(PickNextColour(near, palette, {}, random), RED);
  EXPECT_EQ(PickNextColour({}, palette, {}, random), BLUE);
}

TEST(RandomColourTest, TheFallbackNeverDrawsThePalettesLastTwo) {
  const std::vector<BubbleType> palette{RED, BLUE, GREEN, YELLOW, BLACK, CYAN};
  const std::vector<BubbleType> onlyRed{RED};
  RandomStream random(3);
  for (int i = 0; i < 500; ++i) {
    const BubbleType drawn = RandomColour(onlyRed, RED, palette, random);
    EXPECT_NE(drawn, BLACK);
    EXPECT_NE(drawn, CYAN);
  }
  EXPECT_EQ(RandomColour(onlyRed, DUMMY, palette, random), RED);
  EXPECT_EQ(RandomColour({}, DUMMY, std::vector<BubbleType>{GREEN, BLUE}, random), GREEN);
}

}  // namespace
}  // namespace popcomb
