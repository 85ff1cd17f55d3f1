// Glyph pictures in pages of a Texture, rasterised once per font, glyph, size in pixels and outline.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace popcomb {
class Texture;
}

namespace popcomb::detail::GlyphAtlas {

inline constexpr int kPageSize = 1024;
// Beyond this many pages the atlas starts again, on the next frame, with what is then drawn.
inline constexpr int kMostPages = 4;
// Larger text is drawn from pictures of this size, stretched.
inline constexpr int kLargestPixelSize = 256;

struct Entry {
  const Texture* page = nullptr;  // Null for a glyph without ink, such as a space.
  // In the page, from its top left, in texture coordinates, including a clear pixel on every side.
  Rect uv;
  // The picture's size with that border, and the offset of its top left from the pen, in pixels, y up.
  Vec2i size;
  Vec2i bearing;
};

const Entry& Find(int font, uint32_t glyph, int pixelSize, float outlinePixels);
// Rises whenever pictures move or go, so that text drawn from older entries looks them up again.
uint64_t Generation();
const std::vector<std::shared_ptr<Texture>>& Pages();
void Clear();

}  // namespace popcomb::detail::GlyphAtlas
