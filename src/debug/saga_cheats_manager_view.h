// The main menu's cheat canvas, hidden until "DebugMode" is 1.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

class SagaCheatsManager;

// Makes the canvas in the scene being built; it moves under the home tab once that exists.
Ref<SagaCheatsManager> BuildSagaCheatsManager();

}  // namespace popcomb
