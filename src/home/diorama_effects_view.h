// The diorama's effects: the star that flies from the star counter to the building, and the confetti and light
// rays that burst when a building is finished.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

// An interface element: a glow, a trail of sparkles and, as child 2, the star itself, which pops as it leaves.
Template DioramaFlyingStarTemplate();
// In the world, at the top of a finished building; each removes itself when it is done.
Template DioramaConfettiTemplate();
Template DioramaLightRaysTemplate();

}  // namespace popcomb
