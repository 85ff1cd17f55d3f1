/*
 * Moves the content rectangle under a viewport by drag, wheel, fling and spring. Each of these
 * works out a target anchored position, measures with OutOfBounds how far it lies past an end, and
 * hands the result to MoveContent, which raises onScrolled. During a drag OnDrag does the moving
 * and OnFrame only measures the speed; once OnDragEnd clears the flag, OnFrame uses that speed for
 * the fling and pulls the content back inside its ends.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace popcomb {
namespace {

// Past an end the content follows the finger less and less, never more than the viewport's size.
float RubberBand(float overshoot, float viewSize) {
  // A view without size allows no overshoot, and would be a division by zero below. In a view of
  // 550, an overshoot of 100 shows as 50: 1 - 1 / 1.1 is about 0.091, times 550.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overshoot) * 0.55F / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0F : 1.0F);
}

// A spring that comes to rest at the target in about `smoothTime`, without overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
  // The floor keeps the division below finite when the time is 0.
  smoothTime = std::max(0.0001F, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * delta;
  // Approximates exp(-x) without going unstable on a long frame: for x = 1 it gives 0.368.
  const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * delta;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // The step has reached or crossed the target, so it stops there instead of swinging back.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

// Below these the content is at rest.
constexpr float kRestingSpeed = 1;
constexpr float kRestingDistance = 0.5F;

}  // namespace

Vec2 ScrollView::OutOfBounds(Vec2 anchoredPosition) const {
  const Ref<RectTransform> view = RectOf(node);
  if (!content || !view) return Vec2(0);
  const Rect viewRect = view->LocalRect();
  // These bounds are in the units of the content's parent and are compared with the view's own
  // rectangle, so the content must be a direct child of this node.
  Rect bounds = content->RectInParent();
  // Shifts the bounds to the position asked about, so a target can be tested before the content
  // moves there.
  const Vec2 shift = anchoredPosition - content->AnchoredPosition();
  bounds = {bounds.min + shift, bounds.max + shift};
  Vec2 offset(0);
  // Horizontally the content keeps to the left, vertically to the top, when it is smaller than the view.
  if (bounds.Width() <= viewRect.Width()) {
    offset.x = viewRect.min.x - bounds.min.x;
  } else if (bounds.min.x > viewRect.min.x) {
    offset.x = viewRect.min.x - bounds.min.x;
  } else if (bounds.max.x < viewRect.max.x) {
    offset.x = viewRect.max.x - bounds.max.x;
  }
  // With a view from 0 to 300 and content from -100 to 250, the top is 50 short, so the offset is
  // 50 upwards.
  if (bounds.Height() <= viewRect.Height()) {
    offset.y = viewRect.max.y - bounds.max.y;
  } else if (bounds.max.y < viewRect.max.y) {
    offset.y = viewRect.max.y - bounds.max.y;
  } else if (bounds.min.y > viewRect.min.y) {
    offset.y = viewRect.min.y - bounds.min.y;
  }
  return Mask(offset);
}

Vec2 ScrollView::OutOfBounds() const { return content ? OutOfBounds(content->AnchoredPosition()) : Vec2(0); }

Vec2 ScrollView::NormalizedPosition() const {
  const Ref<RectTransform> view = RectOf(node);
  if (!content || !view) return Vec2(0);
  // Where the content fits the view, travel is 0 and that axis reports 0 instead of dividing by
  // it.
  const Vec2 travel = glm::max(content->Size() - view->Size(), Vec2(0));
  // At the start the content's top (or left) meets the view's; `travel` further on is the end.
  const Rect bounds = content->RectInParent();
  const Rect viewRect = view->LocalRect();
  return {travel.x > 0 ? Clamp01((viewRect.min.x - bounds.min.x) / travel.x) : 0,
          travel.y > 0 ? Clamp01((bounds.max.y - viewRect.max.y) / travel.y) : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Ref<RectTransform> view = RectOf(node);
  if (!content || !view) return;
  UI::Layout();
  const Vec2 travel = glm::max(content->Size() - view->Size(), Vec2(0));
  const Rect bounds = content->RectInParent();
  const Rect viewRect = view->LocalRect();
  Vec2 target = content->AnchoredPosition();
  if (isHorizontal) target.x += (viewRect.min.x - travel.x * Clamp01(position.x)) - bounds.min.x;
  // Going down the list moves the content up, hence the plus here and the minus for x. With a view
  // top of 300, a travel of 700 and position 0.5, the content's top goes to 650.
  if (isVertical) target.y += (viewRect.max.y + travel.y * Clamp01(position.y)) - bounds.max.y;
  _velocity = Vec2(0);
  MoveContent(target);
}

bool ScrollView::WantsDrag(Vec2 movement) const {
  if (!content) return false;
  if (isVertical && isHorizontal) return true;
  // An exact diagonal counts as vertical here, while a horizontal view needs strictly more
  // sideways movement.
  if (isVertical) return std::abs(movement.y) >= std::abs(movement.x);
  if (isHorizontal) return std::abs(movement.x) > std::abs(movement.y);
  return false;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  _isDragging = true;
  _velocity = Vec2(0);
  // From where the finger went down, so the content stays under it.
  _dragStartPointer = event.pressPosition;
  // The content must be set by now; WantsDrag refuses the drag without it.
  _dragStartContent = content->AnchoredPosition();
  _lastContent = _dragStartContent;
  // The finger has already moved some way before a drag begins, and this catches up with it at
  // once.
  OnDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Ref<RectTransform> view = RectOf(node);
  if (!content || !view) return;
  // Measured from the start of the drag, not from the last position, so the rubber band's pull
  // does not add up from event to event.
  Vec2 target = _dragStartContent + Mask(event.position - _dragStartPointer);
  const Vec2 offset = OutOfBounds(target);
  if (elasticity > 0) {
    const Vec2 viewSize = view->Size();
    // Adding the offset puts the content at its end; taking off the band lets it hang past that
    // end by the reduced amount.
    if (offset.x != 0) target.x = target.x + offset.x - RubberBand(offset.x, viewSize.x);
    if (offset.y != 0) target.y = target.y + offset.y - RubberBand(offset.y, viewSize.y);
  } else {
    target += offset;
  }
  MoveContent(target);
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) { _isDragging = false; }

bool ScrollView::OnWheel(float notches) {
  if (!content) return false;
  // Turning the wheel away from the player goes up the list; a horizontal-only view goes left.
  const Vec2 step = isVertical ? Vec2(0, -notches * wheelStep) : Vec2(notches * wheelStep, 0);
  Vec2 target = content->AnchoredPosition() + Mask(step);
  // The wheel stops hard at the ends, even with elasticity.
  target += OutOfBounds(target);
  _velocity = Vec2(0);
  MoveContent(target);
  return true;
}

void ScrollView::OnFrame() {
  if (!content) return;
  const float delta = Time::RealDelta();
  if (delta <= 0) return;
  Vec2 position = content->AnchoredPosition();
  if (_isDragging) {
    // The speed of the last frames, for the fling when the finger lifts.
    const Vec2 speed = (position - _lastContent) / delta;
    // A frame of 0.02 s moves the average a fifth of the way, and one of 0.1 s or more replaces
    // it. A finger that rests before lifting therefore lets the fling fade.
    _velocity = Mix(_velocity, speed, std::min(1.0F, delta * 10));
    _lastContent = position;
    return;
  }
  const Vec2 offset = OutOfBounds(position);
  // Content at rest inside its ends is left alone, so it causes no layout and no event.
  if (_velocity == Vec2(0) && offset == Vec2(0)) return;
  for (int axis = 0; axis < 2; ++axis) {
    if (offset[axis] != 0 && elasticity > 0) {
      // The fling's speed carries over into the spring, so content that hits an end runs a little
      // past it before returning.
      float speed = _velocity[axis];
      const float target = position[axis] + offset[axis];
      position[axis] = SmoothDamp(position[axis], target, speed, elasticity, delta);
      if (std::abs(target - position[axis]) < kRestingDistance) {
        position[axis] = target;
        speed = 0;
      }
      _velocity[axis] = speed;
    } else if (hasInertia && _velocity[axis] != 0) {
      // The power makes the decay independent of the frame rate: at 0.135, a speed of 1000 falls
      // to 135 after one second.
      _velocity[axis] *= std::pow(decelerationRate, delta);
      if (std::abs(_velocity[axis]) < kRestingSpeed) _velocity[axis] = 0;
      position[axis] += _velocity[axis] * delta;
    } else {
      _velocity[axis] = 0;
    }
  }
  // Without elasticity the ends are walls.
  if (elasticity <= 0) {
    const Vec2 wall = OutOfBounds(position);
    position += wall;
    // Only the axis that hit its end loses its speed; the other flings on.
    if (wall.x != 0) _velocity.x = 0;
    if (wall.y != 0) _velocity.y = 0;
  }
  MoveContent(position);
}

void ScrollView::OnDisable() {
  // If a drag were cut off with the flag still set, OnFrame would go on measuring and never spring
  // back.
  _isDragging = false;
  _velocity = Vec2(0);
}

void ScrollView::MoveContent(Vec2 anchoredPosition) {
  // Callers check that there is content. A move to the same place raises no event.
  if (content->AnchoredPosition() == anchoredPosition) return;
  content->SetAnchoredPosition(anchoredPosition);
  onScrolled(anchoredPosition);
}

}  // namespace popcomb
