// The fire arrow's turns and ray as plain rules over cells and directions.
//
//   const GridDirection next = NextFireArrowDirection(GridDirection::RIGHT);  // LEFT
//   const GridSpot cell = NextRayCell({.row = 2, .col = 4}, GridDirection::BOTTOM_RIGHT);
#pragma once

#include "levels/grid_vocabulary.h"

namespace popcomb {

// The direction after one turn: RIGHT turns to LEFT, so an arrow that once points right never points down again.
GridDirection NextFireArrowDirection(GridDirection direction);
// The arrow's angle about z, in degrees, when it points in `direction`.
float FireArrowAngle(GridDirection direction);
// The next cell of a ray from `cell` in `direction`, over the honeycomb whose odd rows sit half a cell right.
GridSpot NextRayCell(GridSpot cell, GridDirection direction);

}  // namespace popcomb
