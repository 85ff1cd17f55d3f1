// The base of what a canvas draws: images, labels and interface particles. Elements are not drawables of their
// own; their canvas draws them in hierarchy order, so a child is drawn over its parent.
#pragma once

#include <algorithm>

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

// How an element is drawn apart from its colour, as a material would: only the element itself, not what lies under
// it in the hierarchy. A locked badge or a button that is not ready yet goes grey this way and still takes touches.
enum class ElementLook { Colour, Grey, BrightGrey };
// The white that BrightGrey adds after the grey.
inline constexpr float kBrightGreyFlash = 0.1F;

class Element : public Tinted, public RaycastTarget {
 public:
  // Whether touches stop at it. Those that do not pass through to what lies below.
  bool raycastTarget = true;
  ElementLook look = ElementLook::Colour;

  void OnAttach() override { detail::NoteParts(node); }
  void OnDetach() override { detail::NoteParts(node); }
  void CopyFrom(const Component& original) override {
    Tinted::CopyFrom(original);
    look = static_cast<const Element&>(original).look;
  }

  // The effects to draw it with, given those of the controls above it.
  DrawEffects EffectsOf(DrawEffects inherited) const {
    if (look == ElementLook::Colour) return inherited;
    inherited.greyscale = 1;
    if (look == ElementLook::BrightGrey) inherited.flash = std::max(inherited.flash, kBrightGreyFlash);
    return inherited;
  }

  virtual void DrawElement(const ElementDraw& draw) const = 0;
  bool IsHitAt(Vec2 localPoint, const Rect& localRect) const override {
    return raycastTarget && localRect.Contains(localPoint);
  }
};

}  // namespace popcomb
