/*
 * Tweens a camera's field of view, taking the target itself if it is a camera, else the Camera on
 * its node.
 */
#include "engine/motion/tween_property.h"
#include "engine/render/camera.h"

namespace popcomb {

TweenHandle Tweener::FieldOfView(float to, float seconds) const {
  Ref<Camera> camera = _target.As<Camera>();
  if (!camera) {
    if (const Ref<Node> node = detail::NodeOf(_target)) camera = node->Get<Camera>();
  }
  if (!camera) return detail::TweenTo({}, _caller, {}, {}, seconds);
  // The tween works in Vec4, so the angle travels in x alone.
  detail::TweenProperty property{[camera] { return Vec4(camera->fieldOfView, 0, 0, 0); },
                                 [camera](Vec4 value) { camera->fieldOfView = value.x; }};
  return detail::TweenTo(camera, _caller, std::move(property), Vec4(to, 0, 0, 0), seconds);
}

}  // namespace popcomb
