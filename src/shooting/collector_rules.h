// The plain rules of the catchers under the grid: how the sliding cup and the multiplier blocks move, where a
// block drops its copies and whether a used block stays for another shot.
#pragma once

#include "engine/core/math.h"

namespace popcomb {

// Where a slider stands after one physics step, and the direction it takes from there: it turns left at or
// beyond +maxX and right at or below -maxX.
struct SlideStep {
  float x = 0;
  float direction = 1;
};
SlideStep SlideOneStep(float x, float direction, float stepSeconds, float speed, float maxX);

// The turning point of a slider of `width` between walls at +-rightWallX.
float SlideLimit(float rightWallX, float width);

// The x offsets about a block within which its copies appear: a body radius inside each of its edges.
Vec2 MultiplierCopyBounds(float blockWidth, float gridBubbleColliderRadius);

// The x of copy `index` (from 0) of a body multiplied by a block at blockX: even copies fall left of it, odd ones
// right, `spread` away, kept within the bounds.
float MultiplierCopyX(float blockX, int index, float spread, Vec2 bounds);

// A used block stays while the draw p (0 to 1) is at most factor / value, unless it pauses or blocks are shown
// more than one at a time.
bool IsUsedMultiplierKept(float draw, float probabilityFactor, int value, bool isPauseOnTrigger, int blocksAtATime);

}  // namespace popcomb
