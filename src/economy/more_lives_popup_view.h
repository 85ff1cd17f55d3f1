// The lives popup's look: the kit's popup with a row of five hearts, the countdown, and the coin and video refills.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

// For a Popup layer, with CloseWithEscape and CloseWithBgClick on.
Ombrelix::ScreenTemplate MoreLivesNavBarScreenTemplate();

}  // namespace popcomb
