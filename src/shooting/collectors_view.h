// The catchers under the grid as the level scene holds them: the sliding cup and the bonus cups below the
// cannon, and the multiplier spawner above it. All climb with the cannon.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

class BallCollectorManager;
class CupDetector;
class ExtraMovesCollectorManager;
class MultiplierSpawnerManager;

// A white burst tinted in the caught ball's colour; the catchers copy it under their effect holder.
Template CatchEffectTemplate();

Ref<BallCollectorManager> BuildSlidingCup(Ref<Node> cannonNode);
Ref<ExtraMovesCollectorManager> BuildBonusCups(Ref<Node> cannonNode);
Ref<MultiplierSpawnerManager> BuildMultiplierSpawner(Ref<Node> parent);
// The lit cup in the field's depth where the balls a bomb throws come down.
Ref<CupDetector> BuildThrowCup(Ref<Node> cannonNode);

}  // namespace popcomb
