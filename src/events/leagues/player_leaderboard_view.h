// The world leaderboard's look on the rank tab: the league header, the two list headers, the rows and the
// floating banner of the climb.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

// Builds the list into the rank tab's page.
void BuildWorldLeaderboard(Ref<Node> page);

}  // namespace popcomb
