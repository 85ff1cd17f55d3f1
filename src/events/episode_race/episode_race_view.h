// The episode race's look: its panels over a dimmed backdrop, and the minimap for the home screen's right column.
#pragma once

#include "engine/scene/node.h"
#include "framework/ui/ui_settings.h"

namespace popcomb {

// For a Panel layer of the main menu above the tabs.
Ombrelix::ScreenTemplate EpisodeRaceTemplate();

}  // namespace popcomb
