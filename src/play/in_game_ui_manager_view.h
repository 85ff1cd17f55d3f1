// The level's display as the scene holds it: the head with the star, bird and coin counters and the settings,
// the zone's bar, the moves under the cannon, the two video offers, the objective over its dim, the tutorial
// hand, the difficulty's decoration, and the template of the field's floating texts.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

class InGameUIManager;

// The display's canvas goes under `parent`; the floating texts live in the world under `worldParent`, the moves
// stand on the screen where `movesPlace` is in the field, and the swap tutorial points where `swapPlace` is.
Ref<InGameUIManager> BuildInGameUI(Ref<Node> parent, Ref<Node> worldParent, Ref<Node> movesPlace, Ref<Node> swapPlace);

}  // namespace popcomb
