// The 3D shapes that collide, trigger and answer queries. A collider belongs to the nearest body at or above its
// node, or is static when there is none. Its size follows the node's world scale, every step.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/physics3d/physics_material3d.h"
#include "engine/scene/component.h"

namespace popcomb {

class Body3D;

namespace detail {
class PhysicsWorld3D;
struct BulletCollider3D;
}  // namespace detail

class Collider3D : public Component {
 public:
  ~Collider3D() override;

  // From the node's origin, in its own units.
  Vec3 Offset() const { return _offset; }
  void SetOffset(Vec3 offset) { _offset = offset; }
  // A trigger is passed through and reports what enters, stays in and leaves it.
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
  const PhysicsMaterial3D& Material() const { return _material; }
  void SetMaterial(const PhysicsMaterial3D& material) { _material = material; }

  // The body it moves with; empty for a static collider.
  Ref<Body3D> AttachedBody() const;
  // The centre of the shape in the world.
  Vec3 WorldCenter() const;

  // Its shape, flags and material.
  void CopyFrom(const Component& original) override;
  // Switching it off takes it out of the world.
  void OnAttach() override;
  void OnDetach() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  enum class Shape { Sphere, Box };
  explicit Collider3D(Shape shape);

  float _radius = 0.5F;
  Vec3 _size{1, 1, 1};

 private:
  friend class detail::PhysicsWorld3D;

  Shape _shape;
  Vec3 _offset{0, 0, 0};
  bool _isTrigger = false;
  PhysicsMaterial3D _material;
  uint64_t _serial = 0;
  bool _isInWorld = false;
  // The body whose compound shape holds it; a trigger or a static collider has an object of its own.
  Body3D* _owner = nullptr;
  // The nearest body at or above its node, as the last sync found it.
  Body3D* _nearestBody = nullptr;
  std::unique_ptr<detail::BulletCollider3D> _bullet;
};

class SphereCollider3D final : public Collider3D {
 public:
  SphereCollider3D() : Collider3D(Shape::Sphere) {}
  explicit SphereCollider3D(float radius) : Collider3D(Shape::Sphere) { _radius = radius; }

  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  // In the world, after scaling by the largest axis.
  float WorldRadius() const;
};

class BoxCollider3D final : public Collider3D {
 public:
  BoxCollider3D() : Collider3D(Shape::Box) {}
  explicit BoxCollider3D(Vec3 size) : Collider3D(Shape::Box) { _size = size; }

  Vec3 Size() const { return _size; }
  void SetSize(Vec3 size) { _size = size; }
};

}  // namespace popcomb
