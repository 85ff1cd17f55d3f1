#include "minigames/tower/tower_manager.h"

#include "engine/core/time.h"
#include "engine/physics3d/body3d.h"
#include "minigames/tower/tower_floor.h"

namespace popcomb {

void TowerManager::InitTowerManager(float radius, int bubblesCountPerFloor, int height, float globalRotationSpeed,
                                    float incrementalSpeedVal, float zPos) {
  this->radius = radius;
  this->bubblesCountPerFloor = bubblesCountPerFloor;
  this->height = height;
  this->globalRotationSpeed = globalRotationSpeed;
  this->incrementalSpeedVal = incrementalSpeedVal;
  towerFloors.assign(static_cast<size_t>(std::max(0, height)), {});
  // Empty where the scene gives the tower no body of its own: its bubbles carry theirs and follow the turn.
  myRb = node->Get<Body3D>();
  node->Translate({0, 0, zPos});
}

bool TowerManager::isHasAnyBubble() const {
  for (const Ref<TowerFloor>& floor : towerFloors) {
    if (floor && floor->bubblesParent && floor->bubblesParent->ChildCount() > 0) return true;
  }
  return false;
}

void TowerManager::OnPhysicsStep() {
  // The bubbles' bodies follow the tower's node, so turning the node turns every ring with its colliders.
  node->SetRotation(node->Rotation() * Euler({0, globalRotationSpeed * Time::kPhysicsStep, 0}));
}

}  // namespace popcomb
