// The kit sheet: one screen that shows every piece of the game's look together, to be captured and judged beside
// the reference pictures. A popup like the one that offers more moves, the top bar's counters, a button in each
// tone with a disabled one, the bubbles, a progress bar and a list row.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

// Fills `layer` (a canvas on the screen) with the sheet. The popup springs in, so give it a second to settle.
void BuildKitSheet(Ref<Node> layer);

}  // namespace popcomb
