// The race's objects outside its own scene: the manager with its card colours, and the home screen's race button.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

// The manager stays for the run; a copy made by a later main menu goes at once.
void BRRaceManagerTemplate(Ref<Node> root);
void BRRaceIndicatorTemplate(Ref<Node> root);

}  // namespace popcomb
