/*
 * Keeps an interface rectangle's anchors, offset and size, and records which rectangles the layout
 * pass has to place again. A setter that changes a value ends in MarkDirty, which flags this
 * rectangle, the way down to it and, outside a pass, the interface as a whole. Reading works the
 * other way round: LocalRect, ScreenRect and CanvasMatrix run UI::Layout first, so a read can cost
 * a layout. The node holds a plain pointer to its rectangle, which OnAttach and OnDetach maintain,
 * and the rectangle caches the node's other parts until NoteParts marks them stale.
 */
#include "engine/ui/rect_transform.h"

#include <typeinfo>

#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/element.h"
#include "engine/ui/layout_driver.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_state.h"

namespace popcomb {

void RectTransform::SetAnchors(const Anchors& anchors) {
  // Setting the same anchors again marks nothing, so it causes no layout. The position and size
  // setters keep the same rule.
  if (_anchors == anchors) return;
  _anchors = anchors;
  MarkDirty();
}

void RectTransform::SetAnchorMin(Vec2 anchor) { SetAnchors({anchor, _anchors.max, _anchors.pivot}); }
void RectTransform::SetAnchorMax(Vec2 anchor) { SetAnchors({_anchors.min, anchor, _anchors.pivot}); }
void RectTransform::SetPivot(Vec2 pivot) { SetAnchors({_anchors.min, _anchors.max, pivot}); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  if (_anchoredPosition == position) return;
  _anchoredPosition = position;
  MarkDirty();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (_sizeDelta == sizeDelta) return;
  _sizeDelta = sizeDelta;
  MarkDirty();
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  const Vec2 sizeDelta = offsetMax - offsetMin;
  SetSizeDelta(sizeDelta);
  // The inverse of OffsetMin and OffsetMax: with the pivot in the middle, offsets (10, 20) and
  // (110, 60) give a size delta of (100, 40) and a position of (60, 40).
  SetAnchoredPosition(offsetMin + sizeDelta * _anchors.pivot);
}

void RectTransform::SetInsets(float left, float bottom, float right, float top) {
  SetAnchors({{0, 0}, {1, 1}, _anchors.pivot});
  // Right and top count inwards, hence the minus signs: insets of 10 left and 30 right give a size
  // delta of -40, so the rectangle is 40 narrower than its parent.
  SetOffsets({left, bottom}, {-right, -top});
}

Rect RectTransform::LocalRect() const {
  UI::Layout();
  return _localRect;
}

Rect RectTransform::ScreenRect() const {
  UI::Layout();
  return detail::Bounds(CanvasMatrix(), _localRect);
}

Mat4 RectTransform::CanvasMatrix() const {
  UI::Layout();
  const Ref<Canvas> canvas = GetCanvas();
  const Mat4 world = node->WorldMatrix();
  // With no canvas above the node, the result is in world units.
  return canvas ? canvas->ToCanvas() * world : world;
}

Vec2 RectTransform::CanvasToLocal(Vec2 point) const { return glm::inverse(CanvasMatrix()) * Vec4(point, 0, 1); }

Rect RectTransform::RectInParent() const {
  const Ref<Node> parent = node->Parent();
  const Ref<RectTransform> parentRect = parent ? RectOf(parent) : Ref<RectTransform>();
  const detail::Placement placement = detail::Place(*this, parentRect ? parentRect->LocalRect() : Rect{});
  // The placed rectangle is measured about the pivot, so adding the pivot's place turns it into
  // the parent's units.
  return {placement.localRect.min + placement.pivot, placement.localRect.max + placement.pivot};
}

Ref<Canvas> RectTransform::GetCanvas() const { return node->GetInParents<Canvas>(); }

void RectTransform::MarkDirty() {
  _isDirty = true;
  // The way down to it, for the layout pass. A rectangle above that already knows of one below has the rest of
  // the way marked too.
  for (Node* at = node ? node->Parent().Get() : nullptr; at; at = at->Parent().Get()) {
    RectTransform* above = detail::FastRectOf(*at);
    if (!above) continue;
    if (above->_hasDirtyBelow) break;
    above->_hasDirtyBelow = true;
  }
  detail::UIState& state = detail::UI();
  // Inside a pass the flags stay set, but no further layout is requested and the parent is not
  // marked.
  if (state.isInLayoutPass) return;
  state.isLayoutDirty = true;
  // A change of size reaches the parent when the parent places its children or this node fits its own.
  const Ref<Node> parent = node ? node->Parent() : Ref<Node>();
  if (!parent) return;
  const Ref<RectTransform> parentRect = RectOf(parent);
  if (!parentRect || parentRect->_isDirty) return;
  const Ref<LayoutDriver> own = node->Get<LayoutDriver>();
  // The call repeats this test one level up, so nested layouts are marked as far as the change can
  // matter. A parent that is already dirty ends the climb.
  if (parent->Get<LayoutDriver>() || (own && own->FitsContent())) parentRect->MarkDirty();
}

void RectTransform::OnAttach() {
  // The first rectangle on a node stays the one it points to; a second does not replace it.
  if (!node->_rect) node->_rect = this;
  _arePartsStale = true;
  MarkDirty();
}

void RectTransform::OnDetach() {
  if (node->_rect != this) return;
  node->_rect = nullptr;
  for (const auto& component : node->ComponentView()) {
    Component* part = component.get();
    // Another rectangle on the node takes over the pointer. This one is skipped, or the node would
    // go on pointing at a component that has left it.
    if (part != this && typeid(*part) == typeid(RectTransform)) {
      node->_rect = static_cast<RectTransform*>(part);
      return;
    }
  }
}

const detail::NodeParts& RectTransform::Parts() const {
  if (!_arePartsStale) return _parts;
  _arePartsStale = false;
  _parts = {};
  for (const auto& component : node->ComponentView()) {
    Component* part = component.get();
    const EntityId id = part->Identity();
    // The first component of each kind wins, while raycast targets are all collected. The tests
    // are separate because one component can fill several slots.
    if (auto* found = dynamic_cast<Element*>(part); found && !_parts.element) _parts.element = {found, id};
    if (auto* found = dynamic_cast<AlphaGroup*>(part); found && !_parts.alphaGroup) _parts.alphaGroup = {found, id};
    if (auto* found = dynamic_cast<Selectable*>(part); found && !_parts.control) _parts.control = {found, id};
    if (auto* found = dynamic_cast<ClipRect*>(part); found && !_parts.clip) _parts.clip = {found, id};
    if (auto* found = dynamic_cast<LayoutDriver*>(part); found && !_parts.driver) _parts.driver = {found, id};
    if (auto* found = dynamic_cast<RaycastTarget*>(part)) _parts.targets.emplace_back(found, id);
    if (dynamic_cast<Canvas*>(part)) _parts.isCanvas = true;
  }
  return _parts;
}

void RectTransform::CopyFrom(const Component& original) {
  // The cast is unchecked, so the original must be a RectTransform. Only the inputs are copied;
  // the setters mark this one for layout if they differ.
  const auto& rect = static_cast<const RectTransform&>(original);
  SetAnchors(rect._anchors);
  SetAnchoredPosition(rect._anchoredPosition);
  SetSizeDelta(rect._sizeDelta);
}

void RectTransform::OnChildrenChanged() {
  MarkDirty();
  for (const auto& child : node->ChildView()) {
    if (const Ref<RectTransform> rect = child->Get<RectTransform>()) rect->_isDirty = true;
  }
  // Its own mark has already marked the way down to it.
  _hasDirtyBelow = true;
}

namespace detail {

RectTransform* FastRectOf(const Node& node) { return node._rect; }

void NoteParts(Ref<Node> node) {
  if (!node) return;
  // Only sets the flag; the search through the components waits for the next call of Parts.
  if (RectTransform* rect = FastRectOf(*node)) rect->_arePartsStale = true;
}

}  // namespace detail

Ref<RectTransform> RectOf(Ref<Node> node) { return node ? node->Get<RectTransform>() : Ref<RectTransform>(); }

}  // namespace popcomb
