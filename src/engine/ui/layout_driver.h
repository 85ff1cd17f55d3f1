// What places the children of a node during the layout pass: rows, columns, grids and pagers.
#pragma once

#include "engine/core/math.h"

namespace popcomb {

class RectTransform;

class LayoutDriver {
 public:
  virtual ~LayoutDriver() = default;
  // Whether it sizes its own node from its children, which the pass then measures before its parent places it.
  virtual bool FitsContent() const { return false; }
  // Sets the node's size from its children's. Only called when FitsContent.
  virtual void Fit(RectTransform& /*own*/) {}
  // Places the children inside the node's rectangle, about its pivot.
  virtual void Arrange(const Rect& ownRect) = 0;
};

}  // namespace popcomb
