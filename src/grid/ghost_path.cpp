/*
 * An A* search over nodes that the caller owns. SetWalkable must have filled in positions and
 * walkability first, which GhostNodes does; FindGhostPath then resets the costs and predecessors,
 * opens the cheapest node again and again, and lets PathTo follow the predecessors back. The
 * returned pointers lead into the caller's array, so it must outlive the path, and a later search
 * on it overwrites the predecessors.
 */
#include "grid/ghost_path.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "grid/grid_geometry.h"

namespace popcomb {
namespace {

// Marks a node no route has reached yet; the first real cost falls below it and is taken.
constexpr int kUnreachedCost = 99999999;

bool Contains(const std::vector<PathNode*>& set, const PathNode* node) {
  return std::find(set.begin(), set.end(), node) != set.end();
}

}  // namespace

void PathNode::PrintNode() const {
  Log::Info("Node row= {} column= {} is walkable= {}", r, c, isWalkable ? "True" : "False");
}

// Three rows and one column apart cost 14 * 1 + 10 * 2 = 34 with the default costs.
int GhostDistanceCost(const GhostCosts& costs, const PathNode& a, const PathNode& b) {
  const int dr = std::abs(a.r - b.r);
  const int dc = std::abs(a.c - b.c);
  return costs.diagonal * std::min(dr, dc) + costs.straight * std::abs(dr - dc);
}

// The strict comparison lets the earlier node win a tie, so equal costs resolve the same way on
// each run.
PathNode* LowestFCostNode(const std::vector<PathNode*>& nodes) {
  PathNode* lowest = nullptr;
  for (PathNode* node : nodes) {
    if (!lowest || node->fCost < lowest->fCost) lowest = node;
  }
  return lowest;
}

std::vector<PathNode*> PathTo(PathNode* end) {
  std::vector<PathNode*> path;
  for (PathNode* node = end; node; node = node->cameFromNode) path.push_back(node);
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<PathNode*> NeighbourNodes(CellArray<PathNode>& nodes, int c, int r) {
  std::vector<PathNode*> neighbours;
  // The steps depend on the row, because odd rows are shifted against even ones.
  for (const NeighbourStep step : NeighbourSteps(r)) {
    const int nc = c + step.dc;
    const int nr = r + step.dr;
    if (IsInRange(nodes.Columns(), nodes.Rows(), nc, nr)) neighbours.push_back(&nodes.At(nc, nr));
  }
  return neighbours;
}

void SetWalkable(CellArray<PathNode>& nodes, const CellArray<CellState>& cells) {
  for (int c = 0; c < nodes.Columns(); ++c) {
    for (int r = 0; r < nodes.Rows(); ++r) {
      PathNode& node = nodes.At(c, r);
      node.c = c;
      node.r = r;
      // The range test comes first because At throws outside the array; it also makes the missing
      // last cell of an odd row a wall.
      node.isWalkable = IsInRange(cells.Columns(), cells.Rows(), c, r) && !cells.At(c, r).isFilled;
    }
  }
}

CellArray<PathNode> GhostNodes(const CellArray<CellState>& cells) {
  CellArray<PathNode> nodes(cells.Columns(), cells.Rows());
  SetWalkable(nodes, cells);
  return nodes;
}

std::vector<PathNode*> FindGhostPath(CellArray<PathNode>& nodes, const GhostCosts& costs, int startC, int startR,
                                     int endC, int endR) {
  if (!nodes.Contains(startC, startR) || !nodes.Contains(endC, endR)) return {};
  PathNode* start = &nodes.At(startC, startR);
  PathNode* end = &nodes.At(endC, endR);
  for (int c = 0; c < nodes.Columns(); ++c) {
    for (int r = 0; r < nodes.Rows(); ++r) {
      PathNode& node = nodes.At(c, r);
      // Costs left from an earlier search would make new routes look worse and be refused.
      node.gCost = kUnreachedCost;
      node.CalculateFCost();
      node.cameFromNode = nullptr;
    }
  }
  start->gCost = 0;
  start->hCost = GhostDistanceCost(costs, *start, *end);
  start->CalculateFCost();

  std::vector<PathNode*> open{start};
  std::vector<PathNode*> closed;
  while (!open.empty()) {
    PathNode* current = LowestFCostNode(open);
    // Tested when the node is taken out, not when it is first seen, so a cheaper route to the end
    // can still replace the first one. With start equal to end the path is that one node, even if
    // its cell is filled.
    if (current->r == end->r && current->c == end->c) return PathTo(end);
    open.erase(std::find(open.begin(), open.end(), current));
    closed.push_back(current);
    for (PathNode* neighbour : NeighbourNodes(nodes, current->c, current->r)) {
      if (Contains(closed, neighbour)) continue;
      if (!neighbour->isWalkable) {
        // Closing a blocked node spares later rounds the test. A filled end is closed here too, so
        // the search then runs dry and returns an empty path.
        closed.push_back(neighbour);
        continue;
      }
      // A step that changes both row and column costs 14, one that changes a single one costs 10,
      // though both are one cell on the honeycomb.
      const int tentative = current->gCost + GhostDistanceCost(costs, *current, *neighbour);
      if (tentative >= neighbour->gCost) continue;
      neighbour->cameFromNode = current;
      neighbour->gCost = tentative;
      neighbour->hCost = GhostDistanceCost(costs, *neighbour, *end);
      neighbour->CalculateFCost();
      // A node already open was updated in place through its pointer and must not be listed twice.
      if (!Contains(open, neighbour)) open.push_back(neighbour);
    }
  }
  return {};
}

}  // namespace popcomb
