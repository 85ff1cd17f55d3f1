// The events tab's look: the tiles of the timed features under a title plate, and the coming-soon label.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate EventsNavBarScreenTemplate();

}  // namespace popcomb
