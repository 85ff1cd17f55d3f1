// One cell of the ghost's path search.
#pragma once

namespace popcomb {

struct PathNode {
  // Row index counted down from 0, and column.
  int r = 0;
  int c = 0;
  // Cost of the best known path from the start; estimate to the end; their sum.
  int gCost = 0;
  int hCost = 0;
  int fCost = 0;
  bool isWalkable = true;
  // Predecessor on the best known path; none at the start. Nodes live in the grid's node array.
  PathNode* cameFromNode = nullptr;
  // Orders the candidate targets of a row.
  int distanceToGhost = 0;

  void CalculateFCost() { fCost = gCost + hCost; }
  // Writes the node's cell and walkability to the log.
  void PrintNode() const;
};

}  // namespace popcomb
