/*
 * Keeps a Box2D world in step with the scene's nodes, in both directions. Sync carries node poses
 * and shapes into Box2D, while WriteBack carries the poses of moving bodies back after a step. The
 * _synced values on each body record the last agreed pose, which is how a move made by the game is
 * told from one made by the simulation. Adding, removing or moving things only marks the world
 * stale, and the next query or step pays for the update. Lists keep the order of creation and may
 * hold null gaps, so each loop over them tests for null.
 */
#include "engine/physics2d/world2d.h"

#include <algorithm>
#include <cmath>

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

bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) <= kPoseTolerance && std::abs(a.y - b.y) <= kPoseTolerance; }
// Angles are compared the short way round: Box2D's grow without bound as a body spins.
bool Near(float a, float b) { return std::abs(std::remainder(a - b, 2 * kPi)) <= kPoseTolerance; }

}  // namespace

// Works from a list of references taken beforehand, because a callback may add or remove
// components on the node. Each one is checked again just before its call, since an earlier
// callback may have doomed it.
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

// The heading of the node's right-hand axis after its rotation, between -pi and pi. Tilts out of
// the plane count only through what they do to that axis.
float PlaneAngle(const Node& node) {
  const Vec3 right = node.Rotation() * kRight;
  return std::atan2(right.y, right.x);
}

PhysicsWorld2D::PhysicsWorld2D() : _world(ToB2(Physics2D::kDefaultGravity)) {
  // All bits set: each layer starts out touching all 32.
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
  // The slot is nulled and not erased, so the other entries keep their places and order. Compact
  // closes the gaps later.
  std::replace(_bodies.begin(), _bodies.end(), body, static_cast<Body2D*>(nullptr));
  ++_gaps;
  // Fixtures go before the body, because Box2D frees a body's fixtures along with it and the
  // colliders would be left with dangling pointers.
  for (Collider2D* collider : _colliders) {
    if (collider && collider->_owner == body) DestroyFixture(collider);
  }
  if (body->_body) _world.DestroyBody(body->_body);
  body->_body = nullptr;
  // Colliders that belonged to this body must look for another owner or get a static frame of
  // their own.
  MarkStructure();
}

void PhysicsWorld2D::AddCollider(Collider2D* collider) {
  collider->_serial = NextSerial();
  _colliders.push_back(collider);
  MarkStructure();
}

void PhysicsWorld2D::RemoveCollider(Collider2D* collider) {
  DestroyFixture(collider);
  // SyncCollider keeps a static frame even after the collider comes under a body, so it is
  // destroyed here whether or not it is in use.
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
    // A body may carry several fixtures, so the contact list is narrowed to contacts of this one.
    // Without the wake-up, a sleeping body could stay hanging where its support used to be.
    for (b2ContactEdge* edge = frame->GetContactList(); edge; edge = edge->next) {
      const b2Contact* contact = edge->contact;
      if (contact->GetFixtureA() == collider->_fixture || contact->GetFixtureB() == collider->_fixture) {
        edge->other->SetAwake(true);
      }
    }
    // Asks the fixture, which holds the state it was built with, so the count matches what
    // BuildFixture added.
    if (collider->_fixture->IsSensor()) --_triggerCount;
    collider->_fixture->GetBody()->DestroyFixture(collider->_fixture);
    // Box2D recomputes the body's mass when a fixture goes, so the owner applies its own again.
    // This must come before _owner is cleared below.
    if (collider->_owner) collider->_owner->ApplyMass();
  }
  collider->_fixture = nullptr;
  collider->_frame = nullptr;
  collider->_owner = nullptr;
}

void PhysicsWorld2D::SetLayersCollide(int a, int b, bool collide) {
  // The table is kept symmetric: turning off layers 1 and 3 clears bit 3 in mask 1 and bit 1 in
  // mask 3. Layer numbers wrap at 32.
  const auto set = [collide](uint32_t& mask, int bit) {
    mask = collide ? mask | (uint32_t{1} << bit) : mask & ~(uint32_t{1} << bit);
  };
  set(_layerMasks[a & 31], b & 31);
  set(_layerMasks[b & 31], a & 31);
  // Box2D filters a pair when its contact is made, so existing contacts must be flagged to be
  // filtered again.
  for (Collider2D* collider : _colliders) {
    if (collider && collider->_fixture) collider->_fixture->Refilter();
  }
}

void PhysicsWorld2D::Compact() {
  // Waits for at least 64 gaps that also come to half the collider list, gaps included. With 300
  // entries, 100 gaps are left alone and 150 are cleared. Gaps in all three lists share the one
  // counter.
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
  // Cleared first, so a change marked while syncing is kept for the next sync.
  _isStale = false;
  Compact();
  // Bodies go first because collider shapes are measured in their bodies' frames. Joints go last
  // because they weld bodies at the poses set here.
  for (Body2D* body : _bodies) {
    if (body) SyncBody(*body);
  }
  // A change of structure can give any collider a new owner, so all are checked. Otherwise only
  // those marked dirty are.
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
  // With the previous position equal to the current one, ApplyDrawOffsets finds no distance to
  // smooth over.
  body._previousPosition = position;
}

void PhysicsWorld2D::SyncCollider(Collider2D& collider) {
  const Node& node = *collider.node;
  Body2D* owner = nullptr;
  // The search begins at the collider's own node and stops at the nearest body above it.
  for (Ref<Node> at = collider.node; at; at = at->Parent()) {
    if (const Ref<Body2D> body = at->Get<Body2D>()) {
      owner = body.Get();
      break;
    }
  }
  // A body without a Box2D body cannot hold a fixture, so the collider is treated as static.
  // Bodies further up are not tried.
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
  // Undoes the frame's position and turn: with a frame at (3,0) turned by 90 degrees, the world
  // point (3,2) becomes (2,0).
  const b2Vec2 local = b2MulT(frame->GetTransform(), ToB2(worldCenter));
  const Vec3 scale = node.WorldScale();
  // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under a scale of (2,3)
  // gives 1.5. A box keeps half its size on each axis, and mirrored nodes count by the absolute
  // scale.
  const Vec2 extent = collider._shape == Collider2D::Shape::Circle
                          ? Vec2(collider._radius * std::max(std::abs(scale.x), std::abs(scale.y)), 0)
                          : collider._size * 0.5F * Vec2(std::abs(scale.x), std::abs(scale.y));
  const float angle = std::remainder(PlaneAngle(node) - frame->GetAngle(), 2 * kPi);
  // An unchanged shape keeps its fixture. Rebuilding it would end its contacts and begin them
  // again.
  if (collider._fixture && collider._owner == owner && collider._frame == frame &&
      Near(FromB2(local), collider._builtCenter) && Near(extent, collider._builtExtent) &&
      Near(angle, collider._builtAngle)) {
    return;
  }
  DestroyFixture(&collider);
  BuildFixture(collider, frame, FromB2(local), extent, angle);
  // Set only now, because DestroyFixture clears the owner after letting the old one update its
  // mass.
  collider._owner = owner;
  if (owner) owner->ApplyMass();
}

void PhysicsWorld2D::BuildFixture(Collider2D& collider, b2Body* frame, Vec2 center, Vec2 extent, float angle) {
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef definition;
  if (collider._shape == Collider2D::Shape::Circle) {
    circle.m_p = ToB2(center);
    // A shape scaled to nothing still gets a tiny size, as Box2D cannot work with an empty one.
    circle.m_radius = std::max(extent.x, b2_linearSlop);
    definition.shape = &circle;
  } else {
    box.SetAsBox(std::max(extent.x, b2_linearSlop), std::max(extent.y, b2_linearSlop), ToB2(center), angle);
    definition.shape = &box;
  }
  // Gives each shape a mass equal to its area, which Box2D sums for the body before ApplyMass is
  // called on the owner.
  definition.density = 1;
  definition.friction = collider._material.friction;
  definition.restitution = collider._material.bounciness;
  // Box2D drops the bounce of slow impacts below a threshold. Zero lets the material's bounciness
  // count at any speed above it.
  definition.restitutionThreshold = 0;
  definition.isSensor = collider._isTrigger;
  // The way back from a fixture to its collider, read by ColliderOf.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  collider._fixture = frame->CreateFixture(&definition);
  if (frame->GetType() != b2_staticBody) frame->SetAwake(true);
  collider._isMovedStatic = frame->GetType() == b2_staticBody;
  collider._frame = frame;
  collider._builtCenter = center;
  collider._builtExtent = extent;
  collider._builtAngle = angle;
  // A new shape begins its sweep where it stands, not where an earlier fixture was.
  collider._sweepStart = collider.WorldCenter();
  if (collider._isTrigger) ++_triggerCount;
}

void PhysicsWorld2D::SyncJoint(FixedJoint2D& joint) {
  if (joint._joint || !joint._isInWorld) return;
  const Ref<Body2D> own = joint.node->Get<Body2D>();
  const Ref<Body2D> other = joint._connectedBody;
  // A joint whose bodies are not ready is passed over and tried again at the next structural sync.
  // A body is not welded to itself.
  if (!own || !other || !own->_body || !other->_body || own == other) return;
  b2WeldJointDef definition;
  // The weld holds the two bodies in the relative position and angle they have at this moment.
  definition.Initialize(other->_body, own->_body, own->_body->GetPosition());
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&joint);
  joint._joint = _world.CreateJoint(&definition);
}

// Box2D calls this when a joint is destroyed along with one of its bodies. The pointer is dropped
// before it can dangle, and the mark lets SyncJoint try again.
void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
  reinterpret_cast<FixedJoint2D*>(joint->GetUserData().pointer)->_joint = nullptr;
  MarkStructure();
}

// Step

void PhysicsWorld2D::Step() {
  Sync();
  // Taken after Sync, so the path of this step starts where the game last put the collider.
  for (Collider2D* collider : _colliders) {
    if (collider && collider->_fixture) collider->_sweepStart = collider->WorldCenter();
  }
  std::vector<std::pair<Body2D*, b2Vec2>> frozen;
  for (Body2D* body : _bodies) {
    if (!body || !body->_body) continue;
    body->_previousPosition = body->_syncedPosition;
    // Box2D can lock a body's rotation but not its position. The position is therefore saved,
    // restored after the step, and the velocity cleared on both sides. The angle is left as
    // stepped, so the body may still turn.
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
  // Pairs still recorded as inside need a look even after the last trigger has gone.
  if (_triggerCount > 0 || !_inside.empty()) FindTriggers();
  // Comes last, when Box2D is no longer locked by its step and the nodes already have their new
  // poses.
  Deliver();
}

void PhysicsWorld2D::WriteBack() {
  // Parents first, so that a body under another moving body lands where its own step put it.
  std::vector<std::pair<int, Body2D*>> moved;
  for (Body2D* body : _bodies) {
    if (!body || !body->_body || body->_type == BodyType::Static || !body->_body->IsEnabled()) continue;
    const Vec2 position = FromB2(body->_body->GetPosition());
    const float angle = body->_body->GetAngle();
    // A kinematic body is smoothed only while it has a velocity. Dynamic ones are smoothed
    // regardless.
    body->_isInterpolated = body->_type == BodyType::Dynamic || body->_body->GetLinearVelocity() != b2Vec2_zero;
    if (position == body->_syncedPosition && std::remainder(angle - body->_syncedAngle, 2 * kPi) == 0) continue;
    // The number of ancestors. A child placed before its parent would be dragged along when the
    // parent moved.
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
    // Measured after the move and taken the short way round: from 0.1 to 6.5 is a turn of about
    // 0.117, not 6.4. Multiplying from the left turns the node about the world's axis and keeps
    // any tilt it has.
    const float turn = std::remainder(angle - PlaneAngle(node), 2 * kPi);
    if (turn != 0) node.SetRotation(glm::angleAxis(turn, kForward) * node.Rotation());
    // Read back from the node, not copied from Box2D, because the scene graph may round. The exact
    // comparison in SyncBody then sees no change.
    body->_syncedPosition = PlanePosition(node);
    body->_syncedAngle = PlaneAngle(node);
  }
  // Children of the moved bodies have moved too.
  if (!moved.empty()) _isStale = true;
}

void PhysicsWorld2D::ApplyDrawOffsets() {
  // With a blend of 0.25, a body that went from 2 to 3 gets an offset of -0.75 and is drawn at
  // 2.25.
  const float lag = 1 - Time::PhysicsBlend();
  for (Body2D* body : _bodies) {
    if (!body || !body->_body || body->_type == BodyType::Static) continue;
    // Bodies that are not smoothed get a zero offset, which clears what an earlier frame left.
    const Vec2 offset = body->_isInterpolated ? (body->_previousPosition - body->_syncedPosition) * lag : Vec2(0);
    body->node->SetDrawOffset(Vec3(offset, 0));
  }
}

}  // namespace popcomb::detail
