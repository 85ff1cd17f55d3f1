// The remove-ads popup's look: what the remove-ads pack gives, its price and the buy button.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate RemoveAdsPopupTemplate();

}  // namespace popcomb
