#include "engine/physics2d/world2d.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"

namespace popcomb::detail {
namespace {

// Box2D's solver iterations; more only pay off for tall stacks, which the game has none of.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Below this a node's pose counts as unchanged, so rounding in the scene graph does not rebuild shapes.
constexpr float kPoseTolerance = 1e-5F;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) <= kPoseTolerance && std::abs(a.y - b.y) <= kPoseTolerance; }
// Angles are compared the short way round: Box2D's grow without bound as a body spins.
bool Near(float a, float b) { return std::abs(std::remainder(a - b, 2 * kPi)) <= kPoseTolerance; }

// The collider's own node and its body's node, each once.
void TellBoth(Ref<Collider2D> collider, const std::function<void(Component&)>& call) {
  if (!collider) return;
  const Ref<Node> own = collider->node;
  const Ref<Body2D> body = collider->AttachedBody();
  TellComponents(own, call);
  if (body && body->node != own && collider) TellComponents(body->node, call);
}

}  // namespace

void TellComponents(Ref<Node> node, const std::function<void(Component&)>& call) {
  if (!node || node->IsDoomed()) return;
  std::vector<Ref<Component>> components;
  for (const auto& component : node->ComponentView()) components.emplace_back(component.get());
  for (const Ref<Component> component : components) {
    if (!component || component->IsDoomed()) continue;
    Guarded([&] { call(*component); });
  }
}

Vec2 PlanePosition(const Node& node) { return node.Position2D(); }

float PlaneAngle(const Node& node) {
  const Vec3 right = node.Rotation() * kRight;
  return std::atan2(right.y, right.x);
}

PhysicsWorld2D::PhysicsWorld2D() : _world(ToB2(Physics2D::kDefaultGravity)) {
  _layerMasks.fill(~uint32_t{0});
  _world.SetContactListener(this);
  _world.SetContactFilter(this);
  _world.SetDestructionListener(this);
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // Scenes are gone by now, so nothing points into the world any more.
  _world.SetContactListener(nullptr);
  _world.SetDestructionListener(nullptr);
}

PhysicsWorld2D& PhysicsWorld2D::Get() { return PerRun<PhysicsWorld2D>(); }

void PhysicsWorld2D::AddBody(Body2D* body) {
  body->_serial = NextSerial();
  _bodies.push_back(body);
  MarkStructure();
}

void PhysicsWorld2D::RemoveBody(Body2D* body) {
  std::replace(_bodies.begin(), _bodies.end(), body, static_cast<Body2D*>(nullptr));
  ++_gaps;
  for (Collider2D* collider : _colliders) {
    if (collider && collider->_owner == body) DestroyFixture(collider);
  }
  if (body->_body) _world.DestroyBody(body->_body);
  body->_body = nullptr;
  MarkStructure();
}

void PhysicsWorld2D::AddCollider(Collider2D* collider) {
  collider->_serial = NextSerial();
  _colliders.push_back(collider);
  MarkStructure();
}

void PhysicsWorld2D::RemoveCollider(Collider2D* collider) {
  DestroyFixture(collider);
  if (collider->_staticFrame) _world.DestroyBody(collider->_staticFrame);
  collider->_staticFrame = nullptr;
  std::replace(_colliders.begin(), _colliders.end(), collider, static_cast<Collider2D*>(nullptr));
  ++_gaps;
  if (pressed == collider) pressed = {};
  MarkStructure();
}

void PhysicsWorld2D::AddJoint(FixedJoint2D* joint) {
  _joints.push_back(joint);
  MarkStructure();
}

void PhysicsWorld2D::RemoveJoint(FixedJoint2D* joint) {
  joint->Break();
  std::replace(_joints.begin(), _joints.end(), joint, static_cast<FixedJoint2D*>(nullptr));
  ++_gaps;
}

void PhysicsWorld2D::DestroyFixture(Collider2D* collider) {
  if (collider->_fixture) {
    // Whatever rested on it must notice that it is gone.
    b2Body* frame = collider->_fixture->GetBody();
    for (b2ContactEdge* edge = frame->GetContactList(); edge; edge = edge->next) {
      const b2Contact* contact = edge->contact;
      if (contact->GetFixtureA() == collider->_fixture || contact->GetFixtureB() == collider->_fixture) {
        edge->other->SetAwake(true);
      }
    }
    if (collider->_fixture->IsSensor()) --_triggerCount;
    collider->_fixture->GetBody()->DestroyFixture(collider->_fixture);
    if (collider->_owner) collider->_owner->ApplyMass();
  }
  collider->_fixture = nullptr;
  collider->_frame = nullptr;
  collider->_owner = nullptr;
}

void PhysicsWorld2D::SetLayersCollide(int a, int b, bool collide) {
  const auto set = [collide](uint32_t& mask, int bit) {
    mask = collide ? mask | (uint32_t{1} << bit) : mask & ~(uint32_t{1} << bit);
  };
  set(_layerMasks[a & 31], b & 31);
  set(_layerMasks[b & 31], a & 31);
  for (Collider2D* collider : _colliders) {
    if (collider && collider->_fixture) collider->_fixture->Refilter();
  }
}

void PhysicsWorld2D::Compact() {
  if (_gaps < 64 || _gaps * 2 < Count(_colliders)) return;
  std::erase(_bodies, nullptr);
  std::erase(_colliders, nullptr);
  std::erase(_joints, nullptr);
  _gaps = 0;
}

// Sync

void PhysicsWorld2D::SyncIfStale() {
  if (_isStale) Sync();
}

void PhysicsWorld2D::Sync() {
  _isStale = false;
  Compact();
  for (Body2D* body : _bodies) {
    if (body) SyncBody(*body);
  }
  const bool isStructureStale = std::exchange(_isStructureStale, false);
  for (Collider2D* collider : _colliders) {
    if (!collider || !collider->_isInWorld || !(isStructureStale || collider->_isDirty)) continue;
    collider->_isDirty = false;
    SyncCollider(*collider);
  }
  if (isStructureStale) {
    for (FixedJoint2D* joint : _joints) {
      if (joint) SyncJoint(*joint);
    }
  }
}

void PhysicsWorld2D::SyncBody(Body2D& body) {
  if (!body._body) return;
  const Vec2 position = PlanePosition(*body.node);
  const float angle = PlaneAngle(*body.node);
  if (position == body._syncedPosition && angle == body._syncedAngle) return;
  // The node was moved by the game (or by a node above it): the body goes there, and is not smoothed.
  if (!Near(position, body._syncedPosition) || !Near(angle, body._syncedAngle)) {
    body._body->SetTransform(ToB2(position), angle);
    body._body->SetAwake(true);
  }
  body._syncedPosition = position;
  body._syncedAngle = angle;
  body._previousPosition = position;
}

void PhysicsWorld2D::SyncCollider(Collider2D& collider) {
  const Node& node = *collider.node;
  Body2D* owner = nullptr;
  for (Ref<Node> at = collider.node; at; at = at->Parent()) {
    if (const Ref<Body2D> body = at->Get<Body2D>()) {
      owner = body.Get();
      break;
    }
  }
  if (owner && !owner->_body) owner = nullptr;

  b2Body* frame = owner ? owner->_body : collider._staticFrame;
  if (!owner) {
    const Vec2 position = PlanePosition(node);
    const float angle = PlaneAngle(node);
    if (!frame) {
      b2BodyDef definition;
      definition.type = b2_staticBody;
      definition.position = ToB2(position);
      definition.angle = angle;
      frame = collider._staticFrame = _world.CreateBody(&definition);
    } else if (!Near(FromB2(frame->GetPosition()), position) || !Near(frame->GetAngle(), angle)) {
      frame->SetTransform(ToB2(position), angle);
      collider._isMovedStatic = true;
    }
  }

  // The shape in the frame's coordinates, from the collider node's world matrix so that scale and offset count.
  const Mat4& matrix = node.WorldMatrix();
  const Vec2 worldCenter = matrix * Vec4(collider._offset, 0, 1);
  const b2Vec2 local = b2MulT(frame->GetTransform(), ToB2(worldCenter));
  const Vec3 scale = node.WorldScale();
  const Vec2 extent = collider._shape == Collider2D::Shape::Circle
                          ? Vec2(collider._radius * std::max(std::abs(scale.x), std::abs(scale.y)), 0)
                          : collider._size * 0.5F * Vec2(std::abs(scale.x), std::abs(scale.y));
  const float angle = std::remainder(PlaneAngle(node) - frame->GetAngle(), 2 * kPi);
  if (collider._fixture && collider._owner == owner && collider._frame == frame &&
      Near(FromB2(local), collider._builtCenter) && Near(extent, collider._builtExtent) &&
      Near(angle, collider._builtAngle)) {
    return;
  }
  DestroyFixture(&collider);
  BuildFixture(collider, frame, FromB2(local), extent, angle);
  collider._owner = owner;
  if (owner) owner->ApplyMass();
}

void PhysicsWorld2D::BuildFixture(Collider2D& collider, b2Body* frame, Vec2 center, Vec2 extent, float angle) {
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef definition;
  if (collider._shape == Collider2D::Shape::Circle) {
    circle.m_p = ToB2(center);
    circle.m_radius = std::max(extent.x, b2_linearSlop);
    definition.shape = &circle;
  } else {
    box.SetAsBox(std::max(extent.x, b2_linearSlop), std::max(extent.y, b2_linearSlop), ToB2(center), angle);
    definition.shape = &box;
  }
  definition.density = 1;
  definition.friction = collider._material.friction;
  definition.restitution = collider._material.bounciness;
  definition.restitutionThreshold = 0;
  definition.isSensor = collider._isTrigger;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  collider._fixture = frame->CreateFixture(&definition);
  if (frame->GetType() != b2_staticBody) frame->SetAwake(true);
  collider._isMovedStatic = frame->GetType() == b2_staticBody;
  collider._frame = frame;
  collider._builtCenter = center;
  collider._builtExtent = extent;
  collider._builtAngle = angle;
  collider._sweepStart = collider.WorldCenter();
  if (collider._isTrigger) ++_triggerCount;
}

void PhysicsWorld2D::SyncJoint(FixedJoint2D& joint) {
  if (joint._joint || !joint._isInWorld) return;
  const Ref<Body2D> own = joint.node->Get<Body2D>();
  const Ref<Body2D> other = joint._connectedBody;
  if (!own || !other || !own->_body || !other->_body || own == other) return;
  b2WeldJointDef definition;
  definition.Initialize(other->_body, own->_body, own->_body->GetPosition());
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&joint);
  joint._joint = _world.CreateJoint(&definition);
}

void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
  reinterpret_cast<FixedJoint2D*>(joint->GetUserData().pointer)->_joint = nullptr;
  MarkStructure();
}

// Step

void PhysicsWorld2D::Step() {
  Sync();
  for (Collider2D* collider : _colliders) {
    if (collider && collider->_fixture) collider->_sweepStart = collider->WorldCenter();
  }
  std::vector<std::pair<Body2D*, b2Vec2>> frozen;
  for (Body2D* body : _bodies) {
    if (!body || !body->_body) continue;
    body->_previousPosition = body->_syncedPosition;
    if (body->_isPositionFrozen && body->_type == BodyType::Dynamic) {
      frozen.emplace_back(body, body->_body->GetPosition());
      body->_body->SetLinearVelocity({0, 0});
    }
  }
  _world.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
  for (const auto& [body, position] : frozen) {
    body->_body->SetTransform(position, body->_body->GetAngle());
    body->_body->SetLinearVelocity({0, 0});
  }
  WriteBack();
  if (_triggerCount > 0 || !_inside.empty()) FindTriggers();
  Deliver();
}

void PhysicsWorld2D::WriteBack() {
  // Parents first, so that a body under another moving body lands where its own step put it.
  std::vector<std::pair<int, Body2D*>> moved;
  for (Body2D* body : _bodies) {
    if (!body || !body->_body || body->_type == BodyType::Static || !body->_body->IsEnabled()) continue;
    const Vec2 position = FromB2(body->_body->GetPosition());
    const float angle = body->_body->GetAngle();
    body->_isInterpolated = body->_type == BodyType::Dynamic || body->_body->GetLinearVelocity() != b2Vec2_zero;
    if (position == body->_syncedPosition && std::remainder(angle - body->_syncedAngle, 2 * kPi) == 0) continue;
    int depth = 0;
    for (Ref<Node> at = body->node->Parent(); at; at = at->Parent()) ++depth;
    moved.emplace_back(depth, body);
  }
  std::stable_sort(moved.begin(), moved.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, body] : moved) {
    Node& node = *body->node;
    const Vec2 position = FromB2(body->_body->GetPosition());
    const float angle = body->_body->GetAngle();
    node.SetPosition2D(position);
    const float turn = std::remainder(angle - PlaneAngle(node), 2 * kPi);
    if (turn != 0) node.SetRotation(glm::angleAxis(turn, kForward) * node.Rotation());
    body->_syncedPosition = PlanePosition(node);
    body->_syncedAngle = PlaneAngle(node);
  }
  // Children of the moved bodies have moved too.
  if (!moved.empty()) _isStale = true;
}

void PhysicsWorld2D::ApplyDrawOffsets() {
  const float lag = 1 - Time::PhysicsBlend();
  for (Body2D* body : _bodies) {
    if (!body || !body->_body || body->_type == BodyType::Static) continue;
    const Vec2 offset = body->_isInterpolated ? (body->_previousPosition - body->_syncedPosition) * lag : Vec2(0);
    body->node->SetDrawOffset(Vec3(offset, 0));
  }
}

// Contacts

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

// Triggers

WorldShape PhysicsWorld2D::ShapeOf(const Collider2D& collider) const {
  WorldShape shape;
  const b2Transform& transform = collider._fixture->GetBody()->GetTransform();
  const b2Shape* own = collider._fixture->GetShape();
  if (own->GetType() == b2Shape::e_circle) {
    const auto* circle = static_cast<const b2CircleShape*>(own);
    shape.center = FromB2(b2Mul(transform, circle->m_p));
    shape.radius = circle->m_radius;
    return shape;
  }
  const auto* polygon = static_cast<const b2PolygonShape*>(own);
  shape.isCircle = false;
  shape.center = FromB2(b2Mul(transform, polygon->m_centroid));
  shape.cornerCount = std::min(polygon->m_count, 4);
  for (int i = 0; i < shape.cornerCount; ++i) shape.corners[i] = FromB2(b2Mul(transform, polygon->m_vertices[i]));
  return shape;
}

std::vector<Collider2D*> PhysicsWorld2D::Candidates(Vec2 min, Vec2 max) {
  struct Query final : b2QueryCallback {
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      found.push_back(ColliderOf(fixture));
      return true;
    }
  } query;
  b2AABB box;
  box.lowerBound = ToB2(min);
  box.upperBound = ToB2(max);
  _world.QueryAABB(&query, box);
  std::sort(query.found.begin(), query.found.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->_serial < b->_serial; });
  query.found.erase(std::unique(query.found.begin(), query.found.end()), query.found.end());
  return query.found;
}

bool PhysicsWorld2D::Crossed(const Collider2D& mover, const Collider2D& other) const {
  // Relative to the other, which is taken where it is now.
  const Vec2 otherTravel = other.WorldCenter() - other._sweepStart;
  const WorldShape moverShape = ShapeOf(mover);
  const WorldShape otherShape = ShapeOf(other);
  const Vec2 travel = (mover.WorldCenter() - mover._sweepStart) - otherTravel;
  const float length = glm::length(travel);
  if (length <= 0) return false;
  if (moverShape.isCircle) {
    return SweepCircle(otherShape, moverShape.center - travel, moverShape.radius, travel / length, length).has_value();
  }
  if (otherShape.isCircle) {
    return SweepCircle(moverShape, otherShape.center + travel, otherShape.radius, -travel / length, length).has_value();
  }
  // Two boxes: samples no further apart than half the smaller box.
  const auto smallest = [](const WorldShape& box) {
    return std::min(glm::distance(box.corners[0], box.corners[1]), glm::distance(box.corners[1], box.corners[2]));
  };
  const float spacing = std::max(0.5F * std::min(smallest(moverShape), smallest(otherShape)), 1e-3F);
  const int samples = std::min(CeilToInt(length / spacing), 256);
  for (int i = 1; i < samples; ++i) {
    if (Overlaps(Translated(moverShape, -travel * (1 - static_cast<float>(i) / samples)), otherShape)) return true;
  }
  return false;
}

void PhysicsWorld2D::FindTriggers() {
  std::set<Pair> seen;
  for (Collider2D* mover : _colliders) {
    if (!mover || !mover->_fixture) continue;
    // Resting bodies and static colliders that stayed put cannot have entered anything new.
    const b2Body* frame = mover->_fixture->GetBody();
    const bool isStatic = frame->GetType() == b2_staticBody;
    if (!std::exchange(mover->_isMovedStatic, false) && (isStatic || !frame->IsAwake())) continue;
    const Vec2 start = mover->_sweepStart;
    const Vec2 end = mover->WorldCenter();
    b2AABB box = mover->_fixture->GetAABB(0);
    const Vec2 min = glm::min(FromB2(box.lowerBound), FromB2(box.lowerBound) + start - end);
    const Vec2 max = glm::max(FromB2(box.upperBound), FromB2(box.upperBound) + start - end);
    for (Collider2D* other : Candidates(min, max)) {
      if (other == mover || !other->_fixture) continue;
      if (!mover->_isTrigger && !other->_isTrigger) continue;
      if (other->_fixture->GetBody() == mover->_fixture->GetBody()) continue;
      if (!LayersCollide(mover->node->Layer(), other->node->Layer())) continue;
      Collider2D* a = mover->_serial < other->_serial ? mover : other;
      Collider2D* b = a == mover ? other : mover;
      const Pair key{a->_serial, b->_serial};
      if (!seen.insert(key).second || _inside.contains(key)) continue;
      if (Overlaps(ShapeOf(*a), ShapeOf(*b))) {
        _inside[key] = {a, b};
        _triggers.push_back({true, a, b});
      } else if (Crossed(*mover, *other)) {
        _triggers.push_back({true, a, b});
        _triggers.push_back({false, a, b});
      }
    }
  }
  for (auto at = _inside.begin(); at != _inside.end();) {
    const auto& [a, b] = at->second;
    const bool isGone = !a || !b;
    const bool isApart = isGone || !a->_fixture || !b->_fixture || !LayersCollide(a->node->Layer(), b->node->Layer()) ||
                         !Overlaps(ShapeOf(*a), ShapeOf(*b)) || (!a->_isTrigger && !b->_isTrigger);
    if (!isApart) {
      ++at;
      continue;
    }
    if (!isGone) _triggers.push_back({false, a, b});
    at = _inside.erase(at);
  }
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
