/*
 * Prepares RGBA8 pixels for mipmapping and shrinks them one level at a time. Premultiply has to
 * come first, since HalveRgba averages the channels as they stand, and HalveRgba sizes its result
 * with HalfSize, so a caller can use that to track each level's size.
 */
#include "engine/render/mipmaps.h"

#include <algorithm>

namespace popcomb::detail {

void Premultiply(const uint8_t* from, uint8_t* into, size_t pixels) {
  for (size_t i = 0; i < pixels * 4; i += 4) {
    // Alpha is read before the pixel is written, so working in place is possible.
    const unsigned alpha = from[i + 3];
    // Adding 127 rounds to the nearest: 100 at alpha 129 gives 13027 / 255 = 51, where plain
    // division gives 50.
    into[i] = static_cast<uint8_t>((from[i] * alpha + 127) / 255);
    into[i + 1] = static_cast<uint8_t>((from[i + 1] * alpha + 127) / 255);
    into[i + 2] = static_cast<uint8_t>((from[i + 2] * alpha + 127) / 255);
    into[i + 3] = static_cast<uint8_t>(alpha);
  }
}

Vec2i HalfSize(Vec2i size) { return glm::max(size / 2, Vec2i(1)); }

std::vector<uint8_t> HalveRgba(std::span<const uint8_t> rgba, Vec2i size) {
  const Vec2i half = HalfSize(size);
  std::vector<uint8_t> out(static_cast<size_t>(half.x) * half.y * 4);
  // Too few pixels for the size give a level of the right size, all zero.
  if (rgba.size() < static_cast<size_t>(size.x) * size.y * 4) return out;
  // Along a side of 1 the block is that one pixel twice.
  const size_t across = size.x > 1 ? 4 : 0;
  const size_t down = size.y > 1 ? static_cast<size_t>(size.x) * 4 : 0;
  for (int y = 0; y < half.y; ++y) {
    const uint8_t* row = rgba.data() + static_cast<size_t>(std::min(2 * y, size.y - 1)) * size.x * 4;
    uint8_t* into = out.data() + static_cast<size_t>(y) * half.x * 4;
    for (int x = 0; x < half.x; ++x) {
      const uint8_t* top = row + static_cast<size_t>(2 * x) * 4;
      for (size_t c = 0; c < 4; ++c) {
        const unsigned sum = top[c] + top[c + across] + top[c + down] + top[c + down + across];
        into[static_cast<size_t>(x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return out;
}

}  // namespace popcomb::detail
