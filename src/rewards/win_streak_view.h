// The looks of the win-streak reward: the level's streak meter, and the manager that counts the streak.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate WinStreakRewardPanelTemplate();
// The level scene's streak manager.
Ref<Node> BuildWinStreakRewardManager();

}  // namespace popcomb
