/*
 * Scans the grid's cells for empty spots next to bubbles and works out how hanging bubbles fall.
 * Both functions only read the cells they are given and return a list, so the caller applies the
 * result. Both depend on the half-cell shift of odd rows to find the neighbours below.
 */
#include "grid/spot_rules.h"

#include "grid/grid_geometry.h"

namespace popcomb {

std::vector<GridSpot> ActivePlacementSpots(const CellArray<CellState>& cells, const CellArray<bool>& hasMarker) {
  std::vector<GridSpot> active;
  const int columns = cells.Columns();
  const int rows = cells.Rows();
  const auto offer = [&](int c, int r, bool isMarkerNeeded) {
    if (!IsInRange(columns, rows, c, r)) return;
    // A marker array smaller than the grid counts as having no marker there.
    if (isMarkerNeeded && !(hasMarker.Contains(c, r) && hasMarker.At(c, r))) return;
    if (!cells.At(c, r).isFilled) active.push_back({.row = r, .col = c});
  };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (!IsInRange(columns, rows, c, r) || !cells.At(c, r).isFilled) continue;
      if (c > 0) offer(c - 1, r, false);
      offer(c + 1, r, false);
      if (r + 1 >= rows) continue;
      if (r % 2 != 0) {
        offer(c, r + 1, true);
        offer(c + 1, r + 1, true);
      } else {
        offer(c, r + 1, true);
        if (c > 0) offer(c - 1, r + 1, true);
      }
    }
  }
  return active;
}

std::vector<SlideMove> TapShiftMoves(const CellArray<CellState>& cells, int nearRow) {
  const int columns = cells.Columns();
  const int rows = cells.Rows();
  // The moves play out on this copy, so each bubble sees where the earlier ones came to rest.
  CellArray<bool> filled(columns, rows);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) filled.At(c, r) = IsInRange(columns, rows, c, r) && cells.At(c, r).isFilled;
  }
  const auto isOpen = [&](int c, int r) { return IsInRange(columns, rows, c, r) && !filled.At(c, r); };
  std::vector<SlideMove> moves;
  // Going from the bottom row up lets a bubble fall into a cell that one below it has just left.
  for (int r = rows - 1; r >= 0; --r) {
    for (int c = 0; c < columns; ++c) {
      if (!filled.At(c, r) || r + 1 >= rows) continue;
      // The cell below: the same column, but below-left from the last column of an even row.
      const int a = r % 2 == 0 && c == columns - 1 ? c - 1 : c;
      if (!isOpen(a, r + 1) || r >= nearRow) continue;
      // With `nearRow` 5 and nothing below, a bubble in row 2 starts at j = 3 and ends in row 5.
      int j = r + 1;
      while (j < nearRow && isOpen(a, j + 1)) ++j;
      filled.At(c, r) = false;
      filled.At(a, j) = true;
      moves.push_back({.from = {.row = r, .col = c}, .to = {.row = j, .col = a}});
    }
  }
  return moves;
}

}  // namespace popcomb
