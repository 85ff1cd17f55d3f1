// The tower minigame's cannon: it does not aim. A tap fires the loaded ball straight along the shot into the
// turning towers, and the moment of the tap against the turn decides which bubble it meets. A new ball loads only
// once the towers have settled; after every resolved shot the towers turn a little faster.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/motion/routine.h"
#include "engine/physics3d/contact3d.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "levels/bubble_type.h"

namespace popcomb {

class Mesh;
class TowerBubbleManager;

class TowerCannonManager final : public Component {
 public:
  // The cannon of the scene; a second one removes its own object.
  static inline Ref<TowerCannonManager> Instance;

  // The next kinds, from the level's starting balls.
  std::vector<BubbleType> cannonBubbles;
  // Units a second.
  float shootPower = 5;
  // The ball loaded last; it stays referenced after it is fired, until the next load or its end.
  Ref<Node> currentBubbleToShoot;
  Ref<Node> cannonSpawnPoint;
  // Its local x scale is the size a loaded ball grows to.
  Ref<Node> referenceCannonBubble;
  bool isCanShoot = true;
  bool isIgnoreClick = false;
  bool isAutoShootModeOn = false;
  int shotsDone = 0;
  // Shown by the bonus stage.
  std::vector<Ref<Node>> winConfetti;
  std::shared_ptr<const Mesh> highPolyCannonBubbleMesh;

  TowerCannonManager();

  void InitTowerCannonManager(const std::vector<BubbleType>& startingBubbles, bool isAdditive);
  void LoadCannonBall(bool isFirstBall);
  RoutineHandle WaitForBubblesShiftingEnd(bool isFirstBall);
  void ShootBall();
  void ToggleIsCanShoot(bool isCanShoot);
  bool IsMouseWentDown() const;
  bool IsMouseHeld() const;
  bool IsMouseUp() const;
  void UpdateIsIgnoreClick();

  void OnWake() override;
  void OnFrame() override;

 private:
  Routine WaitForShiftingEnd(bool isFirstBall);
  RoutineHandle _waiting;
};

// Added to a ball when it loads: it hands the ball's first touch of a bubble to that bubble's floor, and a ball
// that meets the wall behind the towers becomes a wrong shot.
class TowerBubbleHitter final : public Component {
 public:
  Ref<TowerBubbleManager> connectedBubbleManager;
  bool reachedGridDestination = false;

  void OnWake() override;
  void OnContactBegin3D(const Contact3D& contact) override;
};

}  // namespace popcomb
