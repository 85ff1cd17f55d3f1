#include "engine/physics3d/world3d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/world.h"

namespace popcomb::detail {
namespace {

// Below this a node's move counts as rounding in the scene graph, not as the game putting the body elsewhere.
constexpr float kPoseTolerance = 1e-5F;
// Bullet cannot build a shape of no size.
constexpr float kSmallestExtent = 1e-3F;
// Resting shapes are left this far inside each other, as in the plane. Pushed apart to exactly touching, a
// collider of a compound shape would lose its contact whenever rounding lifted it a hair off.
constexpr float kLinearSlop = 0.001F;
// Collider volumes weigh one unit each, as in the plane.
constexpr float kDensity = 1;
// A body without a solid collider weighs as much as a unit of volume, spread like a ball of radius 1.
constexpr float kBareInertia = 0.4F;

btTransform ToTransform(Vec3 position, Quat rotation) { return btTransform(ToBullet(rotation), ToBullet(position)); }

bool Near(Vec3 a, Vec3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(kPoseTolerance))); }
bool Near(Quat a, Quat b) { return std::abs(glm::dot(a, b)) >= 1 - kPoseTolerance; }

const BulletShape3D* ShapeOfObject(const btCollisionObject* object) {
  return static_cast<const BulletShape3D*>(object->getUserPointer());
}

float Volume(const ShapeBuild& shape) {
  if (shape.isSphere) return 4.0F / 3.0F * kPi * shape.extent.x * shape.extent.x * shape.extent.x;
  return 8 * shape.extent.x * shape.extent.y * shape.extent.z;
}

// Bullet multiplies two surfaces' grips and bounces; the plane takes the geometric mean of the grips and the
// larger bounce, and so do we, so that a bouncy ball bounces off a dull table. Each point knows which collider
// of a body it touched, so each collider's own material counts.
bool MixMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrapperA, int /*partA*/, int indexA,
                  const btCollisionObjectWrapper* wrapperB, int /*partB*/, int indexB) {
  const Collider3D* a = ShapeOfObject(wrapperA->getCollisionObject())->ColliderAt(indexA);
  const Collider3D* b = ShapeOfObject(wrapperB->getCollisionObject())->ColliderAt(indexB);
  if (!a || !b) return false;
  const PhysicsMaterial3D& first = a->Material();
  const PhysicsMaterial3D& second = b->Material();
  point.m_combinedFriction = std::sqrt(first.friction * second.friction);
  point.m_combinedRollingFriction = std::max(first.rollingFriction, second.rollingFriction);
  point.m_combinedRestitution = std::max(first.bounciness, second.bounciness);
  return true;
}

}  // namespace

void TellComponents3D(Ref<Node> node, const std::function<void(Component&)>& call) {
  if (!node || node->IsDoomed()) return;
  std::vector<Ref<Component>> components;
  for (const auto& component : node->ComponentView()) components.emplace_back(component.get());
  for (const Ref<Component> component : components) {
    if (!component || component->IsDoomed()) continue;
    Guarded([&] { call(*component); });
  }
}

bool ShapeBuild::IsLike(const ShapeBuild& other) const {
  return collider == other.collider && isSphere == other.isSphere && Near(center, other.center) &&
         Near(rotation, other.rotation) && Near(extent, other.extent);
}

bool AreLike(const std::vector<ShapeBuild>& a, const std::vector<ShapeBuild>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!a[i].IsLike(b[i])) return false;
  }
  return true;
}

BulletShape3D::~BulletShape3D() = default;

void BulletShape3D::Rebuild(const std::vector<ShapeBuild>& wanted) {
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  children.clear();
  for (const ShapeBuild& shape : wanted) {
    if (shape.isSphere) {
      children.push_back(std::make_unique<btSphereShape>(std::max(shape.extent.x, kSmallestExtent)));
    } else {
      children.push_back(std::make_unique<btBoxShape>(ToBullet(glm::max(shape.extent, Vec3(kSmallestExtent)))));
    }
    compound.addChildShape(ToTransform(shape.center, shape.rotation), children.back().get());
  }
  built = wanted;
}

btCollisionShape* BulletShape3D::Root() {
  const bool isLone =
      built.size() == 1 && Near(built.front().center, Vec3(0)) && Near(built.front().rotation, kNoRotation);
  return isLone ? children.front().get() : &compound;
}

Collider3D* BulletShape3D::ColliderAt(int child) const {
  if (built.empty()) return nullptr;
  if (child < 0 || child >= Count(built)) return built.front().collider;
  return built[child].collider;
}

PhysicsWorld3D::PhysicsWorld3D()
    : _dispatcher(&_configuration),
      _world(&_dispatcher, &_broadphase, &_solver, &_configuration),
      _gravity(Physics3D::kDefaultGravity) {
  _world.setGravity(ToBullet(_gravity));
  _world.getSolverInfo().m_linearSlop = kLinearSlop;
  _world.getPairCache()->setOverlapFilterCallback(this);
  gContactAddedCallback = MixMaterials;
}

PhysicsWorld3D::~PhysicsWorld3D() {
  // Scenes are gone by now, so nothing is left in the world.
  gContactAddedCallback = nullptr;
}

PhysicsWorld3D& PhysicsWorld3D::Get() { return PerRun<PhysicsWorld3D>(); }

void PhysicsWorld3D::AddBody(Body3D* body) {
  body->_serial = ++_lastSerial;
  _bodies.push_back(body);
  _areBodiesFound = false;
}

void PhysicsWorld3D::RemoveBody(Body3D* body) {
  RemoveFromWorld(*body);
  std::replace(_bodies.begin(), _bodies.end(), body, static_cast<Body3D*>(nullptr));
  ++_gaps;
  for (Collider3D* collider : _colliders) {
    if (collider && collider->_owner == body) collider->_owner = nullptr;
  }
  _areBodiesFound = false;
}

void PhysicsWorld3D::AddCollider(Collider3D* collider) {
  collider->_serial = ++_lastSerial;
  _colliders.push_back(collider);
  _areBodiesFound = false;
}

void PhysicsWorld3D::RemoveCollider(Collider3D* collider) {
  RemoveFromWorld(*collider);
  // Its body's compound shape still holds it: take that out now, before anything asks the body's points.
  if (Body3D* owner = collider->_owner; owner && owner->_bullet) {
    auto& built = owner->_bullet->shape.built;
    std::vector<ShapeBuild> rest;
    for (const ShapeBuild& shape : built) {
      if (shape.collider != collider) rest.push_back(shape);
    }
    if (rest.size() != built.size()) {
      Reshape(*owner->_bullet->rigid, owner->_bullet->shape, rest, owner->_bullet->isAdded);
      ApplyMass(*owner);
    }
  }
  collider->_owner = nullptr;
  std::replace(_colliders.begin(), _colliders.end(), collider, static_cast<Collider3D*>(nullptr));
  ++_gaps;
}

void PhysicsWorld3D::RemoveFromWorld(Body3D& body) {
  if (!body._bullet || !body._bullet->isAdded) return;
  _world.removeRigidBody(body._bullet->rigid.get());
  body._bullet->isAdded = false;
}

void PhysicsWorld3D::RemoveFromWorld(Collider3D& collider) {
  if (!collider._bullet || !collider._bullet->isAdded) return;
  _world.removeCollisionObject(collider._bullet->object.get());
  collider._bullet->isAdded = false;
}

void PhysicsWorld3D::Compact() {
  if (_gaps < 64 || _gaps * 2 < Count(_colliders)) return;
  std::erase(_bodies, nullptr);
  std::erase(_colliders, nullptr);
  _gaps = 0;
}

Body3D* PhysicsWorld3D::FindBody(const Collider3D& collider) {
  for (Ref<Node> at = collider.node; at; at = at->Parent()) {
    if (const Ref<Body3D> body = at->Get<Body3D>()) return body.Get();
  }
  return nullptr;
}

bool PhysicsWorld3D::IsInWorld(const Collider3D& collider) {
  if (!collider._isInWorld) return false;
  const Body3D* body = FindBody(collider);
  return !body || body->_isInWorld;
}

ShapeBuild PhysicsWorld3D::WorldShapeOf(const Collider3D& collider) {
  const Node& node = *collider.node;
  const Vec3 scale = glm::abs(node.WorldScale());
  ShapeBuild shape;
  shape.collider = const_cast<Collider3D*>(&collider);
  shape.isSphere = collider._shape == Collider3D::Shape::Sphere;
  shape.center = node.WorldMatrix() * Vec4(collider._offset, 1);
  shape.rotation = node.Rotation();
  shape.extent = shape.isSphere ? Vec3(collider._radius * std::max({scale.x, scale.y, scale.z}), 0, 0)
                                : collider._size * 0.5F * scale;
  return shape;
}

std::vector<Collider3D*> PhysicsWorld3D::QueryColliders() const {
  std::vector<Collider3D*> found;
  for (Collider3D* collider : _colliders) {
    if (collider && IsInWorld(*collider)) found.push_back(collider);
  }
  return found;
}

bool PhysicsWorld3D::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const auto* a = ShapeOfObject(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const auto* b = ShapeOfObject(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  if (!a || !b) return false;
  if (a->owner && a->owner == b->owner) return false;
  if (a->motion == BodyType::Dynamic || b->motion == BodyType::Dynamic) return true;
  // Nothing moves either of them apart, so only a trigger has something to report, and not between two of a
  // kind: a tower's seated bubbles would all be inside their neighbours.
  return (a->isTrigger || b->isTrigger) && a->motion != b->motion;
}

// Sync

void PhysicsWorld3D::Sync() {
  Compact();
  for (Body3D* body : _bodies) {
    if (body) body->_bullet->wanted.clear();
  }
  const uint64_t reparentings = detail::World::Get().Reparentings();
  const bool isFindingBodies = !_areBodiesFound || _foundAtReparenting != reparentings;
  _areBodiesFound = true;
  _foundAtReparenting = reparentings;
  for (Collider3D* collider : _colliders) {
    if (!collider) continue;
    if (isFindingBodies) collider->_nearestBody = FindBody(*collider);
    Body3D* body = collider->_nearestBody;
    const bool isIn = collider->_isInWorld && (!body || body->_isInWorld);
    collider->_owner = isIn ? body : nullptr;
    if (!isIn || (body && !collider->_isTrigger)) RemoveFromWorld(*collider);
    if (!isIn) continue;
    if (!body || collider->_isTrigger) {
      SyncStandalone(*collider, body);
      continue;
    }
    // A solid collider of a body is a child of the body's compound shape, placed in the body's frame.
    ShapeBuild shape = WorldShapeOf(*collider);
    const Quat inverse = glm::inverse(body->node->Rotation());
    shape.center = inverse * (shape.center - body->node->Position());
    shape.rotation = glm::normalize(inverse * shape.rotation);
    body->_bullet->wanted.push_back(shape);
  }
  for (Body3D* body : _bodies) {
    if (body) SyncBody(*body);
  }
}

void PhysicsWorld3D::SyncStandalone(Collider3D& collider, Body3D* follows) {
  BulletCollider3D& bullet = *collider._bullet;
  const ShapeBuild world = WorldShapeOf(collider);
  ShapeBuild local = world;
  local.center = Vec3(0);
  local.rotation = kNoRotation;
  const BodyType motion = follows ? follows->_type : BodyType::Static;
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (collider._isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= motion == BodyType::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
  // What the pair filter decided no longer holds: out, and in again below.
  if (bullet.isAdded &&
      (bullet.addedFlags != flags || bullet.shape.motion != motion || bullet.shape.owner != follows)) {
    RemoveFromWorld(collider);
  }
  bullet.shape.owner = follows;
  bullet.shape.motion = motion;
  bullet.shape.isTrigger = collider._isTrigger;
  // Compared without a list of one, which a step of every standalone collider would allocate.
  const std::vector<ShapeBuild>& built = bullet.shape.built;
  if (built.size() != 1 || !built[0].IsLike(local)) Reshape(*bullet.object, bullet.shape, {local}, bullet.isAdded);
  const btTransform transform = ToTransform(world.center, world.rotation);
  bullet.object->setWorldTransform(transform);
  bullet.object->setInterpolationWorldTransform(transform);
  if (bullet.isAdded) return;
  bullet.object->setCollisionFlags(flags);
  bullet.object->setActivationState(DISABLE_DEACTIVATION);
  _world.addCollisionObject(bullet.object.get());
  bullet.isAdded = true;
  bullet.addedFlags = flags;
}

void PhysicsWorld3D::SyncBody(Body3D& body) {
  BulletBody3D& bullet = *body._bullet;
  btRigidBody& rigid = *bullet.rigid;
  if (!body._isInWorld) {
    RemoveFromWorld(body);
    return;
  }
  if (bullet.isAdded && bullet.addedType != body._type) RemoveFromWorld(body);
  const bool isShapeChanged = !AreLike(bullet.wanted, bullet.shape.built);
  if (isShapeChanged) Reshape(rigid, bullet.shape, bullet.wanted, bullet.isAdded);
  bullet.shape.owner = &body;
  bullet.shape.motion = body._type;

  const Vec3 position = body.node->Position();
  const Quat rotation = body.node->Rotation();
  const btTransform transform = ToTransform(position, rotation);
  if (!bullet.isAdded) {
    rigid.setWorldTransform(transform);
    rigid.setInterpolationWorldTransform(transform);
    body._previousPosition = position;
  } else if (body._type == BodyType::Kinematic) {
    // Bullet takes its velocity from where it was at the last step to here, so that it pushes what it meets.
    rigid.setWorldTransform(transform);
    body._previousPosition = position;
  } else if (position != body._syncedPosition || rotation != body._syncedRotation) {
    // The node was moved by the game (or by a node above it): the body goes there, and is not smoothed.
    if (!Near(position, body._syncedPosition) || !Near(rotation, body._syncedRotation)) {
      rigid.setWorldTransform(transform);
      rigid.setInterpolationWorldTransform(transform);
      body._previousPosition = position;
    }
  }
  body._syncedPosition = position;
  body._syncedRotation = rotation;

  if (!bullet.isAdded || isShapeChanged) ApplyMass(body);
  rigid.setDamping(body._linearDrag, body._angularDrag);
  // Gravity is given to each body here, so that a change of the world's gravity or of a body's scale counts at
  // the next step.
  if (body._type == BodyType::Dynamic) rigid.setGravity(ToBullet(_gravity * body._gravityScale));
  if (bullet.isAdded) return;
  int flags =
      rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (body._type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (body._type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
  rigid.setCollisionFlags(flags);
  rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Asleep, a resting body would stop hearing that it stays in touch.
  rigid.setActivationState(DISABLE_DEACTIVATION);
  _world.addRigidBody(&rigid);
  bullet.isAdded = true;
  bullet.addedType = body._type;
}

void PhysicsWorld3D::ApplyMass(Body3D& body) {
  btRigidBody& rigid = *body._bullet->rigid;
  const int flags = rigid.getCollisionFlags();
  if (body._type != BodyType::Dynamic) {
    rigid.setMassProps(0, btVector3(0, 0, 0));
  } else {
    // Each collider about its own centre (a turned box counts as upright), moved out to where it sits on the
    // body. The body turns about its node's origin, which is where a ball's centre is.
    float volume = 0;
    btVector3 inertia(0, 0, 0);
    const BulletShape3D& shape = body._bullet->shape;
    for (int i = 0; i < Count(shape.built); ++i) {
      const ShapeBuild& built = shape.built[i];
      const float mass = Volume(built) * kDensity;
      btVector3 own(0, 0, 0);
      shape.children[i]->calculateLocalInertia(mass, own);
      const Vec3 d = built.center;
      const float lengthSquared = glm::dot(d, d);
      own += mass * btVector3(lengthSquared - d.x * d.x, lengthSquared - d.y * d.y, lengthSquared - d.z * d.z);
      volume += mass;
      inertia += own;
    }
    if (volume <= 0) {
      volume = 1;
      inertia = btVector3(kBareInertia, kBareInertia, kBareInertia);
    }
    const float mass = body._mass > 0 ? body._mass : volume;
    rigid.setMassProps(mass, inertia * (mass / volume));
  }
  // Setting the mass also sets Bullet's own idea of a static body; the kind stays ours.
  rigid.setCollisionFlags(flags);
  rigid.updateInertiaTensor();
}

void PhysicsWorld3D::Reshape(btCollisionObject& object, BulletShape3D& shape, const std::vector<ShapeBuild>& wanted,
                             bool isAdded) {
  shape.Rebuild(wanted);
  object.setCollisionShape(shape.Root());
  // Contact points and algorithms made for the old shape are dropped; the step finds them afresh.
  if (isAdded) _broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &_dispatcher);
}

// Step

void PhysicsWorld3D::Step() {
  Sync();
  for (Body3D* body : _bodies) {
    if (!body || !body->_bullet->isAdded) continue;
    body->_previousPosition = body->_syncedPosition;
    body->_bullet->velocityBefore = FromBullet(body->_bullet->rigid->getLinearVelocity());
    body->_bullet->spinBefore = FromBullet(body->_bullet->rigid->getAngularVelocity());
  }
  _world.setGravity(ToBullet(_gravity));
  _world.stepSimulation(Time::kPhysicsStep, 0, Time::kPhysicsStep);
  WriteBack();
  FindTouches();
  Deliver();
}

void PhysicsWorld3D::WriteBack() {
  // Parents first, so that a body under another moving body lands where its own step put it.
  std::vector<std::pair<int, Body3D*>> moved;
  for (Body3D* body : _bodies) {
    if (!body || !body->_bullet->isAdded || body->_type != BodyType::Dynamic) continue;
    int depth = 0;
    for (Ref<Node> at = body->node->Parent(); at; at = at->Parent()) ++depth;
    moved.emplace_back(depth, body);
  }
  std::stable_sort(moved.begin(), moved.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, body] : moved) {
    const btTransform& transform = body->_bullet->rigid->getWorldTransform();
    const Vec3 position = FromBullet(transform.getOrigin());
    const Quat rotation = glm::normalize(FromBullet(transform.getRotation()));
    Node& node = *body->node;
    if (position != body->_syncedPosition) node.SetPosition(position);
    if (rotation != body->_syncedRotation) node.SetRotation(rotation);
    body->_syncedPosition = node.Position();
    body->_syncedRotation = node.Rotation();
  }
}

void PhysicsWorld3D::ApplyDrawOffsets() {
  const float lag = 1 - Time::PhysicsBlend();
  for (Body3D* body : _bodies) {
    if (!body) continue;
    // Kinematic bodies are where the game put them, and one taken out of the world is drawn where it stands.
    const bool isSmoothed = body->_bullet->isAdded && body->_type == BodyType::Dynamic;
    body->node->SetDrawOffset(isSmoothed ? (body->_previousPosition - body->_syncedPosition) * lag : Vec3(0));
  }
}

}  // namespace popcomb::detail
