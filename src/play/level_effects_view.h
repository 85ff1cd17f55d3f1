// The level flow's pop and blast effects, which the grid and the bubbles make from the flow's templates.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace popcomb {

// A ring that spreads from a popping bubble and fades; the bubble tints it in its colour. It removes itself.
Template PopRingTemplate();
// Shards of ice thrown off a thawing bubble. They remove themselves.
Template IceShardsTemplate();

}  // namespace popcomb
