// The run's one Box2D world and the bookkeeping around it: bodies and colliders in the order they were made,
// contacts and triggers waiting to be told. Private to physics2d.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact2d.h"
#include "engine/physics2d/fixed_joint2d.h"
#include "engine/physics2d/geometry2d.h"
#include "engine/scene/scenes.h"

namespace popcomb::detail {

class PhysicsWorld2D final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D() override;

  static PhysicsWorld2D& Get();

  b2World& World() { return _world; }
  uint64_t NextSerial() { return ++_lastSerial; }

  void AddBody(Body2D* body);
  void RemoveBody(Body2D* body);
  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  void AddJoint(FixedJoint2D* joint);
  void RemoveJoint(FixedJoint2D* joint);
  void DestroyFixture(Collider2D* collider);

  // Something moved, was added or changed shape; the next query or step brings Box2D up to date.
  void MarkMoved() { _isStale = true; }
  void MarkStructure() {
    _isStale = true;
    _isStructureStale = true;
  }
  void SyncIfStale();

  bool LayersCollide(int a, int b) const { return (_layerMasks[a & 31] >> (b & 31)) & 1U; }
  void SetLayersCollide(int a, int b, bool collide);

  void Step();
  void ApplyDrawOffsets();
  WorldShape ShapeOf(const Collider2D& collider) const;
  // Live colliders whose broad-phase boxes touch the box, in the order they were made. The list is the world's
  // own and is overwritten by the next call: read it before asking again.
  const std::vector<Collider2D*>& Candidates(Vec2 min, Vec2 max);

  Ref<Collider2D> pressed;

 private:
  struct PendingContact {
    bool isBegin = true;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};            // From a to b.
    Vec2 relativeVelocity{0, 0};  // Of a against b.
  };
  struct PendingTrigger {
    bool isEnter = true;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
  };
  using Pair = std::pair<uint64_t, uint64_t>;

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* /*fixture*/) override {}

  void Sync();
  void SyncBody(Body2D& body);
  void SyncCollider(Collider2D& collider);
  void BuildFixture(Collider2D& collider, b2Body* frame, Vec2 center, Vec2 extent, float angle);
  void SyncJoint(FixedJoint2D& joint);
  void WriteBack();
  void FindTriggers();
  bool Crossed(const Collider2D& mover, const Collider2D& other) const;
  void Deliver();
  void Compact();

  b2World _world;
  uint64_t _lastSerial = 0;
  bool _isStale = true;
  bool _isStructureStale = true;
  int _triggerCount = 0;
  std::array<uint32_t, 32> _layerMasks{};
  // In the order they were made; a gap is left where one went, until there are many.
  std::vector<Body2D*> _bodies;
  std::vector<Collider2D*> _colliders;
  // Candidates' answer, kept so that casts and trigger sweeps allocate nothing once warm.
  std::vector<Collider2D*> _candidates;
  std::vector<FixedJoint2D*> _joints;
  int _gaps = 0;
  std::map<Pair, int> _touching;
  std::map<Pair, std::pair<Ref<Collider2D>, Ref<Collider2D>>> _inside;
  std::vector<PendingContact> _contacts;
  std::vector<PendingTrigger> _triggers;
};

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Calls each living component of the node; an error in one is logged and the others still hear.
void TellComponents(Ref<Node> node, const std::function<void(Component&)>& call);

// The node's pose in the plane.
Vec2 PlanePosition(const Node& node);
float PlaneAngle(const Node& node);

}  // namespace popcomb::detail
