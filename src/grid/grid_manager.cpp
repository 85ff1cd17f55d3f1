#include "grid/grid_manager.h"

#include "grid/grid_member.h"
#include "shooting/bubble_manager.h"

namespace popcomb {

bool GridManager::IsExplosiveGridBubble(BubbleType kind) { return popcomb::IsExplosiveGridBubble(kind); }

bool GridManager::IsNonChainableBubble(BubbleType kind) { return popcomb::IsNonChainableBubble(kind); }

bool GridManager::CheckIfDummyTile(int c, int r) const { return popcomb::CheckIfDummyTile(columns, c, r); }

}  // namespace popcomb
