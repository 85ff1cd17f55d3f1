// The home tab's look: the evening sky, the big play button with its level, the difficulty badges, the two columns
// for meta-feature buttons, the remove-ads button and the collected-bubbles counter.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

// The nav bar's page 2.
Ombrelix::ScreenTemplate HomeNavBarScreenTemplate();

}  // namespace popcomb
