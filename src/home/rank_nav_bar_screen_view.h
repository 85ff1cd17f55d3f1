// The rank tab's look: a podium under a title plate, where the world leaderboard will stand.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate RankNavBarScreenTemplate();

}  // namespace popcomb
