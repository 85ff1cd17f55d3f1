// The pool duel's two scenes: the match, and the three-board tutorial that comes before a player's first match.
#pragma once

#include <string_view>

#include "framework/ui/ui_settings.h"

namespace popcomb {

inline constexpr std::string_view kPoolMatchSceneName = "Vozoz Azur Game Scene";
inline constexpr std::string_view kPoolTutorialSceneName = "Vozoz Azur Tutorial Scene";

// The match's screens: the end screen and the give-up popup, with the effects overlay over them.
Ombrelix::UISettings PoolUISettings();

void BuildPoolMatchScene();
void BuildPoolTutorialScene();

}  // namespace popcomb
