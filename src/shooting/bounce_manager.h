// Keeps a flying cannon ball at constant speed and mirrors it off the side walls.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace popcomb {

class Body2D;
class BubbleManager;

class BounceManager final : public Component {
 public:
  Ref<BubbleManager> connectedBubbleManager;
  Ref<Body2D> myRb;
  // The velocity the ball must keep.
  Vec2 startVelocity{0};
  // The speed restored after a wall contact.
  float myShootPower = 0;

  void OnContactBegin(const Contact2D& contact) override;
  void OnContactEnd(const Contact2D& contact) override;

  void Shoot(Vec2 velocity, float shootPower);
  void ReflectProjectile(Vec2 normal);

 private:
  void FaceDirection(Vec2 direction);
};

}  // namespace popcomb
