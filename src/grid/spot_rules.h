// Where the markers of placement control show, and how tap control lets hanging bubbles slide down: plain rules
// over the grid's cells.
#pragma once

#include <vector>

#include "grid/cell_array.h"
#include "grid/grid_fills.h"
#include "levels/grid_vocabulary.h"

namespace popcomb {

// The empty cells beside and below the bubbles, in the order they are offered (row by row from the top, left to
// right); a cell offered twice is listed twice. Only cells with a marker are offered below a bubble.
std::vector<GridSpot> ActivePlacementSpots(const CellArray<CellState>& cells, const CellArray<bool>& hasMarker);

struct SlideMove {
  GridSpot from;
  GridSpot to;
};
// The bubbles that hang over a gap slide straight down until they rest on a bubble or reach `nearRow`; the
// lowest move first. `nearRow` is the lowest row a bubble may take.
std::vector<SlideMove> TapShiftMoves(const CellArray<CellState>& cells, int nearRow);

}  // namespace popcomb
