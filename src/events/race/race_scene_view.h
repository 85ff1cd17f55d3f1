// The race scene as it is built: the sea with its mountains, the start and final islands, the island templates
// along the path, the cards, the effects, the camera with its light, and the scene manager that ties them up.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

class BRRaceSceneManager;

// The world of the race under `root`, with the scene manager on it.
Ref<BRRaceSceneManager> BuildRaceWorld(Ref<Node> root);

// The island templates and the card, also for sheets that show them on their own.
void RaceNormalIslandTemplate(Ref<Node> root);
void RaceEscapeIslandTemplate(Ref<Node> root);
void RaceCardTemplate(Ref<Node> root);

}  // namespace popcomb
