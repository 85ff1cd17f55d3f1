// The level scene's own look, beside the field, the display and the screens that bring theirs.
#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace popcomb {

// Fits the field's width to each of the level's cameras on any window shape, and hangs the sky behind it.
void FrameLevelCameras(const std::vector<Ref<Camera>>& cameras);

}  // namespace popcomb
