// The ghost's plane: its propeller turns all the time, and at the end of the level it flies off.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

class PlaneHandler final : public Component {
 public:
  // Turns a second.
  float fanRotateSpeed = 1;
  Ref<Node> fan;
  // Time to turn toward the next point of its path.
  float planeRotateTime = 0.4F;

  void OnFrame() override;
  void FlyAway();
};

}  // namespace popcomb
