// The world leaderboard's look on the rank tab: the league header, the two list headers, the rows and the
// floating banner of the climb.
#pragma once

#include "engine/scene/node.h"
#include "kit/button.h"

namespace popcomb {

// Builds the list into the rank tab's page; returns the header's button that opens the league ladder.
Ref<popcomb::Button> BuildWorldLeaderboard(Ref<Node> page);

}  // namespace popcomb
