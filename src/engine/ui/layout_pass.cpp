/*
 * Turns anchors, size deltas and positions into local rectangles and node positions. UI::Layout
 * starts a pass only when the state is marked dirty; Run then goes down from each live outermost
 * canvas. Where something changed, Visit places the node, measures its content-fitting children,
 * lets its driver arrange them and only then visits them. Marks on the rectangles let the pass
 * skip branches with nothing to do, and it clears them on its way down.
 */
#include "engine/ui/layout_pass.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_driver.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_state.h"

namespace popcomb {
namespace detail {

Placement Place(const RectTransform& rect, const Rect& parentRect) {
  const Anchors& anchors = rect.GetAnchors();
  const Vec2 parentSize = parentRect.Size();
  const Vec2 low = parentRect.min + anchors.min * parentSize;
  const Vec2 high = parentRect.min + anchors.max * parentSize;
  // Anchors that are apart add their span to the size delta: in a parent 1000 wide, anchors at 0
  // and 1 with a delta of -40 give 960. The floor of zero keeps a large negative delta from
  // turning the rectangle inside out.
  const Vec2 size = glm::max(high - low + rect.SizeDelta(), Vec2(0));
  Placement placement;
  placement.pivot = low + (high - low) * anchors.pivot + rect.AnchoredPosition();
  placement.localRect = {-anchors.pivot * size, (Vec2(1) - anchors.pivot) * size};
  return placement;
}

Vec2 LaidOutSize(const RectTransform& rect) {
  const Vec2 span = rect.AnchorMax() - rect.AnchorMin();
  // On an axis where the anchors meet, the size delta is already up to date after a Fit in this
  // pass, while this size may still be the last pass's.
  const Vec2 laidOut = rect.Size();
  return {span.x == 0 ? rect.SizeDelta().x : laidOut.x, span.y == 0 ? rect.SizeDelta().y : laidOut.y};
}

namespace {

bool FitsContent(const Node& node) {
  const RectTransform* rect = FastRectOf(node);
  if (!node.IsActiveSelf() || !rect) return false;
  const Ref<LayoutDriver> driver = rect->Parts().driver;
  return driver && driver->FitsContent();
}

// Whether the pass has anything to do below a node whose own rectangle stands still. A node without a rectangle
// has no mark of its own, so the pass looks inside.
bool IsPending(const Node& node) {
  const RectTransform* rect = FastRectOf(node);
  return !rect || rect->IsLayoutPending();
}

}  // namespace

void LayoutPass::Run() {
  UIState& state = UI();
  // Cleared before the walk, so that the pass does not wipe a mark set while it runs.
  state.isLayoutDirty = false;
  state.isInLayoutPass = true;
  for (const Ref<Canvas> canvas : state.canvases) {
    if (!canvas || !canvas->IsLive()) continue;
    // A canvas inside another is laid out by the outer one's pass.
    const Ref<Node> parent = canvas->node->Parent();
    if (parent && parent->GetInParents<Canvas>()) continue;
    const Ref<RectTransform> rect = RectOf(canvas->node);
    if (!rect) continue;
    const Rect root = canvas->RootRect();
    const Vec2 pivot = root.min + root.Size() * rect->Pivot();
    const Rect local{root.min - pivot, root.max - pivot};
    // Comparing with the last rectangle catches a canvas that was resized without being marked.
    const bool isChanged = rect->_isDirty || local != rect->_localRect;
    rect->_localRect = local;
    rect->_isDirty = false;
    Node& node = *canvas->node;
    rect->_hasDirtyBelow = false;
    for (const auto& child : node.ChildView()) {
      if (!isChanged && !IsPending(*child)) continue;
      if (FitsContent(*child)) Measure(*child);
      Visit(*child, local, isChanged);
    }
  }
  state.isInLayoutPass = false;
}

void LayoutPass::Visit(Node& node, const Rect& parentRect, bool isParentChanged) {
  RectTransform* rect = FastRectOf(node);
  if (!rect) {
    for (const auto& child : node.ChildView()) {
      if (isParentChanged || IsPending(*child)) Visit(*child, parentRect, isParentChanged);
    }
    return;
  }
  // Cleared before the children are placed: a rectangle that is marked while they are places the mark again.
  rect->_hasDirtyBelow = false;
  const bool isChanged = isParentChanged || rect->_isDirty;
  bool isSizeChanged = false;
  if (isChanged) {
    const Placement placement = Place(*rect, parentRect);
    // Children are placed from this rectangle alone. If only the node's position changed, they
    // move along with it and need no new placement.
    isSizeChanged = placement.localRect != rect->_localRect;
    rect->_localRect = placement.localRect;
    const Vec3 position = node.LocalPosition();
    if (Vec2(position) != placement.pivot) node.SetLocalPosition({placement.pivot, position.z});
  }
  rect->_isDirty = false;
  if (isChanged) {
    for (const auto& child : node.ChildView()) {
      // Has to come before Arrange, which reads the sizes that Fit writes.
      if (FitsContent(*child)) Measure(*child);
    }
    if (const Ref<LayoutDriver> driver = rect->Parts().driver) driver->Arrange(rect->_localRect);
  }
  for (const auto& child : node.ChildView()) {
    if (isSizeChanged || IsPending(*child)) Visit(*child, rect->_localRect, isSizeChanged);
  }
}

// Deepest first: an outer group adds up its children's sizes, so an inner group needs its own size
// before that. The descent stops at a child that does not fit its content.
void LayoutPass::Measure(Node& node) {
  for (const auto& child : node.ChildView()) {
    if (FitsContent(*child)) Measure(*child);
  }
  RectTransform* rect = FastRectOf(node);
  if (rect && rect->Parts().driver) rect->Parts().driver->Fit(*rect);
}

}  // namespace detail

namespace UI {
void Layout() {
  if (!detail::UI().isLayoutDirty) return;
  detail::LayoutPass().Run();
}
}  // namespace UI

}  // namespace popcomb
