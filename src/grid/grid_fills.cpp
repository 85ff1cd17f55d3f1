/*
 * Walks the honeycomb breadth first over a snapshot of cell states, without touching any bubble.
 * One fill grows a colour cluster from a start cell and records what it meets along the rim; the
 * other spreads from several seeds through filled cells of whatever kind. Both mark a cell when it
 * is queued, not when it is taken out, so no cell is queued twice.
 */
#include "grid/grid_fills.h"

#include <deque>

#include "grid/grid_geometry.h"

namespace popcomb {
namespace {

bool IsCellInRange(const CellArray<CellState>& cells, int c, int r) {
  return IsInRange(cells.Columns(), cells.Rows(), c, r);
}

}  // namespace

bool JoinsCluster(const CellState& cell, BubbleType color) {
  return cell.isFilled && !cell.isIced && MatchesColor(cell.colors, color) && !IsExplosiveGridBubble(cell.kind);
}

ClusterFill FillCluster(const CellArray<CellState>& cells, GridSpot start, BubbleType color) {
  ClusterFill fill;
  if (!IsCellInRange(cells, start.col, start.row)) return fill;
  CellArray<bool> visited(cells.Columns(), cells.Rows());
  // The start is taken without a colour test. If its cell is empty it stays out of the cluster,
  // yet its neighbours are still examined.
  visited.At(start.col, start.row) = true;
  std::deque<GridSpot> queue{start};
  while (!queue.empty()) {
    const GridSpot spot = queue.front();
    queue.pop_front();
    if (cells.At(spot.col, spot.row).isFilled) fill.cluster.push_back(spot);
    for (const NeighbourStep step : NeighbourSteps(spot.row)) {
      const GridSpot next{.row = spot.row + step.dr, .col = spot.col + step.dc};
      if (!IsCellInRange(cells, next.col, next.row)) continue;
      const CellState& cell = cells.At(next.col, next.row);
      if (!cell.isFilled) continue;
      if (cell.isIced) fill.iced.push_back(next);
      if (cell.kind == BubbleType::CLONE) fill.clones.push_back(next);
      if (cell.hasCloud) fill.clouds.push_back(next);
      if (JoinsCluster(cell, color)) {
        // Tested after the iced, clone and cloud lists are filled, so those record repeated
        // contacts even for visited cells.
        if (visited.At(next.col, next.row)) continue;
        visited.At(next.col, next.row) = true;
        queue.push_back(next);
      } else {
        fill.edges.push_back({.cell = next, .from = spot});
      }
    }
  }
  return fill;
}

AnchorFill FillAnchored(const CellArray<CellState>& cells, const std::vector<GridSpot>& seeds) {
  AnchorFill fill{.anchored = CellArray<bool>(cells.Columns(), cells.Rows())};
  std::deque<GridSpot> queue;
  for (const GridSpot seed : seeds) {
    // A web standing in the ceiling row arrives as a seed twice; the second is skipped and count
    // stays exact.
    if (!cells.Contains(seed.col, seed.row) || fill.anchored.At(seed.col, seed.row)) continue;
    fill.anchored.At(seed.col, seed.row) = true;
    queue.push_back(seed);
  }
  while (!queue.empty()) {
    const GridSpot spot = queue.front();
    queue.pop_front();
    ++fill.count;
    for (const NeighbourStep step : NeighbourSteps(spot.row)) {
      const int c = spot.col + step.dc;
      const int r = spot.row + step.dr;
      if (!IsCellInRange(cells, c, r) || !cells.At(c, r).isFilled || fill.anchored.At(c, r)) continue;
      fill.anchored.At(c, r) = true;
      queue.push_back({.row = r, .col = c});
    }
  }
  return fill;
}

}  // namespace popcomb
