// The fireball booster: it flies through the grid as a trigger, sets up to ten bubbles on fire on its way and
// then burns them all at once (or when its time is up); the grid spreads the fire around the last one.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/motion/routine.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/component.h"

namespace popcomb {

class BubbleManager;
class GridMember;

class Fireball final : public Component {
 public:
  static constexpr float kDestroyDelay = 1;

  Ref<BubbleManager> connectedBubbleManager;
  // Bubbles it may still set on fire.
  int maxBallsToFire = 10;
  std::vector<Ref<GridMember>> fireBallsList;
  bool isStartedDestroying = false;
  // Seconds after the shot before it bursts anyway.
  float maxTIme = 3;
  float translateTextureSpeedX = 1;
  float translateTextureSpeedY = 1;
  Ref<CircleCollider2D> myActualCollider;

  // Called by the cannon right after it made the ball.
  void InitFireBall();
  void DestroyBalls();

  void OnWake() override;
  void OnTriggerEnter(Ref<Collider2D> other) override;

 private:
  Routine FireRoutine();
  RoutineHandle _routine;
};

}  // namespace popcomb
