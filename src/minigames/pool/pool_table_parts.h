// The pieces the pool views share: the two sides' colours, the boards' kinds, and the small effect templates.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace popcomb {

Color PoolPlayerColor();
// The red that the tutorial names.
Color PoolOpponentColor();

enum class BoardVariant { Open, Poles, Diamond, Bumpers, MovingHole, Soccer, Tutorial };

struct BoardSpec {
  BoardVariant variant = BoardVariant::Open;
  // Balls the board brings itself, on the felt's x and z; none for a board that takes a formation.
  std::vector<Vec2> playerBalls;
  std::vector<Vec2> opponentBalls;
};

// A board under `root`: felt, frame, pockets with their handles and pull, the scoring space below, the
// formation anchors, confetti, and whatever the variant adds.
void BuildPoolBoard(Ref<Node> root, const BoardSpec& spec);

// Sparks where two balls knock hard; the pop where a ball drops; a floating word of the interface.
void PoolSparksTemplate(Ref<Node> root);
void PoolPotBurstTemplate(Ref<Node> root);
void PoolCheeringWordTemplate(Ref<Node> root);

}  // namespace popcomb
