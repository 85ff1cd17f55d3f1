/*
 * Plain arithmetic for slider moves, copy positions and block survival; no state is kept between
 * calls.
 */
#include "shooting/collector_rules.h"

#include <algorithm>

namespace popcomb {

SlideStep SlideOneStep(float x, float direction, float stepSeconds, float speed, float maxX) {
  SlideStep step{x + direction * stepSeconds * speed, direction};
  if (step.x >= maxX) {
    // Set by side, not flipped, so a slider still past the limit on the next step keeps heading
    // back.
    step.direction = -1;
  } else if (step.x <= -maxX) {
    step.direction = 1;
  }
  return step;
}

float SlideLimit(float rightWallX, float width) { return rightWallX - width / 2; }

Vec2 MultiplierCopyBounds(float blockWidth, float gridBubbleColliderRadius) {
  // A body radius and a little more inside each edge, so that no copy starts across the block's side.
  constexpr float kEdgeMargin = 0.125F;
  // A block 2 wide and a radius of 0.2 give 1 - 0.325, so offsets run from -0.675 to 0.675.
  const float half = blockWidth / 2 - (gridBubbleColliderRadius + kEdgeMargin);
  return {-half, half};
}

float MultiplierCopyX(float blockX, int index, float spread, Vec2 bounds) {
  const float x = index % 2 == 0 ? blockX - spread : blockX + spread;
  return std::clamp(x, blockX + bounds.x, blockX + bounds.y);
}

bool IsUsedMultiplierKept(float draw, float probabilityFactor, int value, bool isPauseOnTrigger, int blocksAtATime) {
  // Values of zero or less must leave before the division; with factor 1, a 5 stays for draws up
  // to 0.2.
  if (isPauseOnTrigger || blocksAtATime > 1 || value <= 0) return false;
  return draw <= probabilityFactor / static_cast<float>(value);
}

}  // namespace popcomb
