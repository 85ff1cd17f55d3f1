#include "engine/physics3d/body3d.h"

#include "engine/physics3d/world3d.h"
#include "engine/scene/scenes.h"

namespace popcomb {

Body3D::Body3D() = default;
Body3D::Body3D(BodyType type) : _type(type) {}
Body3D::~Body3D() = default;

void Body3D::CopyFrom(const Component& original) {
  const auto& body = static_cast<const Body3D&>(original);
  SetType(body._type);
  SetGravityScale(body._gravityScale);
  SetLinearDrag(body._linearDrag);
  SetAngularDrag(body._angularDrag);
  _mass = body._mass;
  SetVelocity(body.Velocity());
  SetAngularVelocity(body.AngularVelocity());
}

void Body3D::OnAttach() {
  _bullet = std::make_unique<detail::BulletBody3D>();
  // The true mass and shape come with the first step; Bullet needs some to start with.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &_bullet->shape.compound, btVector3(1, 1, 1));
  _bullet->rigid = std::make_unique<btRigidBody>(info);
  _bullet->rigid->setUserPointer(&_bullet->shape);
  _bullet->shape.owner = this;
  _syncedPosition = _previousPosition = node->Position();
  _syncedRotation = node->Rotation();
  detail::PhysicsWorld3D::Get().AddBody(this);
}

void Body3D::OnDetach() {
  if (!_bullet) return;
  detail::PhysicsWorld3D::Get().RemoveBody(this);
  _bullet.reset();
}

void Body3D::OnEnable() { _isInWorld = true; }
void Body3D::OnDisable() { _isInWorld = false; }

void Body3D::SetType(BodyType type) { _type = type; }

Vec3 Body3D::Position() const { return node->Position(); }
Quat Body3D::Rotation() const { return node->Rotation(); }

Vec3 Body3D::Velocity() const { return _bullet ? detail::FromBullet(_bullet->rigid->getLinearVelocity()) : Vec3(0); }

void Body3D::SetVelocity(Vec3 velocity) {
  if (_bullet) _bullet->rigid->setLinearVelocity(detail::ToBullet(velocity));
}

Vec3 Body3D::AngularVelocity() const {
  if (!_bullet) return Vec3(0);
  return detail::FromBullet(_bullet->rigid->getAngularVelocity()) * Degrees(1);
}

void Body3D::SetAngularVelocity(Vec3 degreesPerSecond) {
  if (_bullet) _bullet->rigid->setAngularVelocity(detail::ToBullet(degreesPerSecond * Radians(1)));
}

float Body3D::Mass() const {
  if (!_bullet || _type != BodyType::Dynamic) return 0;
  const float inverse = _bullet->rigid->getInvMass();
  return inverse > 0 ? 1 / inverse : 0;
}

void Body3D::SetMass(float mass) {
  _mass = mass;
  if (_bullet && _bullet->isAdded) detail::PhysicsWorld3D::Get().ApplyMass(*this);
}

void Body3D::SetLinearDrag(float drag) { _linearDrag = drag; }
void Body3D::SetAngularDrag(float drag) { _angularDrag = drag; }

void Body3D::AddForce(Vec3 force) {
  if (_bullet) _bullet->rigid->applyCentralForce(detail::ToBullet(force));
}

void Body3D::AddImpulse(Vec3 impulse) {
  if (_bullet) _bullet->rigid->applyCentralImpulse(detail::ToBullet(impulse));
}

}  // namespace popcomb
