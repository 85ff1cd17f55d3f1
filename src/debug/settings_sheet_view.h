// The settings screens as a player meets them, over the kit's backdrop: the main menu's, or the level's.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

void BuildSettingsSheet(Ref<Node> layer, bool isInLevel);

}  // namespace popcomb
