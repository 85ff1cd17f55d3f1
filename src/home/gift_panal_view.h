// The look of the saga gift box: the parcel with its glows, the four cards, the coin pictures, the burst and the
// buttons.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate GiftPanalTemplate();

}  // namespace popcomb
