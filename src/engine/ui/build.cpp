/*
 * Builds interface nodes from code: every builder goes through NewRectNode, which makes the node
 * and places its rectangle, then adds the component the caller wants. Scroll views and pagers get
 * a second node inside, the content, which is anchored to the clipped view and handed to the
 * component that moves it.
 */
#include "engine/ui/build.h"

#include "engine/scene/node.h"
#include "engine/ui/clip_rect.h"

namespace popcomb {
namespace {

// The size is a delta: with stretching anchors, a width of -40 in a parent 600 wide gives 560,
// while with anchors that meet it is the width itself.
Ref<Node> NewRectNode(Ref<Node> parent, std::string name, const Anchors& anchors, Vec2 size, Vec2 position) {
  const Ref<Node> node = NewNode(std::move(name), parent);
  if (!parent) node->SetLayer(kInterfaceLayer);
  const Ref<RectTransform> rect = node->Add<RectTransform>();
  rect->SetAnchors(anchors);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return node;
}

}  // namespace

// The zero size under stretching anchors fills the parent. A canvas switched to the world must be
// given a size, because RootRect() then goes by SizeDelta(), which starts here at 0.
Ref<Canvas> NewCanvas(std::string name, int sortingOrder, Ref<Node> parent) {
  const Ref<Node> node = NewRectNode(parent, std::move(name), Anchors::Stretch(), Vec2(0), Vec2(0));
  // Needed even under a parent, where NewRectNode leaves the layer alone.
  node->SetLayer(kInterfaceLayer);
  const Ref<Canvas> canvas = node->Add<Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

Ref<Node> NewPanel(Ref<Node> parent, const Anchors& anchors, Vec2 size, Vec2 position, std::string name) {
  return NewRectNode(parent, std::move(name), anchors, size, position);
}

// Slicing is decided once, from the sprite given here; a sprite assigned later leaves the type as
// it is. A sliced image also ignores preserveAspect.
Ref<Image> NewImage(Ref<Node> parent, Sprite sprite, const Anchors& anchors, Vec2 size, Vec2 position) {
  const Ref<Image> image = NewRectNode(parent, "Image", anchors, size, position)->Add<Image>();
  image->sprite = sprite;
  // A sprite with borders is meant to be sliced.
  if (sprite && sprite.Info().border != Vec4(0)) image->type = ImageType::Sliced;
  return image;
}

Ref<Image> NewBox(Ref<Node> parent, Color color, const Anchors& anchors, Vec2 size, Vec2 position) {
  const Ref<Image> image = NewRectNode(parent, "Box", anchors, size, position)->Add<Image>();
  image->color = color;
  return image;
}

Ref<Label> NewLabel(Ref<Node> parent, std::string text, const Anchors& anchors, Vec2 size, Vec2 position) {
  const Ref<Label> label = NewRectNode(parent, "Label", anchors, size, position)->Add<Label>();
  label->text = std::move(text);
  return label;
}

// The button takes touches by itself but draws nothing until pictures are added under it.
Ref<Button> NewButton(Ref<Node> parent, std::string name, const Anchors& anchors, Vec2 size, Vec2 position) {
  return NewRectNode(parent, std::move(name), anchors, size, position)->Add<Button>();
}

Ref<ScrollView> NewScrollView(Ref<Node> parent, const Anchors& anchors, Vec2 size, bool isVertical) {
  const Ref<Node> view = NewRectNode(parent, "Scroll View", anchors, size, Vec2(0));
  view->Add<ClipRect>();
  // Touches between the rows still drag the list.
  view->Add<Image>()->color = kClear;
  // The content has no length of its own along the scrolling axis and starts at the view's top or
  // left edge, so it grows down or to the right.
  const Anchors contentAnchors = isVertical ? Anchors::StretchTop() : Anchors::StretchLeft();
  const Ref<Node> content = NewRectNode(view, "Content", contentAnchors, Vec2(0), Vec2(0));
  const Ref<ScrollView> scroll = view->Add<ScrollView>();
  scroll->content = RectOf(content);
  scroll->isVertical = isVertical;
  scroll->isHorizontal = !isVertical;
  return scroll;
}

Ref<Pager> NewPager(Ref<Node> parent, const Anchors& anchors, Vec2 size) {
  const Ref<Node> view = NewRectNode(parent, "Pager", anchors, size, Vec2(0));
  view->Add<ClipRect>();
  view->Add<Image>()->color = kClear;
  const Ref<Node> content = NewRectNode(view, "Pages", Anchors::StretchLeft(), Vec2(0), Vec2(0));
  const Ref<Pager> pager = view->Add<Pager>();
  pager->content = RectOf(content);
  // Comes last, so the layout it asks for finds the content already set.
  RectOf(view)->MarkDirty();
  return pager;
}

}  // namespace popcomb
