// The remove-ads button of a level, where the banner's buy button goes: by the right edge, above the booster bar.
#pragma once

#include "economy/remove_banner_manager.h"
#include "engine/scene/node.h"

namespace popcomb {

// Under `canvas`, within its safe area.
Ref<RemoveBannerManager> BuildRemoveBannerButton(Ref<Node> canvas);

}  // namespace popcomb
