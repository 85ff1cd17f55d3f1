/*
 * Manages the life of a Box2D joint between two bodies: enabling it or changing the connected body
 * marks the world's structure as changed, and Break destroys the current joint.
 */
#include "engine/physics2d/fixed_joint2d.h"

#include <box2d/box2d.h>

#include "engine/physics2d/world2d.h"

namespace popcomb {

FixedJoint2D::~FixedJoint2D() = default;

void FixedJoint2D::CopyFrom(const Component& original) {
  SetConnectedBody(static_cast<const FixedJoint2D&>(original)._connectedBody);
}

void FixedJoint2D::OnAttach() { detail::PhysicsWorld2D::Get().AddJoint(this); }
void FixedJoint2D::OnDetach() { detail::PhysicsWorld2D::Get().RemoveJoint(this); }

void FixedJoint2D::OnEnable() {
  _isInWorld = true;
  detail::PhysicsWorld2D::Get().MarkStructure();
}

void FixedJoint2D::OnDisable() {
  _isInWorld = false;
  Break();
}

void FixedJoint2D::SetConnectedBody(Ref<Body2D> body) {
  // The old joint still ties the previous body, so it goes first.
  Break();
  _connectedBody = body;
  detail::PhysicsWorld2D::Get().MarkStructure();
}

void FixedJoint2D::Break() {
  if (_joint) detail::PhysicsWorld2D::Get().World().DestroyJoint(_joint);
  // Cleared so that a second Break, as when disabling after a change of body, destroys nothing
  // twice.
  _joint = nullptr;
}

}  // namespace popcomb
