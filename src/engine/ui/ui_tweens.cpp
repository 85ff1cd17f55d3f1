// The interface's verbs of Tweener: a rectangle's anchored position and size, an image's fill, a slider's value.
#include "engine/motion/tween.h"
#include "engine/motion/tween_property.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace popcomb {
namespace {

// The node's rectangle; the tween belongs to the node, so KillTweens on it stops these.
struct RectTarget {
  Ref<Node> node;
  Ref<RectTransform> rect;
};

RectTarget RectTargetOf(Ref<Entity> target) {
  const Ref<Node> node = detail::NodeOf(target);
  return {node, RectOf(node)};
}

// The target may be the component itself or something whose node carries one; the result is empty
// when neither holds.
template <class T>
Ref<T> ComponentOf(Ref<Entity> target) {
  if (const Ref<T> own = target.As<T>()) return own;
  const Ref<Node> node = detail::NodeOf(target);
  return node ? node->Get<T>() : Ref<T>();
}

TweenHandle TweenAnchored(Ref<Entity> target, Owner caller, Vec2 to, bool isX, bool isY, float seconds) {
  const RectTarget at = RectTargetOf(target);
  // Without a rectangle the call still goes through TweenTo, with an empty target and property, so
  // the caller gets a handle in either case.
  if (!at.rect) return detail::TweenTo({}, caller, {}, {}, seconds);
  // The property's functions keep this reference and test it at each use, since the rectangle may
  // be gone before the tween is.
  const Ref<RectTransform> rect = at.rect;
  detail::TweenProperty property{[rect] { return rect ? Vec4(rect->AnchoredPosition(), 0, 0) : Vec4(0); },
                                 [rect, isX, isY](Vec4 value) {
                                   if (!rect) return;
                                   // The axis that is not tweened is read afresh at each step, so
                                   // an X tween and a Y tween can run together. If X has reached
                                   // 50 while the other tween has Y at 30, this writes 50,30.
                                   const Vec2 now = rect->AnchoredPosition();
                                   rect->SetAnchoredPosition({isX ? value.x : now.x, isY ? value.y : now.y});
                                 }};
  // The idle axis aims at its present value: AnchoredMoveX(100) from 20,30 heads for 100,30, not
  // 100,0.
  const Vec2 from = rect->AnchoredPosition();
  return detail::TweenTo(at.node, caller, std::move(property), Vec4(isX ? to.x : from.x, isY ? to.y : from.y, 0, 0),
                         seconds);
}

}  // namespace

TweenHandle Tweener::AnchoredMove(Vec2 to, float seconds) const {
  return TweenAnchored(_target, _caller, to, true, true, seconds);
}

TweenHandle Tweener::AnchoredMoveX(float to, float seconds) const {
  return TweenAnchored(_target, _caller, {to, 0}, true, false, seconds);
}

TweenHandle Tweener::AnchoredMoveY(float to, float seconds) const {
  return TweenAnchored(_target, _caller, {0, to}, false, true, seconds);
}

TweenHandle Tweener::Size(Vec2 to, float seconds) const {
  const RectTarget at = RectTargetOf(_target);
  const Ref<RectTransform> rect = at.rect;
  if (!rect) return detail::TweenTo({}, _caller, {}, {}, seconds);
  return detail::TweenTo(at.node, _caller,
                         {[rect] { return rect ? Vec4(rect->SizeDelta(), 0, 0) : Vec4(0); },
                          [rect](Vec4 value) {
                            // Both axes are written at each step, so a size set elsewhere
                            // meanwhile is overwritten.
                            if (rect) rect->SetSizeDelta(value);
                          }},
                         Vec4(to, 0, 0), seconds);
}

TweenHandle Tweener::Fill(float to, float seconds) const {
  const Ref<Image> image = ComponentOf<Image>(_target);
  return detail::TweenTo(image, _caller,
                         {[image] { return Vec4(image ? image->fillAmount : 0); },
                          [image](Vec4 value) {
                            if (image) image->fillAmount = value.x;
                          }},
                         Vec4(to), seconds);
}

TweenHandle Tweener::SliderValue(float to, float seconds) const {
  const Ref<Slider> slider = ComponentOf<Slider>(_target);
  return detail::TweenTo(slider, _caller,
                         {[slider] { return Vec4(slider ? slider->Value() : 0); },
                          [slider](Vec4 value) {
                            // Each step goes through SetValue, so whatever it does besides storing
                            // the number happens throughout the tween.
                            if (slider) slider->SetValue(value.x);
                          }},
                         Vec4(to), seconds);
}

}  // namespace popcomb
