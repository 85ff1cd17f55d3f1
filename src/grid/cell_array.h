// A value for every cell of the grid, indexed [column, row index] as the grid is: rows count down from the top.
//
//   CellArray<Ref<Node>> grid(columns, rows);
//   if (grid.Contains(c, r) && grid.At(c, r)) ...
#pragma once

#include <stdexcept>
#include <vector>

namespace popcomb {

template <class T>
class CellArray {
 public:
  CellArray() = default;
  CellArray(int columns, int rows) : _columns(columns), _rows(rows), _cells(Size(columns, rows)) {}

  int Columns() const { return _columns; }
  int Rows() const { return _rows; }
  // Inside the array. Odd rows have one cell fewer, which this does not know: see IsInRange.
  bool Contains(int c, int r) const { return c >= 0 && r >= 0 && c < _columns && r < _rows; }

  T& At(int c, int r) { return _cells.at(Index(c, r)).value; }
  const T& At(int c, int r) const { return _cells.at(Index(c, r)).value; }

  void Fill(const T& value) {
    for (Slot& slot : _cells) slot.value = value;
  }

 private:
  // A box per cell, so that a CellArray<bool> hands out real references.
  struct Slot {
    T value{};
  };

  static size_t Size(int columns, int rows) {
    return columns > 0 && rows > 0 ? static_cast<size_t>(columns) * static_cast<size_t>(rows) : 0;
  }
  // A cell outside throws rather than reading a neighbouring column.
  size_t Index(int c, int r) const {
    if (!Contains(c, r)) throw std::out_of_range("cell outside the grid");
    return static_cast<size_t>(c) * static_cast<size_t>(_rows) + static_cast<size_t>(r);
  }

  int _columns = 0;
  int _rows = 0;
  std::vector<Slot> _cells;
};

}  // namespace popcomb
