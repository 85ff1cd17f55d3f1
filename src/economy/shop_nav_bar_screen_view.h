// The shop's look: the coin video, the "any purchase removes ads" panel, the packs in display order with the
// more- and less-offers buttons, and the overlay parts (fade, close button, own coin label) shown over a level.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate ShopNavBarScreenTemplate();
Ombrelix::ScreenTemplate NoCoinsPopupTemplate();

}  // namespace popcomb
