// The trigger zones of the field that end or pop what crosses them, and a scene-bound nudge.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace popcomb {

class Body2D;

// Ends the flight of any cannon ball that enters it, as a boundary hit.
class CannonBallNegativeDetector final : public Component {
 public:
  // A newer one takes the reference.
  static inline Ref<CannonBallNegativeDetector> Instance;

  void OnWake() override;
  void OnTriggerEnter(Ref<Collider2D> other) override;
};

// On physics levels, pops grid bubbles that swing across it; elsewhere it removes itself.
class BubblesLimiter final : public Component {
 public:
  void OnWake() override;
  void OnTriggerEnter(Ref<Collider2D> other) override;

 private:
  Routine RemoveUnlessPhysics();
};

// Pushes its body forward; for scene events, nothing in the game calls it.
class InvisibleFloatingBubbleShooter final : public Component {
 public:
  Ref<Body2D> myRb;
  float shootForce = 1;

  void ShootBubbleForward();
};

}  // namespace popcomb
