// The layout pass: rectangles from anchors, top down, with content-fitting groups measured bottom up first.
#pragma once

#include "engine/core/math.h"

namespace popcomb {

class Node;
class RectTransform;

namespace detail {

struct Placement {
  Rect localRect;  // About the pivot.
  Vec2 pivot{0};   // In the parent's units, about its pivot.
};
Placement Place(const RectTransform& rect, const Rect& parentRect);

// The size that a layout group counts for a child: its size delta along an axis where its anchors meet, else
// what it had in the last pass.
Vec2 LaidOutSize(const RectTransform& rect);

class LayoutPass {
 public:
  void Run();

 private:
  void Visit(Node& node, const Rect& parentRect, bool isParentChanged);
  void Measure(Node& node);
};

}  // namespace detail
}  // namespace popcomb
