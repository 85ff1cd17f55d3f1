// The ghost's path search over the cells: an A* search whose steps are the six honeycomb neighbours, with the
// straight and diagonal costs of a square grid. Works on a node array the caller owns.
//
//   CellArray<PathNode> nodes = GhostNodes(cells);
//   const std::vector<PathNode*> path = FindGhostPath(nodes, {}, 5, 6, 4, 0);
#pragma once

#include <vector>

#include "grid/cell_array.h"
#include "grid/grid_fills.h"
#include "grid/path_node.h"

namespace popcomb {

struct GhostCosts {
  int straight = 10;
  int diagonal = 14;
};

// Diagonal cost for each step both row and column change, straight cost for the rest.
int GhostDistanceCost(const GhostCosts& costs, const PathNode& a, const PathNode& b);
// The first node with the smallest total cost; none for an empty list.
PathNode* LowestFCostNode(const std::vector<PathNode*>& nodes);
// From `end` back along the predecessors, returned start first.
std::vector<PathNode*> PathTo(PathNode* end);
// The nodes of the in-grid neighbours of (c, r), walkable or not.
std::vector<PathNode*> NeighbourNodes(CellArray<PathNode>& nodes, int c, int r);
// One node per cell; walkable where the cell is empty and exists (not the missing last cell of an odd row).
void SetWalkable(CellArray<PathNode>& nodes, const CellArray<CellState>& cells);
CellArray<PathNode> GhostNodes(const CellArray<CellState>& cells);
// The path from start to end, both included, or empty when the end cannot be reached.
std::vector<PathNode*> FindGhostPath(CellArray<PathNode>& nodes, const GhostCosts& costs, int startC, int startR,
                                     int endC, int endR);

}  // namespace popcomb
