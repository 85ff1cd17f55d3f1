// The table's own sounds behind the game's shared sound calls: while a pool scene lives, a shot, a knock of two
// balls, a cushion and a pocket sound like a pool table, not like the bubbles. The bubble game's sounds come back
// when the last pool scene is gone.
//
//   PoolSounds::Take(*AudioCustomManager::sharedInstance);   // a pool scene starts
//   PoolSounds::Give(*AudioCustomManager::sharedInstance);   // and ends
#pragma once

namespace popcomb {

class AudioCustomManager;

namespace PoolSounds {

// Calls nest: scenes may start and end in either order while one replaces the other.
void Take(AudioCustomManager& sounds);
void Give(AudioCustomManager& sounds);

}  // namespace PoolSounds
}  // namespace popcomb
