// The looks of the weekly quests: the popup, the home tab's tile and the in-level notices.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate QuestsPopupTemplate();
// The home tab's quests tile, under `parent`.
Ref<Node> BuildQuestsIndicator(Ref<Node> parent);
// A notices manager for the scene, over `layer`, with its notice template and, when `hasReminder`, the reminder.
Ref<Node> BuildQuestsNotifications(Ref<Node> layer, bool hasReminder);

}  // namespace popcomb
