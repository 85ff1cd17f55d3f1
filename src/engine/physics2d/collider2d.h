// The shapes that collide, trigger and answer queries. A collider belongs to the nearest body at or above its
// node, or is static when there is none. Its size follows the node's world scale.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace popcomb {

class Body2D;

namespace detail {
class PhysicsWorld2D;
}

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // From the node's origin, in its own units.
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset);
  // A trigger is passed through and reports what enters and leaves it.
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger);
  const PhysicsMaterial2D& Material() const { return _material; }
  void SetMaterial(const PhysicsMaterial2D& material);

  // The body it moves with; empty for a static collider.
  Ref<Body2D> AttachedBody() const;
  // The centre of the shape in the world.
  Vec2 WorldCenter() const;

  // Its shape, flags and material.
  void CopyFrom(const Component& original) override;
  // Switching it off takes it out of the world.
  void OnAttach() override;
  void OnDetach() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnParentChanged() override;
  void OnLayerChanged() override;

 protected:
  enum class Shape { Circle, Box };
  explicit Collider2D(Shape shape) : _shape(shape) {}
  void MarkChanged();

  float _radius = 0.5F;
  Vec2 _size{1, 1};

 private:
  friend class detail::PhysicsWorld2D;

  Shape _shape;
  Vec2 _offset{0, 0};
  bool _isTrigger = false;
  PhysicsMaterial2D _material;
  uint64_t _serial = 0;
  bool _isInWorld = false;
  // What the fixture was built from, in its body's frame.
  Body2D* _owner = nullptr;
  b2Body* _frame = nullptr;
  b2Body* _staticFrame = nullptr;
  b2Fixture* _fixture = nullptr;
  Vec2 _builtCenter{0, 0};
  Vec2 _builtExtent{0, 0};
  float _builtAngle = 0;
  // The world centre before the last step, for triggers crossed within one step.
  Vec2 _sweepStart{0, 0};
  bool _isMovedStatic = false;
  // Its node moved or its shape changed since the fixture was last checked.
  bool _isDirty = true;
};

class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(Shape::Circle) {}
  explicit CircleCollider2D(float radius) : Collider2D(Shape::Circle) { _radius = radius; }

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  // In the world, after scaling.
  float WorldRadius() const;
};

class BoxCollider2D final : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(Shape::Box) {}
  explicit BoxCollider2D(Vec2 size) : Collider2D(Shape::Box) { _size = size; }

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);
};

}  // namespace popcomb
