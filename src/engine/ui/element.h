// The base of what a canvas draws: images, labels and interface particles. Elements are not drawables of their
// own; their canvas draws them in hierarchy order, so a child is drawn over its parent.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/tinted.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

// Where and how an element is drawn this time.
struct ElementDraw {
  DrawList& list;
  // From the node's units to the list's.
  Mat4 matrix{1};
  // The node's rectangle about its pivot.
  Rect rect;
  // The alpha groups above multiplied, times nothing of the element's own.
  float alpha = 1;
  DrawEffects effects;
  // One window pixel in the list's units.
  float unitsPerPixel = 1;

  // The element's colour with the groups' alpha.
  Color Tint(Color color) const { return color.WithAlpha(color.a * alpha); }
};

// Something a touch can hit. The point is in the node's units, the pivot at 0.
class RaycastTarget {
 public:
  virtual ~RaycastTarget() = default;
  virtual bool IsHitAt(Vec2 localPoint, const Rect& localRect) const = 0;
};

class Element : public Tinted, public RaycastTarget {
 public:
  // Whether touches stop at it. Those that do not pass through to what lies below.
  bool raycastTarget = true;

  void OnAttach() override { detail::NoteParts(node); }
  void OnDetach() override { detail::NoteParts(node); }

  virtual void DrawElement(const ElementDraw& draw) const = 0;
  bool IsHitAt(Vec2 localPoint, const Rect& localRect) const override {
    return raycastTarget && localRect.Contains(localPoint);
  }
};

}  // namespace popcomb
