// Shaping once, then breaking lines and placing them at a size, as often as shrinking to fit needs.
#include <algorithm>
#include <cmath>

#include "engine/text/font_set.h"
#include "engine/text/line_breaks.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"

namespace popcomb {
namespace {

using detail::ShapedGlyph;
using detail::TextChar;

// Sizes that differ by less than this are the same to the eye, which ends the search for the fitting one.
constexpr float kSizePrecision = 0.25F;
// Rounding in the sums of advances must not make a text that fits look as if it did not.
constexpr float kFitSlack = 0.01F;

// Letters that share a picture (a ligature, a letter with its marks) and are never split.
struct Cluster {
  int firstGlyph = 0;
  int glyphEnd = 0;
  int firstChar = 0;  // In the paragraph.
  int charEnd = 0;
  float advance = 0;  // In ems.
  bool isSpace = false;
  bool mayBreakAfter = false;
};

// The text between two '\n', shaped.
struct Paragraph {
  int firstChar = 0;  // In the whole text.
  int startByte = 0;
  std::vector<ShapedGlyph> glyphs;
  std::vector<int> glyphFonts;
  std::vector<Cluster> clusters;
};

// Glyphs and metrics are kept in ems and without line breaks, so one shaping serves every size
// that is tried.
struct Shaped {
  std::vector<TextChar> chars;
  std::vector<Paragraph> paragraphs;
  detail::FontMetrics metrics;
};

// Besides combining accents this takes in the zero width joiner, variation selectors and the
// combining kana voicing marks, which also attach to the character before them.
bool IsMark(char32_t code) {
  return (code >= 0x0300 && code <= 0x036F) || (code >= 0x1AB0 && code <= 0x1AFF) ||
         (code >= 0x20D0 && code <= 0x20FF) || (code >= 0xFE20 && code <= 0xFE2F) || code == 0x200D ||
         (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0x3099 && code <= 0x309A);
}

// `charEnd` is one past the paragraph's last character in the whole text, while the indices made
// here count from `paragraph.firstChar`. An empty paragraph gets no clusters, which BreakLines
// turns into a blank line.
void ShapeParagraph(const std::vector<TextChar>& chars, Paragraph& paragraph, int charEnd, bool usedFonts[]) {
  const int count = charEnd - paragraph.firstChar;
  if (count <= 0) return;
  std::vector<char32_t> codes(count);
  std::vector<int> fonts(count);
  for (int i = 0; i < count; ++i) {
    codes[i] = chars[paragraph.firstChar + i].code;
    // A mark goes with the letter it sits on.
    fonts[i] = (i > 0 && IsMark(codes[i])) ? fonts[i - 1] : detail::FontFor(codes[i]);
  }
  for (int start = 0; start < count;) {
    int end = start + 1;
    while (end < count && fonts[end] == fonts[start]) ++end;
    usedFonts[fonts[start]] = true;
    std::vector<ShapedGlyph> run = detail::Shape(fonts[start], codes, start, end);
    for (ShapedGlyph& glyph : run) {
      paragraph.glyphs.push_back(glyph);
      paragraph.glyphFonts.push_back(fonts[start]);
    }
    start = end;
  }

  const int glyphCount = Count(paragraph.glyphs);
  // Neighbouring glyphs with the same `cluster` number form one unit, and the next number ends its
  // characters: if glyphs carry 3 and then 5, characters 3 and 4 are one cluster. This counts on
  // the numbers rising through the paragraph.
  for (int g = 0; g < glyphCount;) {
    Cluster cluster;
    cluster.firstGlyph = g;
    cluster.firstChar = paragraph.glyphs[g].cluster;
    while (g < glyphCount && paragraph.glyphs[g].cluster == cluster.firstChar) {
      cluster.advance += paragraph.glyphs[g].advance;
      ++g;
    }
    cluster.glyphEnd = g;
    cluster.charEnd = g < glyphCount ? paragraph.glyphs[g].cluster : count;
    cluster.isSpace = true;
    for (int c = cluster.firstChar; c < cluster.charEnd; ++c) {
      if (!detail::IsBreakingSpace(codes[c])) cluster.isSpace = false;
    }
    if (cluster.charEnd < count) {
      cluster.mayBreakAfter = detail::MayBreakBetween(codes[cluster.charEnd - 1], codes[cluster.charEnd]);
    }
    paragraph.clusters.push_back(cluster);
  }
}

Shaped ShapeText(std::string_view text, const TextStyle& style) {
  detail::EnsureFonts();
  Shaped shaped;
  std::vector<TextChar> read = detail::ReadText(text, style.color, style.isRich);
  // Control characters have no picture: a tab is a space, a carriage return before '\n' goes.
  shaped.chars.reserve(read.size());
  // '\n' must survive here, since it separates the paragraphs below. Each character carries its
  // own byte range, so dropping others leaves its offsets right.
  for (TextChar& c : read) {
    if (c.code == U'\t') c.code = U' ';
    if (c.code < 0x20 && c.code != U'\n') continue;
    shaped.chars.push_back(c);
  }

  bool usedFonts[detail::kFontCount] = {};
  if (shaped.chars.empty()) return shaped;
  Paragraph paragraph;
  const int count = Count(shaped.chars);
  // Runs one step past the last character, so that the end of the text closes a paragraph as '\n'
  // does. An "a" followed by '\n' thus gives two paragraphs, the second empty.
  for (int i = 0; i <= count; ++i) {
    if (i < count && shaped.chars[i].code != U'\n') continue;
    ShapeParagraph(shaped.chars, paragraph, i, usedFonts);
    shaped.paragraphs.push_back(std::move(paragraph));
    paragraph = {};
    if (i < count) {
      paragraph.firstChar = i + 1;
      // A blank line has no character to take its position from, so it uses the byte after the
      // '\n'.
      paragraph.startByte = shaped.chars[i].byteEnd;
    }
  }
  // Blank lines alone use no font, yet they need a height, which the main one gives.
  if (!usedFonts[detail::kFallbackFont]) usedFonts[detail::kMainFont] = true;
  // Lines are as tall as the tallest font in the text needs, so that no two lines of it overlap.
  for (int font = 0; font < detail::kFontCount; ++font) {
    if (!usedFonts[font]) continue;
    const detail::FontMetrics metrics = detail::Metrics(font);
    shaped.metrics.ascender = std::max(shaped.metrics.ascender, metrics.ascender);
    shaped.metrics.descender = std::max(shaped.metrics.descender, metrics.descender);
    shaped.metrics.lineGap = std::max(shaped.metrics.lineGap, metrics.lineGap);
  }
  return shaped;
}

// A line as a run of clusters of one paragraph.
struct LineSpan {
  int paragraph = 0;
  int firstCluster = 0;
  int clusterEnd = 0;
};

// Greedy breaking within `limit` ems. Returns false when some word is wider than that, broken or not.
bool BreakLines(const Shaped& shaped, float limit, bool mayBreakWords, std::vector<LineSpan>& lines) {
  lines.clear();
  bool isWithin = true;
  for (int p = 0; p < Count(shaped.paragraphs); ++p) {
    const std::vector<Cluster>& clusters = shaped.paragraphs[p].clusters;
    const int count = Count(clusters);
    if (count == 0) {
      lines.push_back({p, 0, 0});
      continue;
    }
    // With a limit of 5 and advances of 1, "aaa bbb" overflows at its second b, where the pen is
    // at 5. The last break lies after the space, so the line ends there and the next starts at the
    // first b.
    for (int start = 0; start < count;) {
      float pen = 0;
      int lastBreak = -1;
      int end = count;
      for (int k = start; k < count; ++k) {
        const Cluster& cluster = clusters[k];
        // Spaces do not cause a break themselves; they hang past the limit, and the next visible
        // cluster ends the line.
        if (!cluster.isSpace && pen + cluster.advance > limit) {
          if (k > start && lastBreak >= start) {
            end = lastBreak + 1;
            break;
          }
          // No earlier break helps here, so the cluster either moves to a new line or lets the
          // word run over. The first cluster of a line stays even if it is too wide by itself,
          // since an empty line would never move `start` on.
          isWithin = false;
          if (k > start && mayBreakWords) {
            end = k;
            break;
          }
        }
        pen += cluster.advance;
        if (cluster.mayBreakAfter) lastBreak = k;
      }
      lines.push_back({p, start, end});
      start = end;
    }
  }
  return isWithin;
}

struct Extent {
  float min = 0;
  float max = 0;
};

struct PlacedLine {
  LineSpan span;
  float width = 0;  // Of the pen up to its last letter, in box units.
  Extent x;         // What it covers around its pen start, outline included.
  Extent y;         // Around its baseline.
};

// The text set at one size, measured from the first baseline and not yet placed in a box, so that
// sizes can be compared before Place turns one into a layout.
struct Setting {
  float size = 0;
  bool isWithin = true;
  std::vector<PlacedLine> lines;
  Vec2 used;
  float top = 0;  // Of the block, above the first baseline.
};

// From one baseline to the next. The outlines of two lines take room too, or they would touch.
float LinePitch(const Shaped& shaped, const TextStyle& style, float size) {
  const detail::FontMetrics& metrics = shaped.metrics;
  return ((metrics.ascender + metrics.descender + metrics.lineGap) * size + 2 * std::max(style.outlineWidth, 0.0F)) *
         style.lineSpacing;
}

Setting Set(const Shaped& shaped, const TextStyle& style, float size, float boxWidth, bool mayBreakWords) {
  Setting setting;
  setting.size = size;
  const float outline = std::max(style.outlineWidth, 0.0F);
  // The outline keeps its width at every size, so it comes off the box first: 300 wide with an
  // outline of 4 leaves 292, about 6.08 ems at size 48 and 12.17 at size 24.
  const float limit = style.isWrapped ? (boxWidth - 2 * outline) / size : kUnbounded;
  std::vector<LineSpan> spans;
  setting.isWithin = BreakLines(shaped, limit, mayBreakWords, spans);

  const float pitch = LinePitch(shaped, style, size);
  float top = -kUnbounded;
  float bottom = kUnbounded;
  for (int i = 0; i < Count(spans); ++i) {
    const LineSpan& span = spans[i];
    const Paragraph& paragraph = shaped.paragraphs[span.paragraph];
    PlacedLine line;
    line.span = span;
    float pen = 0;
    // Starting from zero and the fonts' metrics, ink can only widen the line's extent: a blank
    // line keeps its full height, and letters that reach left of the pen or above the ascender
    // still count.
    float minX = 0;
    float maxX = 0;
    float inkTop = shaped.metrics.ascender;
    float inkBottom = -shaped.metrics.descender;
    for (int k = span.firstCluster; k < span.clusterEnd; ++k) {
      const Cluster& cluster = paragraph.clusters[k];
      float glyphPen = pen;
      for (int g = cluster.firstGlyph; g < cluster.glyphEnd; ++g) {
        const ShapedGlyph& glyph = paragraph.glyphs[g];
        if (!glyph.ink.IsEmpty()) {
          minX = std::min(minX, glyphPen + glyph.offset.x + glyph.ink.min.x);
          maxX = std::max(maxX, glyphPen + glyph.offset.x + glyph.ink.max.x);
          inkTop = std::max(inkTop, glyph.offset.y + glyph.ink.max.y);
          inkBottom = std::min(inkBottom, glyph.offset.y + glyph.ink.min.y);
        }
        glyphPen += glyph.advance;
      }
      pen += cluster.advance;
      // Trailing spaces move the pen but not the width, so alignment ignores them. Spaces between
      // letters are counted once a later letter is reached.
      if (!cluster.isSpace) line.width = pen;
    }
    maxX = std::max(maxX, line.width);
    line.width *= size;
    line.x = {minX * size - outline, maxX * size + outline};
    line.y = {inkBottom * size - outline, inkTop * size + outline};
    const float baseline = -static_cast<float>(i) * pitch;
    top = std::max(top, baseline + line.y.max);
    bottom = std::min(bottom, baseline + line.y.min);
    setting.used.x = std::max(setting.used.x, line.x.max - line.x.min);
    setting.lines.push_back(line);
  }
  setting.top = top;
  setting.used.y = spans.empty() ? 0 : top - bottom;
  return setting;
}

// Words that were broken may leave lines that fit, so `isWithin` must be asked as well.
bool Fits(const Setting& setting, Vec2 box) {
  return setting.isWithin && setting.used.x <= box.x + kFitSlack && setting.used.y <= box.y + kFitSlack;
}

TextLayout Place(const Shaped& shaped, const Setting& setting, const TextStyle& style, Vec2 box) {
  TextLayout layout;
  layout.box = box;
  layout.style = style;
  layout.size = setting.size;
  layout.isFitting = Fits(setting, box);
  if (setting.lines.empty()) return layout;

  const float pitch = LinePitch(shaped, style, setting.size);
  // This puts the block's top on the box's top edge; the other alignments move it down by half or
  // all of the spare height. With a box of 100, a block of 40 and a top of 30, the middle gives 70
  // - 30 = 40. A block taller than the box has negative spare height, so in the middle it sticks
  // out evenly and at the bottom it sticks out upwards.
  float firstBaseline = box.y - setting.top;
  if (style.verticalAlign == TextVerticalAlign::Middle) firstBaseline -= (box.y - setting.used.y) / 2;
  if (style.verticalAlign == TextVerticalAlign::Bottom) firstBaseline -= box.y - setting.used.y;

  bool hasBounds = false;
  for (int i = 0; i < Count(setting.lines); ++i) {
    const PlacedLine& placed = setting.lines[i];
    const Paragraph& paragraph = shaped.paragraphs[placed.span.paragraph];
    const float baseline = firstBaseline - static_cast<float>(i) * pitch;
    // Aligns what the line covers, not its pen: covering from -4 to 104 in a box of 200, the pen
    // starts at 4, 50 or 96 for left, centre and right.
    float left = -placed.x.min;
    if (style.align == TextAlign::Center) left = (box.x - placed.x.max - placed.x.min) / 2;
    if (style.align == TextAlign::Right) left = box.x - placed.x.max;

    TextLine line;
    line.firstGlyph = Count(layout.glyphs);
    line.left = left;
    line.width = placed.width;
    line.baseline = baseline;
    line.firstByte = paragraph.startByte;
    int lastShown = -1;
    float pen = 0;
    for (int k = placed.span.firstCluster; k < placed.span.clusterEnd; ++k) {
      const Cluster& cluster = paragraph.clusters[k];
      // A cluster's glyphs share the colour and byte of its first character, so a ligature across
      // a colour tag has one colour.
      const TextChar& first = shaped.chars[paragraph.firstChar + cluster.firstChar];
      if (k == placed.span.firstCluster) line.firstByte = first.byte;
      if (!cluster.isSpace) lastShown = k;
      for (int g = cluster.firstGlyph; g < cluster.glyphEnd; ++g) {
        const ShapedGlyph& shapedGlyph = paragraph.glyphs[g];
        PlacedGlyph glyph;
        glyph.font = paragraph.glyphFonts[g];
        glyph.glyph = shapedGlyph.glyph;
        glyph.origin = {left + (pen + shapedGlyph.offset.x) * setting.size,
                        baseline + shapedGlyph.offset.y * setting.size};
        glyph.ink = shapedGlyph.ink.IsEmpty() ? Rect{glyph.origin, glyph.origin}
                                              : Rect{glyph.origin + shapedGlyph.ink.min * setting.size,
                                                     glyph.origin + shapedGlyph.ink.max * setting.size};
        glyph.color = first.color;
        glyph.byte = first.byte;
        layout.glyphs.push_back(glyph);
        pen += shapedGlyph.advance;
      }
    }
    line.glyphCount = Count(layout.glyphs) - line.firstGlyph;
    // Stops at the last visible cluster, so hanging spaces have glyphs but add no bytes. A line of
    // spaces alone keeps a count of zero.
    if (lastShown >= 0) {
      const Cluster& last = paragraph.clusters[lastShown];
      line.byteCount = shaped.chars[paragraph.firstChar + last.charEnd - 1].byteEnd - line.firstByte;
    }
    layout.lines.push_back(line);

    const Rect covered{{left + placed.x.min, baseline + placed.y.min}, {left + placed.x.max, baseline + placed.y.max}};
    layout.bounds =
        hasBounds ? Rect{glm::min(layout.bounds.min, covered.min), glm::max(layout.bounds.max, covered.max)} : covered;
    hasBounds = true;
  }
  return layout;
}

// NaN, infinite, zero and negative sizes fail here, before Set divides by the size.
bool IsUsable(const TextStyle& style) { return std::isfinite(style.size) && style.size > 0; }

}  // namespace

TextLayout LayoutText(std::string_view text, const TextStyle& style, Vec2 box) {
  if (!IsUsable(style)) {
    TextLayout empty;
    empty.box = box;
    empty.style = style;
    return empty;
  }
  const Shaped shaped = ShapeText(text, style);
  if (!style.isShrunkToFit) return Place(shaped, Set(shaped, style, style.size, box.x, true), style, box);

  // Words stay whole while shrinking, or a long one would be split at full size instead of making
  // the text smaller.
  Setting best = Set(shaped, style, style.size, box.x, false);
  if (!Fits(best, box)) {
    float low = std::isfinite(style.minSize) ? std::clamp(style.minSize, kSizePrecision, style.size) : style.size;
    Setting lowest = Set(shaped, style, low, box.x, false);
    if (!Fits(lowest, box)) {
      // Too much for the box even at the smallest size: words break rather than run out of it.
      best = Set(shaped, style, low, box.x, true);
    } else {
      // A size that fits stays the answer; the search only narrows towards the largest one.
      best = std::move(lowest);
      float high = style.size;
      // Here `low` fits, `high` does not and `best` belongs to `low`. Each step halves the gap:
      // from 18 to 48 it takes seven steps to bring 30 down to about 0.23. The size kept lies at
      // most 0.25 below one that failed.
      while (high - low > kSizePrecision) {
        const float middle = (low + high) / 2;
        Setting tried = Set(shaped, style, middle, box.x, false);
        if (Fits(tried, box)) {
          low = middle;
          best = std::move(tried);
        } else {
          high = middle;
        }
      }
    }
  }
  return Place(shaped, best, style, box);
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
  if (!IsUsable(style)) return {};
  TextStyle measured = style;
  measured.isShrunkToFit = false;
  const Shaped shaped = ShapeText(text, measured);
  // Place would do sums with the box, so measuring ends before it and an infinite width is
  // allowed; then only '\n' ends a line. The result includes the outline on both sides.
  return Set(shaped, measured, style.size, width, true).used;
}

const TextLayout& TextLayoutCache::Get(std::string_view text, const TextStyle& style, Vec2 box) {
  // Style and box are compared with those LayoutText stored in the layout, so it must store them
  // on every path. `_isValid` keeps a fresh or cleared cache from matching an empty text with
  // default style and box.
  if (_isValid && _fontGeneration == detail::FontGeneration() && text == _text && style == _layout.style &&
      box == _layout.box) {
    return _layout;
  }
  _layout = LayoutText(text, style, box);
  _text = text;
  _fontGeneration = detail::FontGeneration();
  _isValid = true;
  return _layout;
}

void TextLayoutCache::Clear() {
  _isValid = false;
  _layout = {};
}

}  // namespace popcomb
