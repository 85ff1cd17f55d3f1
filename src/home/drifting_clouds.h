// The soft clouds of the home tab's skies, each drifting to and fro at its own pace.
#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace popcomb {

struct DriftingCloud {
  // Where it rests, from the centre of its parent, and its size against the picture's.
  Vec2 at;
  float scale;
  // How far it drifts along x, and in how many seconds each way.
  float drift;
  float seconds;
};

// Adds the clouds under `parent`, behind whatever is added after them; they take no touches.
void AddDriftingClouds(Ref<Node> parent, std::span<const DriftingCloud> clouds);

}  // namespace popcomb
