// Shows the node's children only inside its rectangle, and lets touches reach them only there. Scroll views and
// pagers put one on their viewport.
#pragma once

#include "engine/scene/component.h"

namespace popcomb {

class ClipRect final : public Component {};

}  // namespace popcomb
