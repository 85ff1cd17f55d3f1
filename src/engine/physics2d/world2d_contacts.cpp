// Contacts: Box2D's begin and end, counted per pair of colliders, and told to the components after the step.
#include "engine/physics2d/world2d.h"

namespace popcomb::detail {
namespace {

// The collider's own node and its body's node, each once.
void TellBoth(Ref<Collider2D> collider, const std::function<void(Component&)>& call) {
  if (!collider) return;
  const Ref<Node> own = collider->node;
  const Ref<Body2D> body = collider->AttachedBody();
  TellComponents(own, call);
  if (body && body->node != own && collider) TellComponents(body->node, call);
}

}  // namespace

void PhysicsWorld2D::BeginContact(b2Contact* contact) {
  if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (a->_serial > b->_serial) std::swap(a, b);
  const bool isSwapped = a != ColliderOf(contact->GetFixtureA());
  if (++_touching[{a->_serial, b->_serial}] > 1) return;
  // A shape rebuilt since the last step ended its contact and began it again: neither is news.
  for (auto at = _contacts.rbegin(); at != _contacts.rend(); ++at) {
    if (at->a.Get() == a && at->b.Get() == b) {
      if (!at->isBegin) {
        _contacts.erase(std::next(at).base());
        return;
      }
      break;
    }
  }
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const int points = contact->GetManifold()->pointCount;
  b2Vec2 point = manifold.points[0];
  if (points == 2) point = 0.5F * (manifold.points[0] + manifold.points[1]);
  Vec2 normal = FromB2(manifold.normal);
  if (isSwapped) normal = -normal;
  const b2Body* bodyA = a->_fixture->GetBody();
  const b2Body* bodyB = b->_fixture->GetBody();
  const Vec2 relative =
      FromB2(bodyA->GetLinearVelocityFromWorldPoint(point) - bodyB->GetLinearVelocityFromWorldPoint(point));
  _contacts.push_back({true, a, b, FromB2(point), normal, relative});
}

void PhysicsWorld2D::EndContact(b2Contact* contact) {
  if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (a->_serial > b->_serial) std::swap(a, b);
  const auto found = _touching.find({a->_serial, b->_serial});
  if (found == _touching.end() || --found->second > 0) return;
  _touching.erase(found);
  _contacts.push_back({false, a, b, {0, 0}, {0, 0}, {0, 0}});
}

bool PhysicsWorld2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  if (!b2ContactFilter::ShouldCollide(fixtureA, fixtureB)) return false;
  return LayersCollide(ColliderOf(fixtureA)->node->Layer(), ColliderOf(fixtureB)->node->Layer());
}

void PhysicsWorld2D::Deliver() {
  const std::vector<PendingContact> contacts = std::exchange(_contacts, {});
  for (const PendingContact& contact : contacts) {
    if (!contact.a || !contact.b) continue;
    const Contact2D forA{contact.a,     contact.b,       contact.b->AttachedBody(),
                         contact.point, -contact.normal, contact.relativeVelocity};
    const Contact2D forB{contact.b,     contact.a,      contact.a->AttachedBody(),
                         contact.point, contact.normal, -contact.relativeVelocity};
    const bool isBegin = contact.isBegin;
    TellBoth(contact.a,
             [&](Component& component) { isBegin ? component.OnContactBegin(forA) : component.OnContactEnd(forA); });
    if (!contact.a) continue;
    TellBoth(contact.b,
             [&](Component& component) { isBegin ? component.OnContactBegin(forB) : component.OnContactEnd(forB); });
  }
  const std::vector<PendingTrigger> triggers = std::exchange(_triggers, {});
  for (const PendingTrigger& trigger : triggers) {
    if (!trigger.a || !trigger.b) continue;
    const bool isEnter = trigger.isEnter;
    const Ref<Collider2D> a = trigger.a;
    const Ref<Collider2D> b = trigger.b;
    TellBoth(a, [&](Component& component) { isEnter ? component.OnTriggerEnter(b) : component.OnTriggerExit(b); });
    if (!a || !b) continue;
    TellBoth(b, [&](Component& component) { isEnter ? component.OnTriggerEnter(a) : component.OnTriggerExit(a); });
  }
}

}  // namespace popcomb::detail
