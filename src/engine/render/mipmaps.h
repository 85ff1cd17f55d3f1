// The smaller levels of a picture, made on the processor: the software renderer makes them several times
// slower, on every one of its threads. The baker makes the atlas pages' levels; the glyph atlas makes its own.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace popcomb::detail {

// Straight alpha to premultiplied, which is how the GPU keeps every texture: filtering and mipmaps blend
// neighbours, which would bleed the colour of clear pixels into the edges. `from` and `into` may be the same.
void Premultiply(const uint8_t* from, uint8_t* into, size_t pixels);
// The next level's size: each side halved, rounded down, and never below 1.
Vec2i HalfSize(Vec2i size);
// The next level of RGBA8 pixels (premultiplied, rows from the top): each pixel the mean of the 2x2 block above
// it, rounded to the nearest. Where a side is odd the last row or column is left out; a side of 1 stays 1.
std::vector<uint8_t> HalveRgba(std::span<const uint8_t> rgba, Vec2i size);

}  // namespace popcomb::detail
