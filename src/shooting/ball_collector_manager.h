// The sliding cup under the grid: it catches falling bubbles, counts them toward the zone lock, gives a star for
// each and can be widened once a level by the big-cup reward. It exists only with the cup switch on or on zoned
// levels.
//
//   BallCollectorManager::Instance->InitBallCollectorManager(game->totalZoningLockCount);
#pragma once

#include "engine/core/math.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "shooting/catch_effect.h"

namespace popcomb {

class Body2D;
class Collider2D;
class Label;

class BallCollectorManager final : public Component {
 public:
  static constexpr float kBigCupFactor = 1.2F;
  static constexpr float kBigCupRise = 4;
  static constexpr float kBigCupStepSeconds = 1;

  static inline Ref<BallCollectorManager> Instance;

  Ref<Body2D> myRb;
  float collectorWidth = 2;
  float maxXpos = 5;
  float moveSpeed = 1;
  Vec3 currentDirection{1, 0, 0};
  CatchEffect effect;
  bool isAddStar = true;
  Ref<Label> myText;
  int currentCollectedBubbles = 0;
  bool isScalingUp = false;
  int myLockCount = 0;

  void InitBallCollectorManager(int lockCount);
  void ActivateBigCup();

  void OnWake() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Ref<Collider2D> other) override;

 private:
  void ShowCount();
  Routine BigCupCR();
};

}  // namespace popcomb
