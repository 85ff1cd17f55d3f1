/*
 * Turns the node's pose and the camera's settings into matrices, and uses them to convert between
 * screen and world points. The view rectangle gives the aspect, the aspect gives the height
 * growth, and both shape the projection. Enabled cameras are listed in a shared registry, from
 * which the main one is picked.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/draw_registry.h"
#include "engine/render/render_texture.h"

namespace popcomb {

Ref<Camera> Camera::Main() {
  Ref<Camera> main;
  for (const Ref<Camera> camera : detail::Registry().cameras) {
    if (!camera || camera->target) continue;
    // The comparison is strict, so of cameras with equal depth the one listed first stays.
    if (!main || camera->depth < main->depth) main = camera;
  }
  return main;
}

Rect Camera::ViewRect() const {
  const Rect whole = target ? Rect{{0, 0}, Vec2(target->Size())} : Screen::WindowRect();
  // The viewport is in fractions of the whole: 0.5 to 1 across an 800-wide window covers 400 to
  // 800.
  return {whole.min + viewport.min * whole.Size(), whole.min + viewport.max * whole.Size()};
}

float Camera::Aspect() const {
  const Rect view = ViewRect();
  return view.Height() > 0 ? view.Width() / view.Height() : 1;
}

float Camera::HeightGrowth() const {
  const float aspect = Aspect();
  // With minAspect 1.5 and an aspect of 0.75 the height doubles, which keeps the width that 1.5
  // would show.
  return minAspect > 0 && aspect > 0 && aspect < minAspect ? minAspect / aspect : 1;
}

Mat4 Camera::ViewMatrix() const {
  const Mat4 pose = glm::translate(Mat4(1), node->Position()) * glm::mat4_cast(node->Rotation());
  return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
  const float aspect = Aspect();
  const float growth = HeightGrowth();
  if (projection == Projection::Perspective) {
    const float angle = Radians(std::clamp(fieldOfView, 0.01F, 179.0F));
    // Visible height follows the tangent, not the angle: 90 degrees doubled becomes about 127, not
    // 180.
    const float grown = std::min(2 * std::atan(std::tan(angle / 2) * growth), Radians(179.0F));
    return glm::perspective(grown, aspect, nearPlane, farPlane);
  }
  const float half = size * growth;
  return glm::ortho(-half * aspect, half * aspect, -half, half, nearPlane, farPlane);
}

float Camera::ViewDepth(Vec3 worldPoint) const { return glm::dot(worldPoint - node->Position(), node->Forward()); }

Ray Camera::ScreenRay(Vec2 screenPoint) const {
  const Rect view = ViewRect();
  // The lower bound on the size keeps an empty view from dividing by zero.
  const Vec2 ndc = (screenPoint - view.min) / glm::max(view.Size(), Vec2(1e-6F)) * 2.0F - 1.0F;
  const Mat4 inverse = glm::inverse(ViewProjection());
  const Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
  const Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
  const Vec3 from = Vec3(nearPoint) / nearPoint.w;
  const Vec3 to = Vec3(farPoint) / farPoint.w;
  return {from, Normalized(to - from)};
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float viewDepth) const {
  const Ray ray = ScreenRay(screenPoint);
  const float along = glm::dot(ray.direction, node->Forward());
  if (along <= 0) return ray.origin;
  // Depth is measured along the camera's forward, so a slanted ray travels farther: with along at
  // 0.5, 10 units of depth take 20 along the ray.
  return ray.origin + ray.direction * ((viewDepth - ViewDepth(ray.origin)) / along);
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
  const Vec4 clip = ViewProjection() * Vec4(worldPoint, 1);
  const Rect view = ViewRect();
  // The sign of w is kept, so a point behind a perspective camera lands mirrored; its negative
  // view depth, returned in z, tells it apart.
  const float w = std::abs(clip.w) > 1e-12F ? clip.w : 1e-12F;
  const Vec2 ndc = Vec2(clip) / w;
  return {view.min + (ndc * 0.5F + 0.5F) * view.Size(), ViewDepth(worldPoint)};
}

void Camera::OnEnable() {
  detail::DrawRegistry& registry = detail::Registry();
  _enableOrder = ++registry.lastOrder;
  registry.cameras.emplace_back(this);
}

void Camera::OnDisable() { detail::Unlist(detail::Registry().cameras, static_cast<const Camera*>(this)); }

// The original must be a Camera, as the cast is unchecked. The enable order is left out because
// each camera gets its own in OnEnable.
void Camera::CopyFrom(const Component& original) {
  const auto& camera = static_cast<const Camera&>(original);
  projection = camera.projection;
  size = camera.size;
  fieldOfView = camera.fieldOfView;
  minAspect = camera.minAspect;
  nearPlane = camera.nearPlane;
  farPlane = camera.farPlane;
  depth = camera.depth;
  layers = camera.layers;
  clearColor = camera.clearColor;
  target = camera.target;
  viewport = camera.viewport;
  isMultisampled = camera.isMultisampled;
}

}  // namespace popcomb
