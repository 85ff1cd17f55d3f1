// The looks of the away bonus: the level's welcome-back popup, and the run's time manager.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate RestingBonusPopupTemplate();
// The time manager, which stays for the whole run.
Ref<Node> BuildTimeManager();

}  // namespace popcomb
