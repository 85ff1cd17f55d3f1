// The top bar's look: a coin pill with a plus, a heart pill with the count and the countdown, and the settings cog.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

// For a Panel layer above the tabs.
Ombrelix::ScreenTemplate InventoryPanelTemplate();

}  // namespace popcomb
