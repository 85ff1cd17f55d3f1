// The diorama's overlay, built into the home tab's page behind its buttons: the city view, the city's plate with
// name, progress and gift, the stars counter, the build view's build button, the gallery's arrows and exit, the
// city-complete and next-city banners, and the layer the flying stars cross.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

void DioramaOverlay(Ref<Node> page);

}  // namespace popcomb
