// One turning tower of the tower minigame: its floors from the lowest up, and the turn it gives its rigid body
// every physics step.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

class Body3D;
class TowerFloor;

class TowerManager final : public Component {
 public:
  // By height index: 0 is the lowest floor.
  std::vector<Ref<TowerFloor>> towerFloors;
  Ref<Node> floorsParent;
  Ref<Body3D> myRb;
  float radius = 5;
  // Degrees a second about the vertical axis; the sign is the direction.
  float globalRotationSpeed = -50;
  float incrementalSpeedVal = 0;
  int bubblesCountPerFloor = 22;
  int height = 5;

  // Stores the tower's values, makes room for its floors and moves it `zPos` deeper along the shot.
  void InitTowerManager(float radius, int bubblesCountPerFloor, int height, float globalRotationSpeed,
                        float incrementalSpeedVal, float zPos);
  // True while any floor still holds a bubble object, one that is popping included.
  bool isHasAnyBubble() const;

  void OnPhysicsStep() override;
};

}  // namespace popcomb
