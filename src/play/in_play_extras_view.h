// The fever's fire and the coins that float in play, as the level scene holds them.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

class FeverManager;
class SpawnCollectableCoinManager;

Ref<FeverManager> BuildFever(Ref<Node> parent);
Ref<SpawnCollectableCoinManager> BuildInPlayCoins(Ref<Node> parent);

}  // namespace popcomb
