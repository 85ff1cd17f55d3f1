// The screens sheet: a frame as the main menu has it, with sample tab pages behind the nav bar and two popups
// stacked over the blocker, to be captured and judged beside the reference pictures.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

// Builds its own frame; the canvas it is given stays empty. The popups spring in, so give it a second to settle.
void BuildScreensSheet(Ref<Node> layer);

}  // namespace popcomb
