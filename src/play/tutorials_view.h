// The tutorials' pictures in the level's display: for the party ball and the swap a panel with a line of help, a
// hand and a ring on what to touch; for the first placement level three hands on the places to fill.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

// Under the display's canvas root; the swap tutorial points at the screen point of `swapPlace`, the ball to swap,
// wherever the window's shape puts it.
void BuildTutorials(Ref<Node> uiRoot, Ref<Node> swapPlace);

}  // namespace popcomb
