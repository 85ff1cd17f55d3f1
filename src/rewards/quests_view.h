// The looks of the weekly quests: the popup, the home tab's tile and the in-level notices.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate QuestsPopupTemplate();
// The home tab's quests tile, under `parent`.
Ref<Node> BuildQuestsIndicator(Ref<Node> parent);
// The scene's quest notices manager, with the notices over everything. With a parent it lives there and shows the
// reminder line at that page's foot.
Ref<Node> BuildQuestsNotifications(Ref<Node> reminderParent = {});

}  // namespace popcomb
