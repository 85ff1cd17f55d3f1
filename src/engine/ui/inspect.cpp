// What the playtest driver reads of the interface: each label and button that shows in the window.
#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_state.h"

namespace popcomb {
namespace {

// An empty tag: MarkScreen puts it on a node, and ScreenOf looks for it on the way up.
class ScreenMark final : public Component {};

// The name of the nearest marked node, starting with the node itself, so an inner mark wins over
// an outer one. Empty when nothing up to the root is marked.
std::string ScreenOf(Node& node) {
  for (Ref<Node> at = Ref<Node>(&node); at; at = at->Parent()) {
    if (at->Get<ScreenMark>()) return at->Name();
  }
  return {};
}

// Joins the live labels that have a text with single spaces, so "Buy" and "50" read "Buy 50".
std::string LabelTexts(Node& node) {
  std::string text;
  for (const Ref<Label> label : node.GetAllInChildren<Label>()) {
    if (!label->IsLive() || label->text.empty()) continue;
    if (!text.empty()) text += ' ';
    text += label->text;
  }
  return text;
}

// The nearest node, this one included, with a live component that takes touches. A handler that
// refuses touches is passed over and the search goes on upwards.
Ref<Node> HandlerNodeAbove(Node& node) {
  for (Ref<Node> at = Ref<Node>(&node); at; at = at->Parent()) {
    for (const auto& component : at->ComponentView()) {
      const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
      if (handler && component->IsLive() && handler->TakesTouches()) return at;
    }
  }
  return {};
}

// Sorts the corners after the conversion, so the size stays positive even if an axis flips:
// corners (10, 300) and (50, 100) give position (10, 100) and size (40, 200).
Vec4 WindowRect(const Rect& screen) {
  const Vec2 a = Screen::ToWindow(screen.min);
  const Vec2 b = Screen::ToWindow(screen.max);
  const Vec2 low = glm::min(a, b);
  const Vec2 high = glm::max(a, b);
  return {low, high - low};
}

struct InspectWalk {
  Mat4 toCanvas;
  Rect window;
  std::vector<UI::InspectedElement>& found;

  // Alpha and clip come by value, so what one branch multiplies or narrows does not reach its
  // siblings.
  void Visit(Node& node, float alpha, Rect clip) const {
    if (!node.IsActiveSelf()) return;
    if (const Ref<AlphaGroup> group = node.Get<AlphaGroup>(); group && group->IsEnabled()) alpha *= group->alpha;
    const Ref<RectTransform> rect = node.Get<RectTransform>();
    if (alpha <= 0) return;
    if (!rect) {
      for (const auto& child : node.ChildView()) {
        if (!child->Get<Canvas>()) Visit(*child, alpha, clip);
      }
      return;
    }
    const Rect screen = detail::Bounds(toCanvas * node.WorldMatrix(), rect->LocalRect());
    const Rect shown = screen.Intersection(clip).Intersection(window);
    const Ref<Label> label = node.Get<Label>();
    const Ref<Button> button = node.Get<Button>();
    const bool isLabel = label && label->IsLive() && !label->text.empty();
    const bool isButton = button && button->IsLive();
    if ((isLabel || isButton) && !shown.IsEmpty()) {
      UI::InspectedElement element;
      element.name = node.Name();
      element.screen = ScreenOf(node);
      element.text = isButton ? LabelTexts(node) : label->text;
      // The whole rectangle, even where it is clipped; the press below is tried at the middle of
      // the part that shows.
      element.rect = WindowRect(screen);
      element.isButton = isButton;
      const Ref<Node> target = UI::PressTarget(shown.Center());
      element.pressable = target && target == HandlerNodeAbove(node);
      found.push_back(std::move(element));
    }
    // Narrowed after the node's own entry, so a clip rectangle cuts its descendants but not
    // itself.
    if (const Ref<ClipRect> clipRect = node.Get<ClipRect>(); clipRect && clipRect->IsEnabled()) {
      clip = clip.Intersection(screen);
    }
    for (const auto& child : node.ChildView()) {
      // An inner canvas that is live and on screen gets its own turn in Inspect, with its own
      // matrix.
      if (child->Get<Canvas>()) continue;
      Visit(*child, alpha, clip);
    }
  }
};

}  // namespace

namespace UI {

void MarkScreen(Ref<Node> node) {
  if (node) node->GetOrAdd<ScreenMark>();
}

std::vector<InspectedElement> Inspect() {
  Layout();
  std::vector<Ref<Canvas>> canvases;
  for (const Ref<Canvas> canvas : detail::UI().canvases) {
    if (canvas && canvas->IsLive() && canvas->isOnScreen) canvases.push_back(canvas);
  }
  // Bottom first, as they are drawn.
  std::stable_sort(canvases.begin(), canvases.end(), [](Ref<Canvas> a, Ref<Canvas> b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->EnableCount() < b->EnableCount();
  });
  std::vector<InspectedElement> found;
  const Rect window = Screen::WindowRect();
  for (const Ref<Canvas> canvas : canvases) {
    const InspectWalk walk{canvas->ToCanvas(), window, found};
    float alpha = 1;
    // The walk starts at the canvas's children, so the canvas's own group has to be counted here.
    if (const Ref<AlphaGroup> group = canvas->node->Get<AlphaGroup>(); group && group->IsEnabled())
      alpha = group->alpha;
    for (const auto& child : canvas->node->ChildView()) {
      if (child->Get<Canvas>()) continue;
      walk.Visit(*child, alpha, window);
    }
  }
  return found;
}

}  // namespace UI
}  // namespace popcomb
