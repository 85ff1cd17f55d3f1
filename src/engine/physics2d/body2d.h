// A 2D rigid body: it moves its node under gravity, forces and contacts, or follows its node when kinematic.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;

namespace popcomb {

namespace detail {
class PhysicsWorld2D;
}

// Dynamic bodies are moved by the physics; kinematic ones follow their node (or their own velocity) and push
// dynamic ones aside; static ones stay put.
enum class BodyType { Dynamic, Kinematic, Static };

// Switching it off takes it and its colliders out of the world.
class Body2D final : public Component {
 public:
  Body2D() = default;
  explicit Body2D(BodyType type) : _type(type) {}
  ~Body2D() override;

  BodyType Type() const { return _type; }
  void SetType(BodyType type);

  // The node's pose is the body's pose: moving or turning the node (or a node above it) moves the body.
  Vec2 Position() const;
  // Degrees, anticlockwise.
  float Rotation() const;

  // Nothing moves faster than two units a step (100 a second).
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees a second, anticlockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  // Without a value set, both follow from the colliders' areas.
  float Mass() const;
  void SetMass(float mass);
  float Inertia() const;
  void SetInertia(float inertia);
  float LinearDrag() const { return _linearDrag; }
  void SetLinearDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);

  // Fast bodies that must not tunnel through thin walls.
  bool IsContinuous() const { return _isContinuous; }
  void SetContinuous(bool isContinuous);
  bool IsFixedRotation() const { return _isFixedRotation; }
  void SetFixedRotation(bool isFixedRotation);
  // It may still turn, but stays where it is.
  bool IsPositionFrozen() const { return _isPositionFrozen; }
  void SetPositionFrozen(bool isFrozen);

  // Forces act over the next step; an impulse changes the velocity at once.
  void AddForce(Vec2 force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
  void AddTorque(float torque);
  void AddImpulse(Vec2 impulse);

  // Its settings and its motion.
  void CopyFrom(const Component& original) override;
  void OnAttach() override;
  void OnDetach() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnParentChanged() override;

 private:
  friend class detail::PhysicsWorld2D;
  void ApplyMass();

  BodyType _type = BodyType::Dynamic;
  float _gravityScale = 1;
  float _mass = -1;
  float _inertia = -1;
  float _linearDrag = 0;
  float _angularDrag = 0.05F;
  bool _isContinuous = false;
  bool _isFixedRotation = false;
  bool _isPositionFrozen = false;
  uint64_t _serial = 0;
  b2Body* _body = nullptr;
  // The node's pose when the body last matched it, and the pose a step earlier, for smooth drawing.
  Vec2 _syncedPosition;
  float _syncedAngle = 0;
  Vec2 _previousPosition;
  bool _isInterpolated = false;
};

}  // namespace popcomb
