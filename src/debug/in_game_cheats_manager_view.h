// The level's cheat canvas, hidden until "DebugMode" is 1, with the A/B panel under its buttons.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

class InGameCheatsManager;

Ref<InGameCheatsManager> BuildInGameCheatsManager();

}  // namespace popcomb
