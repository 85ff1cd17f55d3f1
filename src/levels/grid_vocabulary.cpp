#include "levels/grid_vocabulary.h"

namespace popcomb {

GridSpot NeighbourSpot(GridSpot from, GridDirection direction) {
  const bool isOdd = from.row % 2 != 0;
  // Going up or down, the cell to the right is one column on when the row is shifted right, the same column else.
  const int32_t downRight = isOdd ? 1 : 0;
  switch (direction) {
    case GridDirection::RIGHT: return {from.row, from.col + 1};
    case GridDirection::BOTTOM_RIGHT: return {from.row + 1, from.col + downRight};
    case GridDirection::BOTTOM_LEFT: return {from.row + 1, from.col + downRight - 1};
    case GridDirection::LEFT: return {from.row, from.col - 1};
    case GridDirection::TOP_LEFT: return {from.row - 1, from.col + downRight - 1};
    case GridDirection::TOP_RIGHT: return {from.row - 1, from.col + downRight};
  }
  return from;
}

}  // namespace popcomb
