// Contacts and triggers: after the step, Bullet's contact points are gathered per pair of colliders, compared
// with the pairs of the step before, and told to the components.
#include "engine/physics3d/world3d.h"

namespace popcomb::detail {
namespace {

// Solid shapes this close count as touching, so that a resting ball that the solver lifts a hair off the table
// does not end its contact and begin it again.
constexpr float kContactSlop = 0.01F;

// A kinematic body's velocity is the one Bullet gave it for the step just taken, which is how it came in.
Vec3 VelocityAt(const btCollisionObject* object, Vec3 point) {
  const btRigidBody* rigid = btRigidBody::upcast(object);
  const auto* shape = static_cast<const BulletShape3D*>(object->getUserPointer());
  if (!rigid || !shape->owner) return Vec3(0);
  const Vec3 arm = point - FromBullet(rigid->getCenterOfMassPosition());
  if (shape->motion == BodyType::Kinematic) return FromBullet(rigid->getVelocityInLocalPoint(ToBullet(arm)));
  const BulletBody3D& body = PhysicsWorld3D::BulletOf(*shape->owner);
  return body.velocityBefore + glm::cross(body.spinBefore, arm);
}

bool IsAlive(const Ref<Collider3D>& collider) { return collider && !collider->IsDoomed(); }

// The collider's own node and its body's node, each once.
void TellBoth(const Ref<Collider3D>& collider, const std::function<void(Component&)>& call) {
  if (!IsAlive(collider)) return;
  const Ref<Node> own = collider->node;
  const Ref<Body3D> body = collider->AttachedBody();
  TellComponents3D(own, call);
  if (body && body->node != own && IsAlive(collider)) TellComponents3D(body->node, call);
}

}  // namespace

void PhysicsWorld3D::FindTouches() {
  std::map<Pair, Touch> now;
  const int manifolds = _dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* objectA = manifold->getBody0();
    const btCollisionObject* objectB = manifold->getBody1();
    const auto* shapeA = static_cast<const BulletShape3D*>(objectA->getUserPointer());
    const auto* shapeB = static_cast<const BulletShape3D*>(objectB->getUserPointer());
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& contact = manifold->getContactPoint(j);
      Collider3D* a = shapeA->ColliderAt(contact.m_index0);
      Collider3D* b = shapeB->ColliderAt(contact.m_index1);
      if (!a || !b || a == b) continue;
      const bool isTrigger = a->_isTrigger || b->_isTrigger;
      // A trigger reports what is inside it, not what comes near.
      if (contact.getDistance() > (isTrigger ? 0 : kContactSlop)) continue;
      const Vec3 point = FromBullet(contact.getPositionWorldOnB());
      Vec3 normal = FromBullet(contact.m_normalWorldOnB);
      Vec3 relative = VelocityAt(objectA, point) - VelocityAt(objectB, point);
      if (a->_serial > b->_serial) {
        std::swap(a, b);
        normal = -normal;
        relative = -relative;
      }
      Touch& touch = now[{a->_serial, b->_serial}];
      if (touch.points == 0) {
        touch.a = a;
        touch.b = b;
        touch.isTrigger = isTrigger;
      }
      ++touch.points;
      touch.point += point;
      touch.normal += normal;
      touch.relativeVelocity += relative;
    }
  }
  for (auto& [pair, touch] : now) {
    touch.point /= static_cast<float>(touch.points);
    touch.normal = Normalized(touch.normal);
    touch.relativeVelocity /= static_cast<float>(touch.points);
  }

  // Both maps are in the order the colliders were made, so the news is too.
  const auto begin = [this](const Touch& touch, PendingContact3D::Kind kind) {
    _pending.push_back({kind, touch.isTrigger, touch.a, touch.b, touch.point, touch.normal, touch.relativeVelocity});
  };
  const auto end = [this](const Touch& touch) {
    _pending.push_back({PendingContact3D::Kind::End, touch.isTrigger, touch.a, touch.b, {}, {}, {}});
  };
  auto before = _touching.begin();
  auto after = now.begin();
  while (before != _touching.end() || after != now.end()) {
    if (after == now.end() || (before != _touching.end() && before->first < after->first)) {
      end(before->second);
      ++before;
    } else if (before == _touching.end() || after->first < before->first) {
      begin(after->second, PendingContact3D::Kind::Begin);
      ++after;
    } else {
      // A collider that became a trigger (or stopped being one) ends one kind of touch and begins the other.
      if (before->second.isTrigger != after->second.isTrigger) {
        end(before->second);
        begin(after->second, PendingContact3D::Kind::Begin);
      } else {
        begin(after->second, PendingContact3D::Kind::Stay);
      }
      ++before;
      ++after;
    }
  }
  _touching = std::move(now);
}

void PhysicsWorld3D::Deliver() {
  using Kind = PendingContact3D::Kind;
  const std::vector<PendingContact3D> pending = std::exchange(_pending, {});
  for (const PendingContact3D& contact : pending) {
    const Ref<Collider3D> a = contact.a;
    const Ref<Collider3D> b = contact.b;
    if (!IsAlive(a) || !IsAlive(b)) continue;
    const Kind kind = contact.kind;
    if (contact.isTrigger) {
      const auto tell = [kind](Component& component, Ref<Collider3D> other) {
        if (kind == Kind::Begin) component.OnTriggerEnter3D(other);
        if (kind == Kind::Stay) component.OnTriggerStay3D(other);
        if (kind == Kind::End) component.OnTriggerExit3D(other);
      };
      TellBoth(a, [&](Component& component) { tell(component, b); });
      if (!IsAlive(a) || !IsAlive(b)) continue;
      TellBoth(b, [&](Component& component) { tell(component, a); });
      continue;
    }
    const auto tell = [kind](Component& component, const Contact3D& seen) {
      if (kind == Kind::Begin) component.OnContactBegin3D(seen);
      if (kind == Kind::Stay) component.OnContactStay3D(seen);
      if (kind == Kind::End) component.OnContactEnd3D(seen);
    };
    const Contact3D forA{a, b, b->AttachedBody(), contact.point, contact.normal, contact.relativeVelocity};
    TellBoth(a, [&](Component& component) { tell(component, forA); });
    if (!IsAlive(a) || !IsAlive(b)) continue;
    const Contact3D forB{b, a, a->AttachedBody(), contact.point, -contact.normal, -contact.relativeVelocity};
    TellBoth(b, [&](Component& component) { tell(component, forB); });
  }
}

}  // namespace popcomb::detail
