// The tutorials' pictures in the level's display: for the party ball and the swap a panel with a line of help, a
// hand and a ring on what to touch; for the first placement level three hands on the places to fill.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

// Under the display's canvas root.
void BuildTutorials(Ref<Node> uiRoot);

}  // namespace popcomb
