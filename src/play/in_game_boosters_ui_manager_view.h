// The booster bar's screen: the plate at the bottom with its button panels for three, four and five boosters,
// the cancel button of a loaded booster, the party-ball gauge, the hint and buy panels and the first-use
// tutorial overlay.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

class InGameBoostersUIManager;

Ref<InGameBoostersUIManager> BuildBoosterBar(Ref<Node> parent);

}  // namespace popcomb
