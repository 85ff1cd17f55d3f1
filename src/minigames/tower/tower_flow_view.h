// The tower minigame's screens and head-up display: the tower frame's screens, the display over the towers with
// its moves, star counter and settings button, the tower's flow object, and the two popups of the minigame.
//
//   installer->_UISettings = TowerUISettings();
//   const Ref<TowerGameManager> flow = BuildTowerFlow(NewNode("TowerFlow"));
//   mainMenuPopups.Screens.Add({.Template = TowerStartGamePopupTemplate()});
#pragma once

#include "engine/scene/node.h"
#include "framework/ui/ui_settings.h"
#include "minigames/tower/tower_popups_view.h"

namespace popcomb {

class TowerGameManager;

// The tower frame: the in-game settings and language, the refill and shop screens, the shared offers, fail popups
// and level-complete screen, the minigame's reward popup, and the effects overlay over them.
Ombrelix::UISettings TowerUISettings();

// The display canvas with its `TowerInGameUIManager`, the tower's flow, the quest notices and the banner's
// remove-ads button, under `parent`. Build it beside the grid, loader and cannon: the flow prepares them when it
// starts.
Ref<TowerGameManager> BuildTowerFlow(Ref<Node> parent);

Ombrelix::ScreenTemplate TowerMinigameRewardPopupTemplate();

}  // namespace popcomb
