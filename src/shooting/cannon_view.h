// The cannon rig of the level scene: barrel and arrow, the ball slots and swap buttons, the aim line, the two level
// cameras, the walls and trigger zones that the shot meets, and the win confetti.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace popcomb {

class CannonManager;

// Names the scene and the tests find.
inline constexpr const char* kSwitchBallButtonName = "Switch Ball Button";

// Builds the whole rig under `parent`, with the cannon at `cannonPosition`, and returns its cannon. The grid's
// side walls stand at +-`wallX`; the top wall's face lies at `topWallY`.
Ref<CannonManager> BuildCannonRig(Ref<Node> parent, Vec3 cannonPosition, float wallX, float topWallY);

}  // namespace popcomb
