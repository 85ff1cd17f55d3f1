// The cannon's queue: loading, making, swapping and recolouring balls, and counting moves and pending effects.
#include <algorithm>

#include "shooting/cannon_manager.h"

namespace popcomb {

void CannonManager::ModifyDelayShotCounter(int val) { delayShotCounter = std::max(0, delayShotCounter + val); }

bool CannonManager::CheckIfBubbleIsBooster(BubbleType kind) { return IsBoosterBall(kind); }

}  // namespace popcomb
