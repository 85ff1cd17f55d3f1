// The level scene "Game": its installer with the level's screens, the field (grid and cannon), the level's flow,
// its display, the tutorials and the floor that gives stars.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

// The level's screens, bottom up: the panels over the field, and the popups.
Ombrelix::UISettings LevelUISettings();

void BuildGameScene();

}  // namespace popcomb
