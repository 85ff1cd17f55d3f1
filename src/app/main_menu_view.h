// The main menu's screens as its frame holds them, bottom up: the tab pages, the panels with the nav bar, and the
// popups.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

// The art-style switch picks one of two; until the new art has screens of its own both hold the same.
Ombrelix::UISettings MainMenuUISettings();
Ombrelix::UISettings MainMenuNewArtUISettings();

}  // namespace popcomb
