// The diorama's 3D side: its manager, the camera that draws into the home tab's city view with the three shots it
// glides between, the sun, and the cities, flying star and bursts it builds from.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

// The layer of everything the diorama's camera sees.
inline constexpr int kDioramaLayer = 10;

void DioramaSystemTemplate(Ref<Node> root);

}  // namespace popcomb
