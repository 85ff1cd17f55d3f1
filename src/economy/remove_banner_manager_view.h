// The remove-ads button under the banner strip of a level, built on the level's canvas.
#pragma once

#include "economy/remove_banner_manager.h"
#include "engine/scene/node.h"

namespace popcomb {

// Under `canvas`: the banner's place at the bottom of the safe area, with the button over it.
Ref<RemoveBannerManager> BuildRemoveBannerButton(Ref<Node> canvas);

}  // namespace popcomb
