// The looks of the wheel of luck: the popup with its wheel, pointer, lights and reward panel, and the home tab's
// wheel button, which brings the day's spin manager with it.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate SpinningWheelPopupTemplate();
// The spin manager and the home tab's wheel button, under `parent`.
Ref<Node> BuildSpinningWheel(Ref<Node> parent);

}  // namespace popcomb
