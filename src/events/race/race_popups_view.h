// The race's screens as templates: the overlay of the race scene, and its popups. The start popup also lives in
// the main menu, where the race's home button opens it.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate BRRaceScreenUIManagerTemplate();
Ombrelix::ScreenTemplate BRRaceStartPopupTemplate();
Ombrelix::ScreenTemplate BRRaceFindingPlayersPopupTemplate();
Ombrelix::ScreenTemplate BRRaceTutorialPopupTemplate();
Ombrelix::ScreenTemplate BRRaceEscapePopupTemplate();
Ombrelix::ScreenTemplate BRRaceWinScreenTemplate();

}  // namespace popcomb
