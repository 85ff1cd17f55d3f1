// The team tab's look.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate TeamNavBarScreenTemplate();

}  // namespace popcomb
