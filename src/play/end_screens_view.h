// The level's end screens as its frame lists them: the two offers, the two fail popups, the mechanic tutorial and
// the level-complete screen. None may be closed by the back key or a touch beside it, which would strand the
// level; the level-complete screen is made on its first opening.
//
//   Ombrelix::LayerInfo& popups = settings.layers.Add({"Popups", Ombrelix::LayerType::Popup});
//   AddEndScreens(popups);
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate MoreMovesPopupTemplate();
Ombrelix::ScreenTemplate OpenLockForFreePopupTemplate();
Ombrelix::ScreenTemplate LevelFailPopUpTemplate();
Ombrelix::ScreenTemplate LevelFailPopUpEnergyTemplate();
Ombrelix::ScreenTemplate MechanicTutorialPopupTemplate();
Ombrelix::ScreenTemplate LevelPassTemplate();

// Adds the six screens with their flags to a Popup layer.
void AddEndScreens(Ombrelix::LayerInfo& popups);

}  // namespace popcomb
