// The looks of the win-streak reward: the level's streak meter, and the manager that counts the streak.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate WinStreakRewardPanelTemplate();
// The meter that only shows the streak, under the out-of-moves popup's `root`; the popup shows and hides it.
Ref<Node> BuildStreakOnlyMeter(Ref<Node> root);
// The level scene's streak manager.
Ref<Node> BuildWinStreakRewardManager();

}  // namespace popcomb
