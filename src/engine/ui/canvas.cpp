#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_state.h"

namespace popcomb {
namespace {

// Everything is drawn inside this until a clip rectangle says otherwise.
constexpr float kFar = 1e9F;
const Rect kUnclipped{{-kFar, -kFar}, {kFar, kFar}};

// Whether an element may show inside the clip. The rows of a long list that lie far outside its view are left
// out; a margin of the element's own size keeps a text that overflows its box a little. An element without a size
// (a burst placed at a point) is near where its point is.
bool IsNear(const Rect& bounds, const Rect& clip) {
  const Vec2 margin = bounds.Size();
  const Rect reach{bounds.min - margin, bounds.max + margin};
  return reach.min.x <= clip.max.x && reach.max.x >= clip.min.x && reach.min.y <= clip.max.y &&
         reach.max.y >= clip.min.y;
}

bool IsCanvasNode(const Node& node) {
  const RectTransform* rect = detail::FastRectOf(node);
  return rect ? rect->Parts().isCanvas : static_cast<bool>(node.Get<Canvas>());
}

struct DrawWalk {
  DrawList& list;
  Mat4 toCanvas;
  float unitsPerPixel;

  void Visit(const Node& node, float alpha, DrawEffects effects, const Rect& clip) const {
    if (!node.IsActiveSelf()) return;
    const RectTransform* rect = detail::FastRectOf(node);
    // A plain node between interface nodes only groups them.
    if (!rect) {
      if (const Ref<AlphaGroup> group = node.Get<AlphaGroup>(); group && group->IsEnabled()) alpha *= group->alpha;
      if (alpha <= 0) return;
      for (const auto& child : node.ChildView()) {
        if (!IsCanvasNode(*child)) Visit(*child, alpha, effects, clip);
      }
      return;
    }
    const detail::NodeParts& parts = rect->Parts();
    if (parts.alphaGroup && parts.alphaGroup->IsEnabled()) alpha *= parts.alphaGroup->alpha;
    if (alpha <= 0) return;
    if (parts.control && !parts.control->IsInteractable()) effects.greyscale = 1;
    const bool isClipped = parts.clip && parts.clip->IsEnabled();
    const Element* element = parts.element && parts.element->IsLive() ? parts.element.Get() : nullptr;
    const Mat4 matrix = toCanvas * node.WorldMatrix();
    const Rect local = rect->LocalRect();
    const Rect bounds = detail::Bounds(matrix, local);
    if (element && IsNear(bounds, clip)) {
      element->DrawElement({list, matrix, local, alpha, element->EffectsOf(effects), unitsPerPixel});
    }
    if (node.ChildCount() == 0) return;
    if (isClipped) list.PushClip(bounds);
    const Rect childClip = isClipped ? clip.Intersection(bounds) : clip;
    for (const auto& child : node.ChildView()) {
      // A canvas within draws itself, in its own sorting order.
      if (IsCanvasNode(*child)) continue;
      Visit(*child, alpha, effects, childClip);
    }
    if (isClipped) list.PopClip();
  }
};

}  // namespace

Rect Canvas::RootRect() const {
  const Ref<RectTransform> rect = RectOf(node);
  if (!isOnScreen) {
    const Vec2 size = rect ? rect->SizeDelta() : Vec2(0);
    const Vec2 pivot = rect ? rect->Pivot() : Vec2(0.5F);
    return {-pivot * size, (Vec2(1) - pivot) * size};
  }
  // Within another canvas it is where the pass placed it.
  if (const Ref<Node> parent = node->Parent(); parent && parent->GetInParents<Canvas>() && rect) {
    return detail::Bounds(rect->CanvasMatrix(), rect->LocalRect());
  }
  return coversWindow ? Screen::WindowRect() : Rect{{0, 0}, Screen::Size()};
}

Mat4 Canvas::ToCanvas() const {
  if (!isOnScreen) return Mat4(1);
  // Screen units come from the outermost canvas on the screen, whose pivot lies at its place on the screen.
  const Canvas* outermost = this;
  for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
    if (const Ref<Canvas> canvas = above->Get<Canvas>()) outermost = canvas.Get();
  }
  const Ref<RectTransform> rect = RectOf(outermost->node);
  Rect root = outermost->coversWindow ? Screen::WindowRect() : Rect{{0, 0}, Screen::Size()};
  const Vec2 pivot = root.min + root.Size() * (rect ? rect->Pivot() : Vec2(0.5F));
  return glm::translate(Mat4(1), Vec3(pivot, 0)) * glm::inverse(outermost->node->WorldMatrix());
}

void Canvas::DrawTree(DrawList& list) const {
  UI::Layout();
  const float unitsPerPixel = isOnScreen ? 1 / Screen::PixelsPerUnit() : worldUnitsPerPixel;
  const DrawWalk walk{list, ToCanvas(), unitsPerPixel};
  const Node& root = *node;
  float alpha = 1;
  if (const Ref<AlphaGroup> group = root.Get<AlphaGroup>(); group && group->IsEnabled()) alpha = group->alpha;
  // On the screen nothing beyond the window shows: the tab pages beside the one in view, a popup waiting
  // outside to slide in. What is not drawn needs no texture loaded for it either.
  const Rect clip = isOnScreen ? Screen::WindowRect() : kUnclipped;
  for (const auto& child : root.ChildView()) {
    if (IsCanvasNode(*child)) continue;
    walk.Visit(*child, alpha, {}, clip);
  }
}

void Canvas::OnEnable() {
  DrawnTree::OnEnable();
  detail::UIState& state = detail::UI();
  _enableCount = ++state.enableCount;
  std::erase_if(state.canvases, [this](Ref<Canvas> canvas) { return !canvas || canvas == this; });
  state.canvases.emplace_back(this);
  state.isLayoutDirty = true;
  if (const Ref<RectTransform> rect = RectOf(node)) rect->MarkDirty();
  Screen::Resized().Add(this, [this] {
    if (const Ref<RectTransform> rect = RectOf(node)) rect->MarkDirty();
  });
}

void Canvas::OnDisable() {
  DrawnTree::OnDisable();
  Screen::Resized().RemoveAllOf(this);
  std::erase_if(detail::UI().canvases, [this](Ref<Canvas> canvas) { return !canvas || canvas == this; });
}

}  // namespace popcomb
