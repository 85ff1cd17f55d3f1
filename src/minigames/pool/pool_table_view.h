// The pool duel's look: the ball, the boards and formations, the table's light and camera, and the match's
// interface, built for the match flow and for the tutorial.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace popcomb {

class GameManagerVozozAzur;

// A ball with its meshes, ring, aim line and effects; the flow marks whose it is.
void PoolBallTemplate(Ref<Node> root);
// The match's board lists and formations, in the order the flow reads them.
std::vector<Template> PoolBoardTemplates();
std::vector<Template> PoolSoccerBoardTemplates();
std::vector<Template> PoolFourBallsPremadeBoardTemplates();
std::vector<Template> PoolBallFormationTemplates();

// The whole table scene under `root`: camera pivot, light, interface and the flow itself. The tutorial builds
// its three boards in the scene; the match builds its first board at start.
Ref<GameManagerVozozAzur> BuildPoolTable(Ref<Node> root, bool isTutorial);

}  // namespace popcomb
