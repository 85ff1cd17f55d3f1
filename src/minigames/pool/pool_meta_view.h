// The pool duel's meta as built: the run's manager, the home tab's button, the lobby, the ticket shop with its
// pack row, the match-end screen and the give-up popup.
//
// The match scenes' frame lists, from the bottom: a Popup layer with the match-end screen and the give-up popup
// (neither closes by the back key or a touch beside it), then a Panel layer with the effects overlay, opened at
// the scene's start so that a video that is not ready can say so. AddPoolMatchScreens adds them in that order.
#pragma once

#include "engine/scene/node.h"
#include "framework/ui/ui_settings.h"

namespace popcomb {

void PvPMetaManagerTemplate(Ref<Node> root);
// The home tab's button, built under `parent`.
Ref<Node> BuildPvPMetaIndicator(Ref<Node> parent);
void PvPTicketsPackRowTemplate(Ref<Node> root);

Ombrelix::ScreenTemplate PvPScreenManagerTemplate();
Ombrelix::ScreenTemplate PvPTicketRewardsScreenTemplate();
Ombrelix::ScreenTemplate PvPMatchEndScreenTemplate();
Ombrelix::ScreenTemplate PvPGiveUpPopUpTemplate();

// The main menu's duel screens: the lobby, above it the ticket shop, and the match-end screen for the lobby's
// debug buttons. Added to the popup layer given, in that order.
void AddPoolLobbyScreens(Ombrelix::LayerInfo& popups);
// The match scenes' screens and the effects overlay above them.
void AddPoolMatchScreens(Ombrelix::UISettings& settings);

}  // namespace popcomb
