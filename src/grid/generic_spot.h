// A snap point around a bubble of a turning level: where a landing ball may settle, and which cell it stands for.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace popcomb {

class GenericSpot final : public Component {
 public:
  // Offset from the bubble, and the row and column step from the bubble to this spot.
  Vec3 localPosition{0};
  int rowDelta = 0;
  int colDelta = 0;
  // The cell it stands for; the row as a row number (zero or negative).
  int actualrow = 0;
  int actualcol = 0;

  void SetData(int rVal, int cVal, Vec3 localPos) {
    rowDelta = rVal;
    colDelta = cVal;
    localPosition = localPos;
  }
  void SetActualRowCol(int rVal, int cVal) {
    actualrow = rVal;
    actualcol = cVal;
  }

  void CopyFrom(const Component& original) override {
    const auto& other = static_cast<const GenericSpot&>(original);
    localPosition = other.localPosition;
    rowDelta = other.rowDelta;
    colDelta = other.colDelta;
    actualrow = other.actualrow;
    actualcol = other.actualcol;
  }
};

}  // namespace popcomb
