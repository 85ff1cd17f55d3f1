/*
 * Turns a fire arrow from one direction to the next, gives its angle, and walks its ray one cell
 * at a time, all as pure functions without shared state.
 */
#include "grid/special_rules.h"

#include <array>
#include <cstddef>

namespace popcomb {
namespace {

struct RayStep {
  int dr;
  int dc;
};

// By direction: RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT, LEFT, TOP_LEFT, TOP_RIGHT; rows count downward.
constexpr std::array<RayStep, 6> kRaySteps{{{0, 1}, {1, 1}, {1, -1}, {0, -1}, {-1, -1}, {-1, 1}}};

}  // namespace

GridDirection NextFireArrowDirection(GridDirection direction) {
  switch (direction) {
    case GridDirection::RIGHT: return GridDirection::LEFT;
    case GridDirection::BOTTOM_RIGHT: return GridDirection::BOTTOM_LEFT;
    case GridDirection::BOTTOM_LEFT: return GridDirection::LEFT;
    case GridDirection::LEFT: return GridDirection::TOP_LEFT;
    case GridDirection::TOP_LEFT: return GridDirection::TOP_RIGHT;
    case GridDirection::TOP_RIGHT: return GridDirection::RIGHT;
  }
  return direction;
}

float FireArrowAngle(GridDirection direction) {
  switch (direction) {
    case GridDirection::RIGHT: return 0;
    case GridDirection::BOTTOM_RIGHT: return -64;
    case GridDirection::BOTTOM_LEFT: return -116;
    case GridDirection::LEFT: return -180;
    case GridDirection::TOP_LEFT: return -244;
    case GridDirection::TOP_RIGHT: return 64;
  }
  return 0;
}

// The column changes on a diagonal only when the row entered calls for it. Going BOTTOM_RIGHT from
// row 2, column 4 gives row 3, column 4, then row 4, column 5. No bounds are checked, so the
// caller must test the result against the grid.
GridSpot NextRayCell(GridSpot cell, GridDirection direction) {
  // The enum's value is the table index, so both must keep the same order.
  const RayStep step = kRaySteps[static_cast<std::size_t>(direction)];
  GridSpot next{.row = cell.row + step.dr, .col = cell.col};
  if (step.dr == 0) {
    next.col += step.dc;
  } else if (step.dc > 0 && next.row % 2 == 0) {
    next.col += 1;
  } else if (step.dc < 0 && next.row % 2 != 0) {
    next.col -= 1;
  }
  return next;
}

}  // namespace popcomb
