// The cannon rig of the level scene: barrel and arrow, the ball slots and swap buttons, the aim line, the two level
// cameras, the walls and trigger zones that the shot meets, and the win confetti.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace popcomb {

class CannonManager;

// Names the scene and the tests find.
inline constexpr const char* kSwitchBallButtonName = "Switch Ball Button";

// Where the rig goes. The cannon climbs toward the grid and its cameras climb with it, so it starts below the grid's
// minimum line by the height at which the lowest bubbles should rest on screen.
struct CannonRigPlace {
  Vec3 cannonPosition{0, -3.8F, 0};
  // The grid's ceiling line: the top wall and the boundary zone above it move with it. Without one they stand at
  // `topWallY`.
  Ref<Node> topFrame;
  float topWallY = 5;
};
inline constexpr float kTopWallAboveTopFrame = 0.28F;

// Builds the whole rig under `parent` and returns its cannon.
Ref<CannonManager> BuildCannonRig(Ref<Node> parent, const CannonRigPlace& place = {});

}  // namespace popcomb
