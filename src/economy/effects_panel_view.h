// The effects overlay's look: the element templates (coin, star, gem, heart, bubble), the three text styles, the
// toast and notice strips and their anchors, all hidden until a copy is made.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

// For a Panel layer above the tabs and the top bar, in the main menu and in a level.
Ombrelix::ScreenTemplate EffectsPanelTemplate();

}  // namespace popcomb
