// The end of a cannon ball's flight: it holds the point where the ball's centre is to land, stops the ball there
// (or when its timer runs out), and hands the ball to its effect or to the grid.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace popcomb {

class BubbleManager;

class Hitter final : public Component {
 public:
  Ref<BubbleManager> connectedBubbleManager;
  // The flight has ended; set once.
  bool reachedGridDestination = false;
  // Where the ball's centre is to land.
  Vec3 fakeFinalPoint{0};
  // When it runs out the flight ends wherever the ball is: 2 s, 3 s on puzzle levels.
  float timerForAutoReachShotDestination = 2;

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const Contact2D& contact) override;
  void OnTriggerEnter(Ref<Collider2D> other) override;

  // The aim line's last point, backed off the touched bubble by one grid radius.
  void SetFakeDestination(Vec3 point);
  // The centre of a chosen cell.
  void SetActualDestination(Vec3 point);
  void BubbleReachedItsDestination(bool isBoundaryLineHit);
};

}  // namespace popcomb
