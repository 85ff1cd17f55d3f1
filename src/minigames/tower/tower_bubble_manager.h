// A bubble of the tower minigame: seated in a floor's slot, or the cannon's ball (which has no floor).
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "levels/bubble_type.h"

namespace popcomb {

class Body3D;
class Mesh;
class MeshRenderer;
class SphereCollider3D;
class TowerFloor;

class TowerBubbleManager final : public Component {
 public:
  BubbleType myBubbleType = BubbleType::EMPTY;
  BubbleType myFirstColor = BubbleType::EMPTY;
  BubbleType mySecondColor = BubbleType::EMPTY;
  Ref<Body3D> myRigidbody3D;
  Ref<SphereCollider3D> my3DSphereCollider;
  Ref<MeshRenderer> myMeshFilter;
  // Left where the bubble pops.
  Template magicEffect;
  Template destructionEffect;

  // Empty for the cannon's ball.
  Ref<TowerFloor> currentConnectedFloor;
  int myIndex = 0;
  // Height indices: where it was made, whose slot list holds it, and where it is to fall to.
  int originalFloorIndex = 0;
  int currentFloorIndex = 0;
  int targetNextFloorIndex = 0;
  bool isMarkedToBePopped = false;
  bool isGoingToFallDownInGrid = false;
  bool isWaitingForBelowMeToFall = false;

  void InitTowerBubbleManager(int index, Ref<TowerFloor> floor);
  // Pops after `delay` seconds; the grid counts it as pending until then.
  void DelayedDestroy(float delay, bool isMakeSfx);
  void MakeDestructionEffect(bool isMakePopSfx);
  void ChangeMesh(std::shared_ptr<const Mesh> mesh);
  // Makes it the cannon's ball: a hitter to resolve its first touch, a body the physics moves, the finer mesh.
  void SetAsCannonState(std::shared_ptr<const Mesh> mesh);

  void OnWake() override;
};

}  // namespace popcomb
