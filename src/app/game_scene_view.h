// The level scene's own look, beside the field, the display and the screens that bring theirs.
#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace popcomb {

// The sky behind the field, for each of the level's cameras.
void BuildLevelSky(const std::vector<Ref<Camera>>& cameras);

}  // namespace popcomb
