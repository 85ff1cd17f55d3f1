// The ghost's path search over the honeycomb: costs, the route it takes, and the cells it cannot pass.
#include "grid/ghost_path.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

struct Cell {
  int c;
  int r;
};

// A grid of `columns` by `rows`, every cell filled but those listed as open.
CellArray<CellState> Cells(int columns, int rows, const std::vector<Cell>& open) {
  CellArray<CellState> cells(columns, rows);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) cells.At(c, r).isFilled = true;
  }
  for (const Cell cell : open) cells.At(cell.c, cell.r).isFilled = false;
  return cells;
}

// Every cell of the listed rows open.
std::vector<Cell> OpenRows(int columns, std::initializer_list<int> rows) {
  std::vector<Cell> open;
  for (const int r : rows) {
    for (int c = 0; c < columns; ++c) open.push_back({c, r});
  }
  return open;
}

TEST(GhostPath, DistanceCostTakesDiagonalsFirstThenStraightSteps) {
  const GhostCosts costs;
  struct Case {
    PathNode a, b;
    int cost;
  };
  const Case cases[] = {
      {{.r = 0, .c = 0}, {.r = 0, .c = 0}, 0},
      {{.r = 0, .c = 0}, {.r = 0, .c = 3}, 30},
      {{.r = 0, .c = 0}, {.r = 2, .c = 2}, 28},
      {{.r = 4, .c = 5}, {.r = 0, .c = 4}, 14 + 30},
  };
  for (const Case& test : cases) EXPECT_EQ(GhostDistanceCost(costs, test.a, test.b), test.cost);
}

TEST(GhostPath, ClimbsAColumnOfOpenCellsFromStartToEnd) {
  // A 9 by 6 grid with a shaft of open cells in column 4 from row 5 to row 0, and one more beside its foot.
  CellArray<CellState> cells = Cells(9, 6, {{5, 5}, {4, 5}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}});
  CellArray<PathNode> nodes = GhostNodes(cells);
  const std::vector<PathNode*> path = FindGhostPath(nodes, {}, 4, 5, 4, 0);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front()->r, 5);
  EXPECT_EQ(path.back()->r, 0);
  EXPECT_EQ(path.back()->c, 4);
  // Every step goes to a neighbouring, open cell.
  for (size_t i = 1; i < path.size(); ++i) {
    EXPECT_FALSE(cells.At(path[i]->c, path[i]->r).isFilled);
    EXPECT_LE(std::abs(path[i]->r - path[i - 1]->r), 1);
  }
}

TEST(GhostPath, AWallOfBubblesOrAFilledEndLeavesNoPath) {
  // Row 2 is closed: nothing below it can reach row 0, though rows 0-1 and 3-4 are open.
  CellArray<CellState> cells = Cells(7, 5, OpenRows(7, {0, 1, 3, 4}));
  CellArray<PathNode> nodes = GhostNodes(cells);
  EXPECT_TRUE(FindGhostPath(nodes, {}, 3, 4, 3, 0).empty());
  EXPECT_FALSE(FindGhostPath(nodes, {}, 3, 4, 0, 3).empty());
  // An end that is itself filled is never reached, however open the way to it.
  CellArray<CellState> open = Cells(7, 5, OpenRows(7, {1, 2, 3, 4}));
  CellArray<PathNode> openNodes = GhostNodes(open);
  EXPECT_TRUE(FindGhostPath(openNodes, {}, 3, 4, 3, 0).empty());
  EXPECT_FALSE(FindGhostPath(openNodes, {}, 3, 4, 3, 1).empty());
}

TEST(GhostPath, TheMissingLastCellOfAnOddRowIsNeverWalkable) {
  const CellArray<CellState> cells(5, 3);
  const CellArray<PathNode> nodes = GhostNodes(cells);
  EXPECT_TRUE(nodes.At(4, 0).isWalkable);
  EXPECT_FALSE(nodes.At(4, 1).isWalkable);
  EXPECT_TRUE(nodes.At(3, 1).isWalkable);
}

}  // namespace
}  // namespace popcomb
