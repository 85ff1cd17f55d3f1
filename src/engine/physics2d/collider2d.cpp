/*
 * Holds a collider's shape and settings and tells the physics world when they change. Shape
 * changes and moves only mark the collider dirty, while switching it off or changing its trigger
 * flag destroys the fixture at once. The fixture may be null at any time, so code here checks it
 * before use.
 */
#include "engine/physics2d/collider2d.h"

#include <box2d/box2d.h>

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/world2d.h"
#include "engine/scene/scenes.h"

namespace popcomb {

Collider2D::~Collider2D() = default;

void Collider2D::CopyFrom(const Component& original) {
  const auto& collider = static_cast<const Collider2D&>(original);
  // Assigned directly, since SetOffset below marks the shape as changed for these too.
  _radius = collider._radius;
  _size = collider._size;
  SetOffset(collider._offset);
  SetTrigger(collider._isTrigger);
  SetMaterial(collider._material);
}

void Collider2D::OnAttach() { detail::PhysicsWorld2D::Get().AddCollider(this); }
void Collider2D::OnDetach() { detail::PhysicsWorld2D::Get().RemoveCollider(this); }

void Collider2D::OnEnable() {
  _isInWorld = true;
  detail::PhysicsWorld2D::Get().MarkStructure();
}

void Collider2D::OnDisable() {
  _isInWorld = false;
  detail::PhysicsWorld2D::Get().DestroyFixture(this);
}

void Collider2D::OnMoved() { MarkChanged(); }
void Collider2D::OnParentChanged() { detail::PhysicsWorld2D::Get().MarkStructure(); }

void Collider2D::OnLayerChanged() {
  // Makes Box2D filter the existing contacts again, which it otherwise wouldn't do for a layer
  // change.
  if (_fixture) _fixture->Refilter();
}

void Collider2D::MarkChanged() {
  _isDirty = true;
  detail::PhysicsWorld2D::Get().MarkMoved();
}

void Collider2D::SetOffset(Vec2 offset) {
  _offset = offset;
  MarkChanged();
}

void Collider2D::SetTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  // A new fixture, so that Box2D starts its contacts afresh and the trigger count stays right.
  detail::PhysicsWorld2D::Get().DestroyFixture(this);
  MarkChanged();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
  _material = material;
  if (!_fixture) return;
  _fixture->SetFriction(material.friction);
  _fixture->SetRestitution(material.bounciness);
  // Contacts under way take the new mix at once.
  for (b2ContactEdge* edge = _fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
    b2Contact* contact = edge->contact;
    // The list holds the contacts of every fixture on the body, so those of its other colliders
    // are skipped.
    if (contact->GetFixtureA() != _fixture && contact->GetFixtureB() != _fixture) continue;
    contact->ResetFriction();
    contact->ResetRestitution();
  }
}

Ref<Body2D> Collider2D::AttachedBody() const {
  // A change of parent can give the collider another owner, so pending changes are settled before
  // it is read.
  detail::PhysicsWorld2D::Get().SyncIfStale();
  return _owner;
}

Vec2 Collider2D::WorldCenter() const {
  if (_fixture) return detail::PhysicsWorld2D::Get().ShapeOf(*this).center;
  // The 1 makes the node's translation count: offset (1, 0) on an unturned node at (5, 0) with
  // scale 2 gives (7, 0).
  return node->WorldMatrix() * Vec4(_offset, 0, 1);
}

void CircleCollider2D::SetRadius(float radius) {
  _radius = radius;
  MarkChanged();
}

float CircleCollider2D::WorldRadius() const {
  const Vec3 scale = node->WorldScale();
  // A circle can't stretch into an ellipse, so the larger scale wins: radius 0.5 under scale (2,
  // -3) gives 1.5. The absolute values keep it positive on mirrored nodes.
  return _radius * std::max(std::abs(scale.x), std::abs(scale.y));
}

void BoxCollider2D::SetSize(Vec2 size) {
  _size = size;
  MarkChanged();
}

}  // namespace popcomb
