// A 3D rigid body: it moves its node under gravity, forces and contacts, or follows its node when kinematic.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/physics2d/body2d.h"
#include "engine/scene/component.h"

namespace popcomb {

namespace detail {
class PhysicsWorld3D;
struct BulletBody3D;
}  // namespace detail

// The same three kinds as in the plane (BodyType): dynamic bodies are moved by the physics; kinematic ones
// follow their node's pose and scale every step and push dynamic ones aside; static ones stay put.
// Switching it off takes it and its colliders out of the world. Bodies never fall asleep, so a body at rest
// goes on hearing that it stays in touch.
class Body3D final : public Component {
 public:
  Body3D();
  explicit Body3D(BodyType type);
  ~Body3D() override;

  BodyType Type() const { return _type; }
  void SetType(BodyType type);

  // The node's pose is the body's pose: moving or turning the node (or a node above it) moves the body.
  Vec3 Position() const;
  Quat Rotation() const;

  // A kinematic body's velocity is how fast its node moved over the last step.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  // The spin: degrees a second about the vector's direction.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 degreesPerSecond);

  // 0 for a body that floats.
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale) { _gravityScale = scale; }
  // Without a value set, it follows from the solid colliders' volumes, as they were at the last step.
  float Mass() const;
  void SetMass(float mass);
  // The share of the speed (or spin) lost each second.
  float LinearDrag() const { return _linearDrag; }
  void SetLinearDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);

  // A force acts over the next step; an impulse changes the velocity at once.
  void AddForce(Vec3 force);
  void AddImpulse(Vec3 impulse);

  // Its settings and its motion.
  void CopyFrom(const Component& original) override;
  void OnAttach() override;
  void OnDetach() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::PhysicsWorld3D;

  BodyType _type = BodyType::Dynamic;
  float _gravityScale = 1;
  float _mass = -1;
  float _linearDrag = 0;
  float _angularDrag = 0.05F;
  uint64_t _serial = 0;
  bool _isInWorld = false;
  std::unique_ptr<detail::BulletBody3D> _bullet;
  // The node's pose when the body last matched it, and the position a step earlier, for smooth drawing.
  Vec3 _syncedPosition{0, 0, 0};
  Quat _syncedRotation = kNoRotation;
  Vec3 _previousPosition{0, 0, 0};
};

}  // namespace popcomb
