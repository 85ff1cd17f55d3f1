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

struct DrawWalk {
  DrawList& list;
  Mat4 toCanvas;
  float unitsPerPixel;

  void Visit(const Node& node, float alpha, DrawEffects effects) const {
    if (!node.IsActiveSelf()) return;
    const RectTransform* rect = nullptr;
    const Element* element = nullptr;
    bool isClipped = false;
    for (const auto& component : node.ComponentView()) {
      const Component* part = component.get();
      if (const auto* found = dynamic_cast<const RectTransform*>(part)) rect = found;
      if (const auto* found = dynamic_cast<const Element*>(part); found && found->IsLive()) element = found;
      if (const auto* group = dynamic_cast<const AlphaGroup*>(part); group && group->IsEnabled()) alpha *= group->alpha;
      if (const auto* control = dynamic_cast<const Selectable*>(part); control && !control->IsInteractable()) {
        effects.greyscale = 1;
      }
      if (const auto* clip = dynamic_cast<const ClipRect*>(part); clip && clip->IsEnabled()) isClipped = true;
    }
    if (alpha <= 0 || !rect) return;
    const Mat4 matrix = toCanvas * node.WorldMatrix();
    if (element) element->DrawElement({list, matrix, rect->LocalRect(), alpha, effects, unitsPerPixel});
    if (node.ChildCount() == 0) return;
    if (isClipped) list.PushClip(detail::Bounds(matrix, rect->LocalRect()));
    for (const auto& child : node.ChildView()) {
      // A canvas within draws itself, in its own sorting order.
      if (child->Get<Canvas>()) continue;
      Visit(*child, alpha, effects);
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
  if (const Ref<AlphaGroup> group = root.Get<AlphaGroup>()) alpha = group->alpha;
  for (const auto& child : root.ChildView()) {
    if (child->Get<Canvas>()) continue;
    walk.Visit(*child, alpha, {});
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
