// The flood fills of the grid over a plain picture of its cells: the cluster a shot completes and what holds on to
// the ceiling. The grid manager takes the picture, runs these and then acts on bubbles.
//
//   const CellArray<CellState> cells = grid.TakeCellStates();
//   const ClusterFill fill = FillCluster(cells, {.row = 3, .col = 4}, BubbleType::RED);
//   for (const GridSpot spot : fill.cluster) ...
#pragma once

#include <vector>

#include "grid/cell_array.h"
#include "levels/bubble_type.h"
#include "levels/grid_vocabulary.h"

namespace popcomb {

// What the rules read of one cell.
struct CellState {
  bool isFilled = false;
  BubbleType kind = BubbleType::EMPTY;
  BubbleColors colors;
  bool isIced = false;
  bool hasCloud = false;
  // An explosive grid bubble that has not gone off yet.
  bool isPendingExplosive = false;
};

// A neighbour of colour `color` joins its cluster: not iced, one of its colours, and no explosive.
bool JoinsCluster(const CellState& cell, BubbleType color);

struct ClusterFill {
  // In the order the fill took them, the start first.
  std::vector<GridSpot> cluster;
  // Met beside the cluster, once for each cluster cell they touch.
  std::vector<GridSpot> iced;
  std::vector<GridSpot> clones;
  std::vector<GridSpot> clouds;
  // A neighbour that did not join, and the cluster cell it was met from.
  struct Edge {
    GridSpot cell;
    GridSpot from;
  };
  std::vector<Edge> edges;
};

// Breadth first from `start`, over the neighbours in their fixed order.
ClusterFill FillCluster(const CellArray<CellState>& cells, GridSpot start, BubbleType color);

// Everything reached from the seeds over filled neighbours, whatever their kind.
struct AnchorFill {
  CellArray<bool> anchored;
  // Anchored cells taken from the queue.
  int count = 0;
};
AnchorFill FillAnchored(const CellArray<CellState>& cells, const std::vector<GridSpot>& seeds);

}  // namespace popcomb
