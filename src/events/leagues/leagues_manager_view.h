// The leagues' panels: level-up, rank-up and the league ladder, for each scene that grants experience.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

enum class LeaguesScene { MainMenu, Game, TowerMinigame };

// A panel-layer screen that carries the scene's leagues manager; in "Game" and "Tower Minigame" it holds the
// points for the next main menu and shows no notification.
Ombrelix::ScreenTemplate LeaguesManagerTemplate(LeaguesScene scene);

}  // namespace popcomb
