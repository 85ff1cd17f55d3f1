// Labels of the interface and of the world. A string and a style become lines of placed glyphs (pure: no GL, so
// layout and hit tests run anywhere), which then draw into a DrawList from a glyph atlas rasterised at the size
// actually shown, so text is sharp at any window size.
//
//   TextStyle style;
//   style.size = 48;
//   style.outlineWidth = 4;
//   TextLayout layout = LayoutText("Level <color=#FFD700>12</color>", style, box.Size());
//   DrawText(list, layout, box, tint);
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace popcomb {

class Texture;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// Sizes and widths are in the units of the box: screen units for the interface, world units for world labels.
struct TextStyle {
  // The font's em.
  float size = 48;
  Color color = kWhite;
  // Drawn under the letters, reaching this far out of them; 0 draws none.
  Color outlineColor = kBlack;
  float outlineWidth = 0;
  // The outline drawn once more this far below, under everything, so that the letters stand off the surface as
  // the game's chunky labels do; 0 draws none. Keep it within the outline's width.
  float dropDepth = 0;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  // A multiple of the fonts' own distance between lines.
  float lineSpacing = 1;
  // Breaks lines at spaces and after Chinese and Japanese characters to stay within the box's width. Lines given
  // by '\n' break either way.
  bool isWrapped = true;
  // Takes the largest size from `minSize` up to `size` at which the whole text fits the box. A word is then never
  // broken, so a long one makes the text smaller instead.
  bool isShrunkToFit = false;
  float minSize = 18;
  // Reads <color=#RRGGBB>, <color=#RRGGBBAA> and <color=red> (also green, blue, yellow, orange, purple, white,
  // black, grey) up to </color>; they nest. Otherwise, and for any other tag, the text shows as written.
  bool isRich = true;

  bool operator==(const TextStyle&) const = default;
};

// One letter in the layout: box units, from the box's bottom left, y up.
struct PlacedGlyph {
  int font = 0;        // 0 the main font, 1 the fallback.
  uint32_t glyph = 0;  // The font's own number for it.
  Vec2 origin;         // Its pen position on the baseline.
  Rect ink;            // What its shape covers, without the text's outline.
  Color color;         // The style's or a colour tag's.
  int byte = 0;        // Where its characters start in the string.
};

struct TextLine {
  int firstGlyph = 0;
  int glyphCount = 0;
  // The bytes of the string from its first character to its last (tags between them included).
  int firstByte = 0;
  int byteCount = 0;
  // Its pen from the start to the end of its last letter, and its baseline.
  float left = 0;
  float width = 0;
  float baseline = 0;
};

struct TextLayout {
  Vec2 box;
  TextStyle style;
  // The size it was set in: the style's, or smaller when shrunk to fit.
  float size = 0;
  // What the text covers in the box, outline and the fonts' line heights included; zero without lines.
  Rect bounds;
  // Whether the text lies inside the box with every word whole. When shrinking to fit, only a text that cannot
  // fit even at its smallest size does not; its words then break where they must.
  bool isFitting = true;
  std::vector<TextLine> lines;
  std::vector<PlacedGlyph> glyphs;

  Vec2 UsedSize() const { return bounds.Size(); }
  int LineCount() const { return Count(lines); }

  // For DrawText: the glyphs' pictures as last drawn, kept while the size in pixels stays.
  struct Quad {
    const Texture* page = nullptr;
    Rect rect;  // Relative to the box's bottom left, in the units it was drawn in.
    Rect uv;    // As DrawList takes it: `min` at the picture's bottom left.
    Color color;
  };
  struct DrawnQuads {
    uint64_t atlasGeneration = 0;
    Vec2 drawnSize;
    float unitsPerPixel = 0;
    std::vector<Quad> outlines;
    std::vector<Quad> fills;
  };
  mutable DrawnQuads drawn;
};

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// Never throws for any string: broken UTF-8 shows as replacement characters.
TextLayout LayoutText(std::string_view text, const TextStyle& style, Vec2 box);

// The drop first when the style has one, then outlines, then letters, in the layout's colours times `tint` (whose alpha
// fades the whole text). `box` is where the layout's box lies in the list's units; when its size differs from the
// layout's box the text is stretched with it, as for a label that is being scaled. `unitsPerPixel` is one window pixel
// in those units; 0 takes the screen's (1 / Screen::PixelsPerUnit()). `effects` grey or flash the letters with their
// outlines, as for the labels of a control that cannot be used.
void DrawText(DrawList& list, const TextLayout& layout, Rect box, Color tint, float unitsPerPixel = 0,
              DrawEffects effects = {});
// The same with the box carried by a transform into the list's units (a world label on its node). Here
// `unitsPerPixel` is one window pixel in the box's own units, and glyphs are not snapped to pixels.
void DrawText(DrawList& list, const TextLayout& layout, const Mat4& transform, Rect box, Color tint,
              float unitsPerPixel, DrawEffects effects = {});

// The size the text takes at the style's size, not shrunk: on one line per '\n', or wrapped at `width` when the
// style wraps. For layouts that fit their content.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = kUnbounded);
inline float PreferredWidth(std::string_view text, const TextStyle& style) { return MeasureText(text, style).x; }
inline float PreferredHeight(std::string_view text, const TextStyle& style, float width) {
  return MeasureText(text, style, width).y;
}

// Keeps the last layout, so that a label that has not changed costs nothing.
class TextLayoutCache {
 public:
  const TextLayout& Get(std::string_view text, const TextStyle& style, Vec2 box);
  void Clear();

 private:
  std::string _text;
  uint64_t _fontGeneration = 0;
  bool _isValid = false;
  TextLayout _layout;
};

}  // namespace popcomb
