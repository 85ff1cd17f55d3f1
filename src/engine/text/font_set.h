// The open fonts, for the layout and the glyph atlas: coverage, shaping, metrics and rasterising.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace popcomb::detail {

inline constexpr int kMainFont = 0;
inline constexpr int kFallbackFont = 1;
inline constexpr int kFontCount = 2;

// Distances in ems of the font's size.
struct FontMetrics {
  float ascender = 0;
  float descender = 0;  // Below the baseline, positive.
  float lineGap = 0;
};

struct ShapedGlyph {
  uint32_t glyph = 0;
  // The first character of its cluster, as an index into the shaped text.
  int cluster = 0;
  float advance = 0;
  Vec2 offset;
  Rect ink;  // Around its pen position.
};

struct GlyphBitmap {
  Vec2i size;
  // From the pen position to the bitmap's top left, in pixels, y up.
  Vec2i bearing;
  std::vector<uint8_t> coverage;  // Rows from the top.
};

// Starts the default fonts if nothing has started them.
void EnsureFonts();
// Rises each time fonts are started, so that layouts made with other fonts are made again.
uint64_t FontGeneration();

// The font that draws the character: the main one when it has it, else the fallback, else the main one's
// missing-letter box.
int FontFor(char32_t code);
bool HasCharacter(int font, char32_t code);
FontMetrics Metrics(int font);
// Shapes text[start, end) of a paragraph, in ems.
std::vector<ShapedGlyph> Shape(int font, std::span<const char32_t> paragraph, int start, int end);
// Anti-aliased, with light hinting; a positive outline gives the letter grown by that many pixels.
GlyphBitmap Rasterise(int font, uint32_t glyph, int pixelSize, float outlinePixels);

}  // namespace popcomb::detail
