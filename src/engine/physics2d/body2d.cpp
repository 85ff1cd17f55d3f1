/*
 * Ties a scene node to a Box2D body. Most settings live in fields as well as in the b2Body, so
 * they can be set before the component is attached, and OnAttach builds the body from them.
 * Velocities, forces and impulses have no field and do nothing without a body. Mass and inertia go
 * through ApplyMass, which must run again after any Box2D call that recomputes them from the
 * shapes. Angles are degrees in the public methods and radians in Box2D.
 */
#include "engine/physics2d/body2d.h"

#include <box2d/box2d.h>

#include "engine/physics2d/world2d.h"
#include "engine/scene/scenes.h"

namespace popcomb {
namespace {

b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  // Reached only by a value outside the enum.
  return b2_dynamicBody;
}

}  // namespace

Body2D::~Body2D() = default;

void Body2D::CopyFrom(const Component& original) {
  const auto& body = static_cast<const Body2D&>(original);
  SetType(body._type);
  SetGravityScale(body._gravityScale);
  SetLinearDrag(body._linearDrag);
  SetAngularDrag(body._angularDrag);
  SetContinuous(body._isContinuous);
  SetFixedRotation(body._isFixedRotation);
  SetPositionFrozen(body._isPositionFrozen);
  // Set directly because SetInertia, next, calls ApplyMass, which applies both.
  _mass = body._mass;
  SetInertia(body._inertia);
  SetVelocity(body.Velocity());
  SetAngularVelocity(body.AngularVelocity());
}

void Body2D::OnAttach() {
  detail::PhysicsWorld2D& world = detail::PhysicsWorld2D::Get();
  b2BodyDef definition;
  definition.type = ToB2(_type);
  // Both positions start at the node's pose, so there is no earlier step to draw from yet.
  _syncedPosition = _previousPosition = detail::PlanePosition(*node);
  _syncedAngle = detail::PlaneAngle(*node);
  definition.position = {_syncedPosition.x, _syncedPosition.y};
  definition.angle = _syncedAngle;
  definition.gravityScale = _gravityScale;
  definition.linearDamping = _linearDrag;
  definition.angularDamping = _angularDrag;
  definition.bullet = _isContinuous;
  definition.fixedRotation = _isFixedRotation;
  // It joins the simulation when it wakes on an active node.
  definition.enabled = false;
  _body = world.World().CreateBody(&definition);
  ApplyMass();
  world.AddBody(this);
}

void Body2D::OnDetach() {
  if (_body) detail::PhysicsWorld2D::Get().RemoveBody(this);
}

void Body2D::OnEnable() {
  detail::PhysicsWorld2D::Get().MarkStructure();
  if (_body) _body->SetEnabled(true);
}

void Body2D::OnDisable() {
  if (_body) _body->SetEnabled(false);
}

void Body2D::OnMoved() { detail::PhysicsWorld2D::Get().MarkMoved(); }
void Body2D::OnParentChanged() { detail::PhysicsWorld2D::Get().MarkStructure(); }

void Body2D::SetType(BodyType type) {
  _type = type;
  if (!_body) return;
  _body->SetType(ToB2(type));
  // Box2D's SetType recomputes the mass from the shapes, which would drop a mass or inertia set by
  // hand.
  ApplyMass();
  _body->SetAwake(true);
}

Vec2 Body2D::Position() const { return node->Position2D(); }
float Body2D::Rotation() const { return Degrees(detail::PlaneAngle(*node)); }

Vec2 Body2D::Velocity() const {
  if (!_body) return {0, 0};
  const b2Vec2 velocity = _body->GetLinearVelocity();
  return {velocity.x, velocity.y};
}

void Body2D::SetVelocity(Vec2 velocity) {
  if (_body) _body->SetLinearVelocity({velocity.x, velocity.y});
}

float Body2D::AngularVelocity() const { return _body ? Degrees(_body->GetAngularVelocity()) : 0; }

void Body2D::SetAngularVelocity(float degreesPerSecond) {
  if (_body) _body->SetAngularVelocity(Radians(degreesPerSecond));
}

void Body2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (!_body) return;
  _body->SetGravityScale(scale);
  // Box2D doesn't integrate sleeping bodies, so without this a resting body would ignore its new
  // gravity.
  _body->SetAwake(true);
}

float Body2D::Mass() const { return _body ? _body->GetMass() : 0; }

void Body2D::SetMass(float mass) {
  _mass = mass;
  ApplyMass();
}

float Body2D::Inertia() const {
  if (!_body) return 0;
  // Box2D keeps it about the body's origin; about the centre of mass is what one sets.
  const b2Vec2 center = _body->GetLocalCenter();
  // The parallel axis theorem: with mass 2, centre (3, 0) and 23 about the origin, this gives 23 -
  // 2 * 9 = 5.
  return _body->GetInertia() - _body->GetMass() * b2Dot(center, center);
}

void Body2D::SetInertia(float inertia) {
  _inertia = inertia;
  ApplyMass();
}

// Starts from the shapes' own figures each time, so repeated calls don't build on earlier
// overrides. A mass or inertia of 0 or less means "take it from the shapes". Static and kinematic
// bodies are left alone, but the fields stay and apply once the type becomes Dynamic.
void Body2D::ApplyMass() {
  if (!_body || _type != BodyType::Dynamic) return;
  _body->ResetMassData();
  if (_mass <= 0 && _inertia <= 0) {
    // Mass comes from the shapes, and Box2D lets a dynamic body without any float weightless where it is: with
    // its colliders off, it weighs one unit and still falls.
    if (_body->GetMass() <= 0) {
      b2MassData data{.mass = 1, .center = _body->GetLocalCenter(), .I = 0};
      _body->SetMassData(&data);
    }
    return;
  }
  b2MassData data;
  _body->GetMassData(&data);
  float centralInertia = data.I - data.mass * b2Dot(data.center, data.center);
  if (_mass > 0) {
    // Inertia grows with mass for the same shape. Say the shapes give mass 2, centre (1, 0) and
    // inertia 3 about the origin, so 1 about the centre. Setting mass 6 makes that 3, and the
    // value handed back about the origin is 3 + 6 * 1 = 9. Without any shape mass there is no
    // ratio to scale by.
    if (data.mass > 0) centralInertia *= _mass / data.mass;
    data.mass = _mass;
  }
  // An inertia set by hand replaces the scaled one and is taken as it is, about the centre of
  // mass.
  if (_inertia > 0) centralInertia = _inertia;
  data.I = centralInertia + data.mass * b2Dot(data.center, data.center);
  _body->SetMassData(&data);
}

void Body2D::SetLinearDrag(float drag) {
  _linearDrag = drag;
  if (_body) _body->SetLinearDamping(drag);
}

void Body2D::SetAngularDrag(float drag) {
  _angularDrag = drag;
  if (_body) _body->SetAngularDamping(drag);
}

void Body2D::SetContinuous(bool isContinuous) {
  _isContinuous = isContinuous;
  if (_body) _body->SetBullet(isContinuous);
}

void Body2D::SetFixedRotation(bool isFixedRotation) {
  _isFixedRotation = isFixedRotation;
  if (!_body) return;
  _body->SetFixedRotation(isFixedRotation);
  // Box2D recomputes the mass when this flag changes, so the overrides are applied again.
  ApplyMass();
}

// Only the flag changes here; no Box2D call goes with it.
void Body2D::SetPositionFrozen(bool isFrozen) { _isPositionFrozen = isFrozen; }

void Body2D::AddForce(Vec2 force) {
  if (_body) _body->ApplyForceToCenter({force.x, force.y}, true);
}

void Body2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
  // The torque depends on how far the point lies from the centre of mass, so the body's pose has
  // to be current first.
  detail::PhysicsWorld2D::Get().SyncIfStale();
  if (_body) _body->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
}

void Body2D::AddTorque(float torque) {
  if (_body) _body->ApplyTorque(torque, true);
}

void Body2D::AddImpulse(Vec2 impulse) {
  // The velocity changes by impulse over mass: (6, 0) on mass 2 adds 3 units a second along x. The
  // flag wakes a sleeping body.
  if (_body) _body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

}  // namespace popcomb
