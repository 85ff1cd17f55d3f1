// The calendar popups of the main menu and the daily features' home tiles.
#pragma once

#include "engine/scene/node.h"
#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate DailyChallengePopupTemplate();
Ombrelix::ScreenTemplate DailyGiftPopupTemplate();
Ombrelix::ScreenTemplate DailyGiftRewardPopupTemplate();
Ombrelix::ScreenTemplate SpecialLevelPopupTemplate();

// The level scene's reward popups of a won challenge or special level, and what opens them.
Ombrelix::ScreenTemplate DailyChallengeRewardPopupTemplate();
Ombrelix::ScreenTemplate SpecialLevelRewardPopupTemplate();
void DailyLevelRewardsOpenerTemplate(Ref<Node> root);

// The three tiles, one under another in the home tab's column.
void BuildCalendarIndicators(Ref<Node> column);

}  // namespace popcomb
