/*
 * Finds what lies under a touch and carries that touch from press through drag or click to
 * release. Raycast brings the layout up to date, then asks the canvases from the top down; HitNode
 * searches each from the last child to the first, children before their parent. HandlerAbove
 * climbs from the hit to a handler that accepts it. BeginFrame keeps the touch in the shared
 * UIState between frames. Handlers may destroy what they belong to, so references are tested again
 * between calls.
 */
#include "engine/ui/ui.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_state.h"

namespace popcomb {
namespace detail {
namespace {

bool IsCanvasNode(const Node& node) {
  const RectTransform* rect = FastRectOf(node);
  return rect ? rect->Parts().isCanvas : static_cast<bool>(node.Get<Canvas>());
}

Node* HitNode(Node& node, Vec2 point, const Mat4& toCanvas) {
  if (!node.IsActiveSelf()) return nullptr;
  RectTransform* rect = FastRectOf(node);
  // A node without a rectangle cannot be hit itself, but its children can.
  if (!rect) {
    if (const Ref<AlphaGroup> group = node.Get<AlphaGroup>(); group && group->IsEnabled() && !group->blocksRaycasts) {
      return nullptr;
    }
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
      if (Node* hit = HitNode(*node.ChildView()[i], point, toCanvas)) return hit;
    }
    return nullptr;
  }
  const NodeParts& parts = rect->Parts();
  // Such a group takes the whole subtree out of the search, not only this node.
  if (parts.alphaGroup && parts.alphaGroup->IsEnabled() && !parts.alphaGroup->blocksRaycasts) return nullptr;
  const bool isClipped = parts.clip && parts.clip->IsEnabled();
  const Mat4 matrix = toCanvas * node.WorldMatrix();
  // The point is carried back into the node's own space, so a turned or scaled rectangle is tested
  // as an upright one. With scale 2 and origin 100, a point at 120 becomes (120 - 100) / 2 = 10.
  const Vec2 local = glm::inverse(matrix) * Vec4(point, 0, 1);
  const Rect localRect = rect->LocalRect();
  // A clip limits only the children; the node's own targets are asked even when the point is
  // outside.
  if (!isClipped || localRect.Contains(local)) {
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
      Node& child = *node.ChildView()[i];
      // Canvases are searched one by one in their own order, so a nested one is not searched as
      // part of this one.
      if (IsCanvasNode(child)) continue;
      if (Node* hit = HitNode(child, point, toCanvas)) return hit;
    }
  }
  for (const Ref<RaycastTarget> target : parts.targets) {
    const Ref<Component> component = target.As<Component>();
    if (component && component->IsLive() && target->IsHitAt(local, localRect)) return &node;
  }
  return nullptr;
}

template <class Handler, class Accepts>
Ref<Handler> HandlerAbove(Ref<Node> from, Accepts accepts) {
  for (Ref<Node> at = from; at; at = at->Parent()) {
    for (const auto& component : at->ComponentView()) {
      auto* handler = dynamic_cast<Handler*>(component.get());
      // A handler that declines does not end the climb: another on this node or a parent may still
      // accept.
      if (!handler || !component->IsLive() || !accepts(*handler)) continue;
      // An alpha group that is not interactable shuts off every handler below it.
      for (Ref<Node> above = at; above; above = above->Parent()) {
        const Ref<AlphaGroup> group = above->Get<AlphaGroup>();
        // This ends the search with nothing, rather than passing the touch to a handler higher up.
        if (group && group->IsEnabled() && !group->interactable) return {};
      }
      return Ref<Handler>(handler, component->Identity());
    }
  }
  return {};
}

}  // namespace

Rect Bounds(const Mat4& matrix, const Rect& rect) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  // A rotation can make any corner the extreme one, so all four are carried over. A square from
  // -1,-1 to 1,1 turned by 45 degrees gives a box of about -1.41 to 1.41 on both axes.
  for (const Vec2& corner : {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
    const Vec2 point = matrix * Vec4(corner, 0, 1);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low, high};
}

const std::vector<Ref<Canvas>>& CanvasesTopFirst() {
  std::vector<Ref<Canvas>>& canvases = UI().canvasesTopFirst;
  canvases.clear();
  for (const Ref<Canvas> canvas : UI().canvases) {
    if (canvas && canvas->IsLive() && canvas->isOnScreen && canvas->receivesTouches) canvases.push_back(canvas);
  }
  std::sort(canvases.begin(), canvases.end(), [](Ref<Canvas> a, Ref<Canvas> b) {
    // The higher order comes first, and equal orders fall to the higher enable count.
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
    return a->EnableCount() > b->EnableCount();
  });
  return canvases;
}

Ref<Node> RaycastCanvas(const Canvas& canvas, Vec2 point) {
  Node& root = *canvas.node;
  if (const Ref<AlphaGroup> group = root.Get<AlphaGroup>(); group && group->IsEnabled() && !group->blocksRaycasts) {
    return {};
  }
  const Mat4 toCanvas = canvas.ToCanvas();
  // Only the children are searched; the root's own raycast targets are not asked.
  for (int i = root.ChildCount() - 1; i >= 0; --i) {
    Node& child = *root.ChildView()[i];
    if (IsCanvasNode(child)) continue;
    if (Node* hit = HitNode(child, point, toCanvas)) return hit;
  }
  return {};
}

Ref<PointerHandler> PressHandlerAt(Ref<Node> hit) {
  return HandlerAbove<PointerHandler>(hit, [](const PointerHandler& handler) { return handler.TakesTouches(); });
}

}  // namespace detail

namespace UI {
namespace {

// The components of the node whose control took the touch hear of it too, as those of a touched collider do:
// press feedback sits beside the control it dresses.
void TellPressedNode(const Ref<PointerHandler>& handler, void (Component::*hook)()) {
  const Ref<Component> control = handler.As<Component>();
  if (!control || !control->node || control->node->IsDoomed()) return;
  // The references are gathered before any hook runs, since a hook may add or remove components
  // while the node's own list is being walked.
  std::vector<Ref<Component>> components;
  for (const auto& component : control->node->ComponentView()) components.emplace_back(component.get());
  for (const Ref<Component> component : components) {
    if (component && !component->IsDoomed()) Guarded([&] { (component.Get()->*hook)(); });
  }
}

Ref<DragHandler> DragHandlerAt(Ref<Node> pressed, Vec2 movement) {
  return detail::HandlerAbove<DragHandler>(pressed, [movement](const DragHandler& handler) {
    // A control that takes no touches now takes no drags either.
    const auto* control = dynamic_cast<const PointerHandler*>(&handler);
    return handler.WantsDrag(movement) && (!control || control->TakesTouches());
  });
}

Ref<WheelHandler> WheelHandlerAt(Ref<Node> hit) {
  return detail::HandlerAbove<WheelHandler>(hit, [](const WheelHandler&) { return true; });
}

// The selection outlives the touch, so it stays. pressBeganOverInterface also stays, as it counts
// only while isPressing is set.
void EndTouch(detail::UIState& state) {
  state.isPressing = false;
  state.isDragging = false;
  state.pressedNode = {};
  state.pressed = {};
  state.dragged = {};
}

}  // namespace

bool IsTouchOverInterface() { return detail::UI().isTouchOverInterface; }

bool IsTouchHeldByInterface() {
  const detail::UIState& state = detail::UI();
  return state.isPressing && state.pressBeganOverInterface;
}

Ref<Node> Selected() { return detail::UI().selected; }
void Select(Ref<Node> node) { detail::UI().selected = node; }

Ref<Node> Raycast(Vec2 screenPoint) {
  Layout();
  for (const Ref<Canvas> canvas : detail::CanvasesTopFirst()) {
    if (const Ref<Node> hit = detail::RaycastCanvas(*canvas, screenPoint)) return hit;
  }
  return {};
}

Ref<Node> PressTarget(Vec2 screenPoint) {
  const Ref<PointerHandler> handler = detail::PressHandlerAt(Raycast(screenPoint));
  const Ref<Component> component = handler.As<Component>();
  return component ? component->node : Ref<Node>();
}

void BeginFrame() {
  detail::UIState& state = detail::UI();
  state.isTouchOverInterface = false;
  // This stands before the early return, so a hidden node loses the selection on idle frames too.
  if (state.selected && !state.selected->IsActive()) state.selected = {};
  const bool began = Input::TouchBegan();
  const bool held = Input::TouchHeld();
  const bool ended = Input::TouchEnded();
  const float wheel = Input::Wheel();
  if (!began && !held && !ended && wheel == 0) return;

  const Vec2 position = Input::TouchPosition();
  const Ref<Node> hit = Raycast(position);
  state.isTouchOverInterface = static_cast<bool>(hit);

  if (began) {
    // A touch still on record is dropped here without a call to its handlers.
    EndTouch(state);
    state.isPressing = true;
    state.pressBeganOverInterface = static_cast<bool>(hit);
    state.pressedNode = hit;
    state.pressPosition = position;
    state.pressed = detail::PressHandlerAt(hit);
    const Ref<Selectable> control = state.pressed.As<Selectable>();
    // Pressing anything else, empty space included, clears the selection.
    state.selected = control && control->HoldsSelection() ? control->node : Ref<Node>();
    const PointerEvent event{position, position, Vec2(0)};
    if (state.pressed) Guarded([&] { state.pressed->OnPress(event); });
    // OnPress may have destroyed its own control, hence the second test.
    if (state.pressed) TellPressedNode(state.pressed, &Component::OnPointerDown);
  } else if (state.isPressing && (held || ended)) {
    const PointerEvent event{position, state.pressPosition, Input::TouchDelta()};
    // The distance is measured from the press, not from the last frame: a move of 10,18 is about
    // 20.6 and stays a press, while 12,21 is about 24.2 and may drag. If no handler wants the
    // drag, the question is asked again on later frames.
    if (!state.isDragging && state.pressedNode && glm::distance(position, state.pressPosition) >= kDragThreshold) {
      state.dragged = DragHandlerAt(state.pressedNode, position - state.pressPosition);
      if (state.dragged) {
        state.isDragging = true;
        // The press turns into the drag: a button under a list that starts to scroll lets go without a click.
        if (state.pressed && !(state.pressed == state.dragged)) {
          // Emptying state.pressed first keeps the release and click steps below from reaching
          // this handler again. A control that is both pressed and dragged stays, and gets its
          // release when the touch ends.
          const Ref<PointerHandler> released = std::exchange(state.pressed, {});
          Guarded([&] { released->OnRelease(event); });
          TellPressedNode(released, &Component::OnPointerUp);
        }
        if (state.dragged) Guarded([&] { state.dragged->OnDragBegin(event); });
      }
    } else if (state.isDragging && state.dragged && event.delta != Vec2(0)) {
      // The frame that begins a drag sends no OnDrag, and neither does a touch that rests.
      Guarded([&] { state.dragged->OnDrag(event); });
    }
    if (ended) {
      if (state.isDragging && state.dragged) Guarded([&] { state.dragged->OnDragEnd(event); });
      const Ref<PointerHandler> pressed = state.pressed;
      // Settled before OnRelease, which may change what lies under the touch. A long move that no
      // handler took as a drag still clicks if it ends on the same control.
      const bool isClick = pressed && !state.isDragging && detail::PressHandlerAt(hit) == pressed;
      if (pressed) Guarded([&] { pressed->OnRelease(event); });
      if (pressed) TellPressedNode(pressed, &Component::OnPointerUp);
      if (isClick && pressed) Guarded([&] { pressed->OnClick(event); });
      // Cleared last, so handlers that ask during these calls still find the touch under way.
      EndTouch(state);
    }
  }
  if (wheel != 0 && hit) {
    if (const Ref<WheelHandler> handler = WheelHandlerAt(hit)) Guarded([&] { handler->OnWheel(wheel); });
  }
}

}  // namespace UI
}  // namespace popcomb
