/*
 * Scrolls the camera node along z in two stages: drags, glides and SetTargetDepth move a clamped
 * target, and each frame the node closes part of the gap to it. A drag also records its speed,
 * which the glide uses up after release. A new target or a new touch cancels the glide.
 */
#include "events/race/race_scene_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"

namespace popcomb {
namespace {

// A glide slower than this stops.
constexpr float kRestingSpeed = 0.05F;
// How quickly the camera closes on its target depth, per second.
constexpr float kFollowRate = 12;

}  // namespace

void TouchCameraScroller::OnEnable() { Reinitialize(); }

void TouchCameraScroller::Reinitialize() {
  _target = ClampDepth(node->LocalPosition().z);
  _velocity = 0;
  _isDragging = false;
}

void TouchCameraScroller::SetTargetDepth(float depth) {
  _target = ClampDepth(depth);
  _velocity = 0;
}

float TouchCameraScroller::ClampDepth(float depth) const {
  if (!boundary) return depth;
  const float middle = boundary->Position().z;
  // A boundary at z 10 with a scale of -8 gives a half of 4 and a range of 6 to 14; without abs
  // the limits would be swapped, which std::clamp doesn't allow.
  const float half = std::abs(boundary->LocalScale().z) * 0.5F;
  return std::clamp(depth, middle - half, middle + half);
}

void TouchCameraScroller::OnFrame() {
  const float dt = Time::Delta();
  if (Input::TouchBegan() && !UI::IsTouchOverInterface()) {
    _isDragging = true;
    _velocity = 0;
    _lastY = Input::TouchPosition().y;
  } else if (_isDragging && Input::TouchHeld()) {
    // The sea follows the finger: pulling it down brings the far islands into view.
    const float moved = Input::TouchPosition().y - _lastY;
    _lastY = Input::TouchPosition().y;
    const float step = -moved * dragFactor;
    _target = ClampDepth(_target + step);
    // A frame of no length keeps the last speed instead of dividing by zero.
    if (dt > 0) _velocity = step / dt;
  } else if (_isDragging) {
    _isDragging = false;
  } else if (std::abs(_velocity) > kRestingSpeed) {
    _target = ClampDepth(_target + _velocity * dt);
    _velocity *= std::exp(-glideDamping * dt);
  } else {
    _velocity = 0;
  }
  Vec3 at = node->LocalPosition();
  // Capped at 1 so that a long frame lands on the target: at 0.1 seconds the factor would be 1.2
  // and overshoot.
  at.z += (_target - at.z) * std::min(1.0F, kFollowRate * dt);
  node->SetLocalPosition(at);
}

}  // namespace popcomb
