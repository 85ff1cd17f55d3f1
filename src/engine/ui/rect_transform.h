// The anchored rectangle of an interface node. Its place follows its parent's rectangle; the layout pass turns it
// into the node's local position once something has changed, so a screen that stands still costs nothing.
//
//   rect->SetAnchors(Anchors::TopRight());
//   rect->SetSizeDelta({120, 120});
//   rect->SetAnchoredPosition({-40, -40});
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

namespace popcomb {

class AlphaGroup;
class Canvas;
class ClipRect;
class Element;
class LayoutDriver;
class RaycastTarget;
class RectTransform;
class Selectable;

namespace detail {
class LayoutPass;

// What the walks over the interface need of a node, found once and kept until its components change, so that a
// frame's drawing and a touch's raycast do not search every node's components by class.
struct NodeParts {
  Ref<Element> element;
  Ref<AlphaGroup> alphaGroup;
  Ref<Selectable> control;
  Ref<ClipRect> clip;
  Ref<LayoutDriver> driver;
  std::vector<Ref<RaycastTarget>> targets;
  bool isCanvas = false;
};

// The node's rectangle, found by its exact class (it is nearly always the first component), or null.
RectTransform* FastRectOf(const Node& node);
// For the toolkit's components when they come to a node or leave it.
void NoteParts(Ref<Node> node);
}  // namespace detail

class RectTransform final : public Component {
 public:
  Vec2 AnchorMin() const { return _anchors.min; }
  Vec2 AnchorMax() const { return _anchors.max; }
  Vec2 Pivot() const { return _anchors.pivot; }
  const Anchors& GetAnchors() const { return _anchors; }
  // The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  // What the rectangle adds to the span of its anchors; with both anchors at one point, its size.
  Vec2 SizeDelta() const { return _sizeDelta; }
  // The edges' distances from their anchors: bottom left, and top right.
  Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _anchors.pivot; }
  Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (Vec2(1) - _anchors.pivot); }

  void SetAnchors(const Anchors& anchors);
  void SetAnchorMin(Vec2 anchor);
  void SetAnchorMax(Vec2 anchor);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, _anchoredPosition.y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({_anchoredPosition.x, y}); }
  void SetSizeDelta(Vec2 sizeDelta);
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
  // Places it on all four edges of the parent at once, as Anchors::Stretch with these insets (left, bottom, right,
  // top, each inwards).
  void SetInsets(float left, float bottom, float right, float top);

  // The rectangle about the pivot, in the node's own units. It settles a pending layout first.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  // Where the rectangle lies on its canvas (screen units for a canvas on the screen), as an upright box around it
  // however it is scaled or turned. It settles a pending layout first.
  Rect ScreenRect() const;
  // From the node's own units to its canvas's, once a pending layout has settled.
  Mat4 CanvasMatrix() const;
  // A point of the canvas in the node's own units, the pivot at 0.
  Vec2 CanvasToLocal(Vec2 point) const;
  // Where the rectangle would lie in its parent's units with the present anchors and offsets, before the layout
  // pass has run: for scroll views and pagers, which move their content between passes.
  Rect RectInParent() const;
  Ref<Canvas> GetCanvas() const;

  // Asks the next layout pass to place it and its children again. The setters call this.
  void MarkDirty();
  // Whether the next layout pass looks at it: it or a rectangle below it waits.
  bool IsLayoutPending() const { return _isDirty || _hasDirtyBelow; }

  const detail::NodeParts& Parts() const;

  void OnAttach() override;
  void OnDetach() override;
  void CopyFrom(const Component& original) override;
  void OnParentChanged() override { MarkDirty(); }
  void OnChildrenChanged() override;

 private:
  friend class detail::LayoutPass;
  friend void detail::NoteParts(Ref<Node> node);

  Anchors _anchors = Anchors::Center();
  Vec2 _anchoredPosition{0};
  Vec2 _sizeDelta{100, 100};
  Rect _localRect{{-50, -50}, {50, 50}};
  bool _isDirty = true;
  // Some rectangle below it waits for the layout pass, which leaves the other branches alone.
  bool _hasDirtyBelow = false;
  mutable bool _arePartsStale = true;
  mutable detail::NodeParts _parts;
};

// The node's rectangle, or none.
Ref<RectTransform> RectOf(Ref<Node> node);

}  // namespace popcomb
