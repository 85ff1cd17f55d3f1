// The overlay templates that the level puts on special grid bubbles, with their art and effects.
//
//   game->batOverlay = BatOverlayTemplate();
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

// The overlays the level puts on special bubbles, with their art and effects.
Template FairiesOverlayTemplate();
Template BirdsOverlayTemplate();
Template SpiderWebOverlayTemplate();
Template BatOverlayTemplate();
Template CloudOverlayTemplate();

}  // namespace popcomb
