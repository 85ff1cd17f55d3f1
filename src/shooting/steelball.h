// One ball of the steel volley: it knocks out exactly the first grid bubble it touches, and holds one pending
// effect on the cannon for as long as it lives, so the next normal ball waits for the last of them.
#pragma once

#include "engine/core/ref.h"
#include "engine/motion/routine.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/component.h"

namespace popcomb {

class BubbleManager;

class Steelball final : public Component {
 public:
  // A steel ball that hits nothing is gone this long after its shot.
  static constexpr float kLifeSeconds = 1.5F;

  Ref<BubbleManager> connectedBubbleManager;
  bool isMadeHit = false;
  Ref<CircleCollider2D> myActualCollider;
  // True for the last ball of a volley.
  bool isSpawnBallAfterDestruction = false;

  void InitSteelBall(bool isSpawnBallAfterDestruction);

  void OnWake() override;
  void OnTriggerEnter(Ref<Collider2D> other) override;
  void OnDestroy() override;

 private:
  Routine SteelRoutine();
  // Gives back the pending effect once, however the ball ends.
  void ReleasePending();
  bool _isHoldingPending = false;
  RoutineHandle _routine;
};

}  // namespace popcomb
