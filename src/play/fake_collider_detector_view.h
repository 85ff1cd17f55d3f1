// The floor that gives stars: two ramps beside the cannon that slope toward the gap beneath it, so a falling ball
// lands once, rolls in and drops out of the field.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

class FakeColliderDetector;

// Under `cannonNode`, which it climbs with.
Ref<FakeColliderDetector> BuildStarFloor(Ref<Node> cannonNode);

}  // namespace popcomb
