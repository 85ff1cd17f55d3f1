#include "engine/physics3d/physics3d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics3d/world3d.h"

namespace popcomb::Physics3D {
namespace {

using detail::PhysicsWorld3D;
using detail::ShapeBuild;

bool IsOnLayers(const Collider3D& collider, LayerMask layers) { return (layers >> collider.node->Layer()) & 1U; }

// Where a ray of unit direction first meets the shape, within `distance`.
std::optional<RaycastHit3D> HitOf(const ShapeBuild& shape, Vec3 origin, Vec3 direction, float distance) {
  RaycastHit3D hit;
  hit.collider = shape.collider;
  if (shape.isSphere) {
    const float radius = shape.extent.x;
    const Vec3 fromCenter = origin - shape.center;
    const float along = glm::dot(fromCenter, direction);
    const float outside = glm::dot(fromCenter, fromCenter) - radius * radius;
    if (outside <= 0) {
      hit.point = origin;
      hit.normal = -direction;
      return hit;
    }
    const float discriminant = along * along - outside;
    if (along > 0 || discriminant < 0) return std::nullopt;
    const float at = -along - std::sqrt(discriminant);
    if (at > distance) return std::nullopt;
    hit.distance = std::max(at, 0.0F);
    hit.point = origin + direction * hit.distance;
    hit.normal = Normalized(hit.point - shape.center);
    return hit;
  }
  // A box: the ray in the box's own frame, through the three pairs of faces.
  const Quat inverse = glm::inverse(shape.rotation);
  const Vec3 start = inverse * (origin - shape.center);
  const Vec3 way = inverse * direction;
  float enter = 0;
  float leave = distance;
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const float half = shape.extent[axis];
    if (std::abs(way[axis]) < 1e-12F) {
      if (std::abs(start[axis]) > half) return std::nullopt;
      continue;
    }
    float near = (-half - start[axis]) / way[axis];
    float far = (half - start[axis]) / way[axis];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      enterAxis = axis;
    }
    leave = std::min(leave, far);
    if (enter > leave) return std::nullopt;
  }
  hit.distance = enter;
  hit.point = origin + direction * enter;
  if (enterAxis < 0) {
    hit.normal = -direction;
    return hit;
  }
  Vec3 normal(0);
  normal[enterAxis] = way[enterAxis] > 0 ? -1.0F : 1.0F;
  hit.normal = shape.rotation * normal;
  return hit;
}

bool Overlaps(const ShapeBuild& shape, Vec3 center, float radius) {
  if (shape.isSphere) {
    const float reach = shape.extent.x + radius;
    const Vec3 between = center - shape.center;
    return glm::dot(between, between) <= reach * reach;
  }
  const Vec3 local = glm::inverse(shape.rotation) * (center - shape.center);
  const Vec3 nearest = glm::clamp(local, -shape.extent, shape.extent);
  const Vec3 between = local - nearest;
  return glm::dot(between, between) <= radius * radius;
}

// An upright box against a shape: the sphere's nearest point, or the separating axes of two boxes (the faces of
// each and the edges crossed).
bool OverlapsUprightBox(const ShapeBuild& shape, Vec3 center, Vec3 half) {
  if (shape.isSphere) {
    const Vec3 nearest = glm::clamp(shape.center, center - half, center + half);
    const Vec3 between = shape.center - nearest;
    return glm::dot(between, between) <= shape.extent.x * shape.extent.x;
  }
  const Vec3 own[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const Vec3 other[3] = {shape.rotation * Vec3(1, 0, 0), shape.rotation * Vec3(0, 1, 0),
                         shape.rotation * Vec3(0, 0, 1)};
  const Vec3 between = shape.center - center;
  const auto separates = [&](Vec3 axis) {
    if (glm::dot(axis, axis) < 1e-10F) return false;
    float reach = 0;
    for (int i = 0; i < 3; ++i) {
      reach += half[i] * std::abs(glm::dot(own[i], axis)) + shape.extent[i] * std::abs(glm::dot(other[i], axis));
    }
    return std::abs(glm::dot(between, axis)) > reach;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(own[i]) || separates(other[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(own[i], other[j]))) return false;
    }
  }
  return true;
}

}  // namespace

Vec3 Gravity() { return PhysicsWorld3D::Get().Gravity(); }
void SetGravity(Vec3 gravity) { PhysicsWorld3D::Get().SetGravity(gravity); }

std::vector<RaycastHit3D> RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
  const Vec3 unit = Normalized(direction);
  if (unit == Vec3(0) || distance < 0) return {};
  std::vector<RaycastHit3D> hits;
  for (Collider3D* collider : PhysicsWorld3D::Get().QueryColliders()) {
    if (!IsOnLayers(*collider, layers)) continue;
    if (auto hit = HitOf(PhysicsWorld3D::WorldShapeOf(*collider), origin, unit, distance)) hits.push_back(*hit);
  }
  // Colliders come in the order they were made, which breaks ties.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit3D& a, const RaycastHit3D& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit3D> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
  std::vector<RaycastHit3D> hits = RaycastAll(origin, direction, distance, layers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<Ref<Collider3D>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  std::vector<Ref<Collider3D>> found;
  for (Collider3D* collider : PhysicsWorld3D::Get().QueryColliders()) {
    if (IsOnLayers(*collider, layers) && Overlaps(PhysicsWorld3D::WorldShapeOf(*collider), center, radius)) {
      found.emplace_back(collider);
    }
  }
  return found;
}

std::vector<Ref<Collider3D>> OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask layers) {
  std::vector<Ref<Collider3D>> found;
  const Vec3 half = glm::abs(halfExtents);
  for (Collider3D* collider : PhysicsWorld3D::Get().QueryColliders()) {
    if (IsOnLayers(*collider, layers) && OverlapsUprightBox(PhysicsWorld3D::WorldShapeOf(*collider), center, half)) {
      found.emplace_back(collider);
    }
  }
  return found;
}

void Step() { PhysicsWorld3D::Get().Step(); }

void ApplyDrawOffsets() { PhysicsWorld3D::Get().ApplyDrawOffsets(); }

}  // namespace popcomb::Physics3D
