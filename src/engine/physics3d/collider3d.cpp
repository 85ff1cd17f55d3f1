#include "engine/physics3d/collider3d.h"

#include "engine/physics3d/body3d.h"
#include "engine/physics3d/world3d.h"
#include "engine/scene/scenes.h"

namespace popcomb {

Collider3D::Collider3D(Shape shape) : _shape(shape) {}
Collider3D::~Collider3D() = default;

void Collider3D::CopyFrom(const Component& original) {
  const auto& collider = static_cast<const Collider3D&>(original);
  _radius = collider._radius;
  _size = collider._size;
  _offset = collider._offset;
  _isTrigger = collider._isTrigger;
  _material = collider._material;
}

void Collider3D::OnAttach() {
  _bullet = std::make_unique<detail::BulletCollider3D>();
  _bullet->object = std::make_unique<btCollisionObject>();
  _bullet->object->setCollisionShape(&_bullet->shape.compound);
  _bullet->object->setUserPointer(&_bullet->shape);
  detail::PhysicsWorld3D::Get().AddCollider(this);
}

void Collider3D::OnDetach() {
  if (!_bullet) return;
  detail::PhysicsWorld3D::Get().RemoveCollider(this);
  _bullet.reset();
}

void Collider3D::OnEnable() { _isInWorld = true; }
void Collider3D::OnDisable() { _isInWorld = false; }

Ref<Body3D> Collider3D::AttachedBody() const {
  if (!detail::PhysicsWorld3D::IsInWorld(*this)) return {};
  return detail::PhysicsWorld3D::FindBody(*this);
}

Vec3 Collider3D::WorldCenter() const { return node->WorldMatrix() * Vec4(_offset, 1); }

float SphereCollider3D::WorldRadius() const {
  const Vec3 scale = glm::abs(node->WorldScale());
  return _radius * std::max({scale.x, scale.y, scale.z});
}

}  // namespace popcomb
