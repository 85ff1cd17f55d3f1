// The run's one Bullet world and the bookkeeping around it: bodies and colliders in the order they were made, and
// the pairs that touched at the end of the last step. Private to physics3d.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/physics3d/contact3d.h"
#include "engine/scene/scenes.h"

namespace popcomb::detail {

// What one collider's shape was built from, in the frame of the object that carries it.
struct ShapeBuild {
  Collider3D* collider = nullptr;
  bool isSphere = true;
  Vec3 center{0, 0, 0};
  Quat rotation = kNoRotation;
  // The radius in x for a sphere; half the size for a box.
  Vec3 extent{0, 0, 0};
  // The same, but for rounding: a spinning ball's own collider, taken into its frame, is never exactly at the
  // centre, and rebuilding the shape would drop its contacts for a step.
  bool IsLike(const ShapeBuild& other) const;
};
bool AreLike(const std::vector<ShapeBuild>& a, const std::vector<ShapeBuild>& b);

// The pieces of a shape as Bullet holds them: a compound for offsets, turns and several colliders on one body.
struct BulletShape3D {
  BulletShape3D() : compound(false) {}
  ~BulletShape3D();
  void Rebuild(const std::vector<ShapeBuild>& wanted);

  // The collider that a contact point's child index names.
  Collider3D* ColliderAt(int child) const;
  // What the object collides as: a lone collider at the object's origin is its own shape, which Bullet keeps
  // touching more steadily than a compound of one.
  btCollisionShape* Root();

  btCompoundShape compound;
  std::vector<std::unique_ptr<btCollisionShape>> children;
  std::vector<ShapeBuild> built;
  // For the pair filter: the body it moves with (none for a static collider), how it moves, and whether it is a
  // trigger.
  Body3D* owner = nullptr;
  BodyType motion = BodyType::Static;
  bool isTrigger = false;
};

struct BulletBody3D {
  BulletShape3D shape;
  std::unique_ptr<btRigidBody> rigid;
  // The solid colliders it carries, gathered afresh each sync.
  std::vector<ShapeBuild> wanted;
  bool isAdded = false;
  BodyType addedType = BodyType::Dynamic;
  // As it went into the last step: a contact tells how fast things met, not what the solver left of it.
  Vec3 velocityBefore{0, 0, 0};
  Vec3 spinBefore{0, 0, 0};
};

// A static collider, or a trigger, which never adds to a body's mass.
struct BulletCollider3D {
  BulletShape3D shape;
  std::unique_ptr<btCollisionObject> object;
  bool isAdded = false;
  int addedFlags = 0;
};

// What a callback is told, waiting for the step to end.
struct PendingContact3D {
  enum class Kind { Begin, Stay, End };
  Kind kind = Kind::Begin;
  bool isTrigger = false;
  Ref<Collider3D> a;
  Ref<Collider3D> b;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};            // From b into a.
  Vec3 relativeVelocity{0, 0, 0};  // Of a against b.
};

class PhysicsWorld3D final : public btOverlapFilterCallback {
 public:
  PhysicsWorld3D();
  ~PhysicsWorld3D() override;

  static PhysicsWorld3D& Get();

  btDiscreteDynamicsWorld& World() { return _world; }
  Vec3 Gravity() const { return _gravity; }
  void SetGravity(Vec3 gravity) { _gravity = gravity; }

  void AddBody(Body3D* body);
  void RemoveBody(Body3D* body);
  void AddCollider(Collider3D* collider);
  void RemoveCollider(Collider3D* collider);
  // Mass and inertia from the body's solid colliders, or from the mass it was given.
  void ApplyMass(Body3D& body);

  // Live colliders in the order they were made.
  std::vector<Collider3D*> QueryColliders() const;
  // The nearest body at or above the collider's node that carries it, or nothing.
  static Body3D* FindBody(const Collider3D& collider);
  static bool IsInWorld(const Collider3D& collider);
  // The collider's place in the world: its centre, its turn and its scaled extent.
  static ShapeBuild WorldShapeOf(const Collider3D& collider);
  static const BulletBody3D& BulletOf(const Body3D& body) { return *body._bullet; }

  void Step();
  void ApplyDrawOffsets();

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  struct Touch {
    Ref<Collider3D> a;
    Ref<Collider3D> b;
    bool isTrigger = false;
    int points = 0;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    Vec3 relativeVelocity{0, 0, 0};
  };
  using Pair = std::pair<uint64_t, uint64_t>;

  void Compact();
  void Sync();
  void SyncStandalone(Collider3D& collider, Body3D* follows);
  void SyncBody(Body3D& body);
  void Reshape(btCollisionObject& object, BulletShape3D& shape, const std::vector<ShapeBuild>& wanted, bool isAdded);
  void RemoveFromWorld(Body3D& body);
  void RemoveFromWorld(Collider3D& collider);
  void WriteBack();
  void FindTouches();
  void Deliver();

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher;
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world;
  Vec3 _gravity;
  uint64_t _lastSerial = 0;
  // Each collider's nearest body is looked for again only when bodies or colliders came or went, or a node moved
  // to another parent, since the last sync: the walk up the tree each step was a tenth of a level's frame.
  bool _areBodiesFound = false;
  uint64_t _foundAtReparenting = 0;
  // In the order they were made; a gap is left where one went, until there are many.
  std::vector<Body3D*> _bodies;
  std::vector<Collider3D*> _colliders;
  int _gaps = 0;
  std::map<Pair, Touch> _touching;
  std::vector<PendingContact3D> _pending;
};

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// Calls each living component of the node; an error in one is logged and the others still hear.
void TellComponents3D(Ref<Node> node, const std::function<void(Component&)>& call);

}  // namespace popcomb::detail
