// The level scene's own look, beside the field, the display and the screens that bring theirs.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

// The sky behind the field.
void BuildLevelSky(Ref<Node> parent);

}  // namespace popcomb
