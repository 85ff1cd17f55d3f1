// Where a rectangle hangs in its parent: the anchor corners as fractions of the parent's rectangle, and the pivot
// as a fraction of its own, about which it is placed, scaled and turned.
#pragma once

#include "engine/core/math.h"

namespace popcomb {

struct Anchors {
  Vec2 min{0.5F, 0.5F};
  Vec2 max{0.5F, 0.5F};
  Vec2 pivot{0.5F, 0.5F};

  // One point of the parent, with the pivot at the same place of the child.
  static constexpr Anchors At(Vec2 point) { return {point, point, point}; }
  static constexpr Anchors Center() { return At({0.5F, 0.5F}); }
  static constexpr Anchors Top() { return At({0.5F, 1}); }
  static constexpr Anchors Bottom() { return At({0.5F, 0}); }
  static constexpr Anchors Left() { return At({0, 0.5F}); }
  static constexpr Anchors Right() { return At({1, 0.5F}); }
  static constexpr Anchors TopLeft() { return At({0, 1}); }
  static constexpr Anchors TopRight() { return At({1, 1}); }
  static constexpr Anchors BottomLeft() { return At({0, 0}); }
  static constexpr Anchors BottomRight() { return At({1, 0}); }

  // The whole parent; the size then adds to the parent's.
  static constexpr Anchors Stretch() { return {{0, 0}, {1, 1}, {0.5F, 0.5F}}; }
  // A band across the parent's width at its top, middle or bottom; its height is the size's.
  static constexpr Anchors StretchTop() { return {{0, 1}, {1, 1}, {0.5F, 1}}; }
  static constexpr Anchors StretchMiddle() { return {{0, 0.5F}, {1, 0.5F}, {0.5F, 0.5F}}; }
  static constexpr Anchors StretchBottom() { return {{0, 0}, {1, 0}, {0.5F, 0}}; }
  // A band up the parent's height at its left, centre or right; its width is the size's.
  static constexpr Anchors StretchLeft() { return {{0, 0}, {0, 1}, {0, 0.5F}}; }
  static constexpr Anchors StretchCenter() { return {{0.5F, 0}, {0.5F, 1}, {0.5F, 0.5F}}; }
  static constexpr Anchors StretchRight() { return {{1, 0}, {1, 1}, {1, 0.5F}}; }

  bool operator==(const Anchors&) const = default;
};

}  // namespace popcomb
