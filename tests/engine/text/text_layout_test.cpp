/*
 * Lays out real strings with LayoutText and checks the lines, glyphs, size and bounds it returns,
 * without drawing anything. Most tests change one part of a TextStyle and compare the result with
 * MeasureText, with the box, or with a second layout. Lines and glyphs point back into the source
 * text by byte offset, so the tests recover what is shown by reading the text they passed in.
 * Positions are relative to the box, with y growing upwards from its bottom edge.
 */
#include "engine/text/text.h"

#include <string>

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// Tolerance for positions and widths, which are sums of float advances. Sizes, line counts and
// glyph counts are compared exactly.
constexpr float kSlack = 0.02F;

TextStyle Style(float size = 48) {
  TextStyle style;
  style.size = size;
  return style;
}

// The offsets of a line count bytes, not characters, so the text must be the same one that was
// laid out. A line broken inside a UTF-8 character would show up here as a damaged string.
std::string Shown(std::string_view text, const TextLine& line) {
  return std::string(text.substr(line.firstByte, line.byteCount));
}

TEST(TextLayoutTest, WrapsAtSpacesAndNewlines) {
  struct Case {
    std::string_view text;
    bool isWrapped;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Collect all the stars", true, {"Collect all", "the stars"}},
      {"Collect all\nthe stars", true, {"Collect all", "the stars"}},
      {"Collect all the stars", false, {"Collect all the stars"}},
      {"Collect\n\nstars", false, {"Collect", "", "stars"}},
      // Spaces at a break hang at the end of the line and are not counted.
      {"Collect     all", true, {"Collect", "all"}},
  };
  // The 4 units leave room for rounding but not for another word. They are also narrower than the
  // four extra spaces in the last case, so "all" must move down there.
  const float width = MeasureText("Collect all", Style()).x + 4;
  for (const Case& c : cases) {
    TextStyle style = Style();
    style.isWrapped = c.isWrapped;
    const TextLayout layout = LayoutText(c.text, style, {width, 1000});
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) lines.push_back(Shown(c.text, line));
    EXPECT_EQ(lines, c.lines) << c.text;
    // Only wrapping bounds a line. The unwrapped sentence stays one line that is wider than the
    // box, so it is left out of this check.
    for (const TextLine& line : layout.lines) {
      if (c.isWrapped) {
        EXPECT_LE(line.width, width + kSlack) << c.text;
      }
    }
  }
}

TEST(TextLayoutTest, WrapsAfterChineseAndJapaneseCharactersButKeepsClosingMarks) {
  const std::string text = "这是一个很长的句子。需要换行";
  const float glyphWidth = MeasureText("这", Style()).x;
  // Half a character more than nine keeps the limit clear of rounding. The text has fourteen
  // characters and the full stop is the tenth, so eight stay on the first line and six go to the
  // second.
  const TextLayout layout = LayoutText(text, Style(), {glyphWidth * 9.5F, 1000});
  ASSERT_EQ(layout.LineCount(), 2);
  // Nine fit, but the full stop may not start a line, so it takes the character before it along.
  EXPECT_EQ(Shown(text, layout.lines[0]), "这是一个很长的句");
  EXPECT_EQ(Shown(text, layout.lines[1]), "子。需要换行");

  const std::string japanese = "ステージをクリアしました";
  // Twelve characters at about five to a line need at least three lines. Only a lower bound is
  // checked, because keeping certain characters off the start of a line can push more of them
  // down.
  const TextLayout kana = LayoutText(japanese, Style(), {glyphWidth * 5.5F, 1000});
  EXPECT_GE(kana.LineCount(), 3);
  EXPECT_TRUE(kana.isFitting);
}

TEST(TextLayoutTest, BreaksAWordThatCannotFitUnlessShrinking) {
  const std::string word = "Donaudampfschifffahrtsgesellschaft";
  const TextLayout layout = LayoutText(word, Style(), {200, 1000});
  EXPECT_GT(layout.LineCount(), 1);
  // The pieces stay within the width and the box is 1000 high, yet the layout reports that it does
  // not fit: splitting a word counts as a failure. Shrinking relies on this to go on to a smaller
  // size at which the word stays whole.
  EXPECT_FALSE(layout.isFitting);
  EXPECT_LE(layout.bounds.max.x, 200 + kSlack);
  EXPECT_GE(layout.bounds.min.x, -kSlack);
}

TEST(TextLayoutTest, AlignsWithinTheBox) {
  struct Case {
    TextAlign align;
    TextVerticalAlign vertical;
  };
  const Vec2 box{600, 300};
  // Three pairs cover each horizontal and each vertical value once. The two axes are checked
  // separately below, so the other pairings are not tried.
  for (const Case c :
       {Case{TextAlign::Left, TextVerticalAlign::Top}, Case{TextAlign::Center, TextVerticalAlign::Middle},
        Case{TextAlign::Right, TextVerticalAlign::Bottom}}) {
    TextStyle style = Style();
    style.align = c.align;
    style.verticalAlign = c.vertical;
    // With an outline, it is the outer edge of the outline that must touch the box, not the ink of
    // the letters.
    style.outlineWidth = 4;
    const TextLayout layout = LayoutText("Play", style, box);
    const Rect& b = layout.bounds;
    if (c.align == TextAlign::Left) {
      EXPECT_NEAR(b.min.x, 0, kSlack);
    }
    if (c.align == TextAlign::Center) {
      EXPECT_NEAR(b.Center().x, box.x / 2, kSlack);
    }
    if (c.align == TextAlign::Right) {
      EXPECT_NEAR(b.max.x, box.x, kSlack);
    }
    // As y grows upwards, text at the top ends at box.y, 300, and text at the bottom starts at 0.
    if (c.vertical == TextVerticalAlign::Top) {
      EXPECT_NEAR(b.max.y, box.y, kSlack);
    }
    if (c.vertical == TextVerticalAlign::Middle) {
      EXPECT_NEAR(b.Center().y, box.y / 2, kSlack);
    }
    if (c.vertical == TextVerticalAlign::Bottom) {
      EXPECT_NEAR(b.min.y, 0, kSlack);
    }
    // The outline is part of what the text covers.
    EXPECT_NEAR(b.Width(), MeasureText("Play", style).x, kSlack);
  }
}

TEST(TextLayoutTest, LineSpacingSpreadsTheLines) {
  TextStyle style = Style();
  const TextLayout single = LayoutText("a\nb", style, {500, 1000});
  style.lineSpacing = 2;
  const TextLayout doubled = LayoutText("a\nb", style, {500, 1000});
  // The first line has the higher baseline, so this order gives a positive distance.
  const float pitch = single.lines[0].baseline - single.lines[1].baseline;
  EXPECT_GT(pitch, style.size);
  // The spacing multiplies the whole distance between baselines, not just the gap between the
  // letters.
  EXPECT_NEAR(doubled.lines[0].baseline - doubled.lines[1].baseline, 2 * pitch, kSlack);
}

// Shrinking must leave every text whole in its box at the largest size that does so, in every language.
TEST(TextLayoutTest, ShrinkToFitNeverLeavesTheBox) {
  // The mix covers each way a line can break: at spaces, between Chinese or Japanese characters,
  // at a written newline, and not at all for the single long word.
  const std::string_view texts[] = {
      "Level complete!",
      "Collect all the stars before you run out of moves to win the level",
      "Соберите все звёзды, пока не закончились ходы",
      "在步数用完之前收集所有的星星来赢得关卡",
      "手数がなくなる前にすべての星を集めよう",
      "Donaudampfschifffahrtsgesellschaftskapitän",
      "Mixed: 星星 and Звёзды\nover two lines",
  };
  // Flat boxes make the height the limit and narrow ones the width, so both ways of running out of
  // room are met.
  const Vec2 boxes[] = {{900, 140}, {400, 200}, {260, 90}, {120, 400}};
  for (const std::string_view text : texts) {
    // Run 5, for example, takes box 5 / 2 = 2, which is 260 x 90, and leaves wrapping off because
    // 5 % 2 is 1.
    for (int run = 0; run < Count(boxes) * 2; ++run) {
      TextStyle style = Style(96);
      // Each box once with wrapping and once with a line per '\n'.
      style.isWrapped = run % 2 == 0;
      // Low enough that each text has a fitting size in each box. The assertion on isFitting below
      // depends on that.
      style.minSize = 4;
      style.isShrunkToFit = true;
      style.outlineWidth = 3;
      const Vec2 size = boxes[run / 2];
      const TextLayout layout = LayoutText(text, style, size);
      SCOPED_TRACE(testing::Message() << text << " in " << size.x << "x" << size.y
                                      << (style.isWrapped ? "" : " unwrapped"));
      ASSERT_TRUE(layout.isFitting);
      EXPECT_LE(layout.size, style.size);
      EXPECT_GE(layout.bounds.min.x, -kSlack);
      EXPECT_GE(layout.bounds.min.y, -kSlack);
      EXPECT_LE(layout.bounds.max.x, size.x + kSlack);
      EXPECT_LE(layout.bounds.max.y, size.y + kSlack);
      for (const PlacedGlyph& glyph : layout.glyphs) {
        // Spaces have no ink, so their rectangle says nothing about where something is drawn.
        if (glyph.ink.IsEmpty()) continue;
        EXPECT_TRUE(layout.bounds.Contains(glyph.ink.min) && layout.bounds.Contains(glyph.ink.max));
      }
      // Lines never overlap: each lies wholly below the one above it.
      for (int i = 1; i < layout.LineCount(); ++i) {
        // Both start at the far end, so a line without ink leaves its value untouched and the
        // comparison below holds for it.
        float lowestAbove = kUnbounded;
        float highestBelow = -kUnbounded;
        const TextLine& above = layout.lines[i - 1];
        const TextLine& below = layout.lines[i];
        for (int g = above.firstGlyph; g < above.firstGlyph + above.glyphCount; ++g) {
          if (!layout.glyphs[g].ink.IsEmpty()) lowestAbove = std::min(lowestAbove, layout.glyphs[g].ink.min.y);
        }
        for (int g = below.firstGlyph; g < below.firstGlyph + below.glyphCount; ++g) {
          if (!layout.glyphs[g].ink.IsEmpty()) highestBelow = std::max(highestBelow, layout.glyphs[g].ink.max.y);
        }
        // Ink leaves out the outline. Each of the two lines adds 3 units towards the other, so
        // their ink must be more than 6 units apart.
        EXPECT_LT(highestBelow + 2 * style.outlineWidth, lowestAbove);
      }
      // And it is the largest such size: a little larger no longer fits whole.
      if (layout.size < style.size - 1) {
        // The outer check keeps the trial size below the style's own. Setting both size and
        // minSize to it leaves shrinking nowhere to go: a result of 30 is tried at exactly 31. The
        // size found may therefore be up to one unit short of the true limit.
        TextStyle larger = style;
        larger.size = larger.minSize = layout.size + 1;
        EXPECT_FALSE(LayoutText(text, larger, size).isFitting);
      }
    }
  }
}

TEST(TextLayoutTest, ShrinkToFitKeepsTheSizeWhenTheTextFits) {
  TextStyle style = Style();
  style.isShrunkToFit = true;
  // The box has room for much larger letters, but fitting only ever shrinks, so the size stays
  // exactly 48.
  EXPECT_EQ(LayoutText("Play", style, {1000, 200}).size, 48);
  // Nothing fits a box this small; the smallest size is kept.
  style.minSize = 20;
  const TextLayout tiny = LayoutText("Play on", style, {10, 10});
  EXPECT_EQ(tiny.size, 20);
  EXPECT_FALSE(tiny.isFitting);
}

TEST(TextLayoutTest, FallsBackToTheCjkFontForWhatTheMainFontLacks) {
  const std::string text = "Go 中文 Да";
  const TextLayout layout = LayoutText(text, Style(), {2000, 200});
  std::string fonts;
  // One digit per glyph turns the font choices into a string that can be compared in pieces. It
  // works for font indices below 10.
  for (const PlacedGlyph& glyph : layout.glyphs) fonts += static_cast<char>('0' + glyph.font);
  // G o space, then the two Chinese characters, the space, and the Cyrillic pair.
  EXPECT_EQ(fonts.substr(0, 3), "000");
  EXPECT_EQ(fonts.substr(3, 2), "11");
  // The Cyrillic pair comes from the second font as well. The space before it, at index 5, is left
  // unchecked.
  EXPECT_EQ(fonts.substr(6, 2), "11");
  for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_NE(glyph.glyph, 0U) << "a missing-letter box";
}

TEST(TextLayoutTest, ColourTagsColourTheirLettersOnlyWhenRich) {
  const Color gold = Color::Hex(0xFFD700);
  struct Case {
    std::string_view text;
    bool isRich;
    std::string shown;
    // May be shorter than the shown text but not longer, as the loop below indexes the glyphs by
    // it.
    std::vector<Color> colors;  // Of the first letters.
  };
  const Case cases[] = {
      {"a<color=#FFD700>b</color>c", true, "abc", {kWhite, gold, kWhite}},
      {"<color=#FF000080>a</color>", true, "a", {Color{1, 0, 0, 128.0F / 255}}},
      {"<color=red>a<color=#FFD700>b</color>c</color>d",
       true,
       "abcd",
       {Color::Hex(0xFF0000), gold, Color::Hex(0xFF0000), kWhite}},
      {"<color=\"blue\">a", true, "a", {Color::Hex(0x0000FF)}},
      // The names that the log's own lines use, in any case.
      {"<color=aqua>a</color><color=Lime>b</color><color=cyan>c</color>",
       true,
       "abc",
       {Color::Hex(0x00FFFF), Color::Hex(0x00FF00), Color::Hex(0x00FFFF)}},
      {"<color=red>a</color>", false, "<color=red>a</color>", {kWhite}},
      // Other tags and malformed ones stay as written; a stray closing tag is dropped.
      {"<b>a</b>", true, "<b>a</b>", {kWhite}},
      {"<color=#12>a", true, "<color=#12>a", {kWhite}},
      {"<color=nope>a", true, "<color=nope>a", {kWhite}},
      {"a</color>b<", true, "ab<", {kWhite, kWhite}},
  };
  // The nested case shows that a closing tag returns to the colour around it and not to white: c
  // is red again, and only d is white.
  for (const Case& c : cases) {
    TextStyle style = Style();
    style.isRich = c.isRich;
    style.isWrapped = false;
    const TextLayout layout = LayoutText(c.text, style, {4000, 200});
    // The shown texts are plain ASCII, so their byte count equals the number of glyphs. The loops
    // below index by that.
    ASSERT_EQ(layout.glyphs.size(), c.shown.size()) << c.text;
    std::string shown;
    // The byte offset refers to the text with its tags. In the first case a is at 0, the 15-byte
    // tag follows, and b is at 16.
    for (const PlacedGlyph& glyph : layout.glyphs) shown += c.text[glyph.byte];
    EXPECT_EQ(shown, c.shown);
    for (size_t i = 0; i < c.colors.size(); ++i) EXPECT_EQ(layout.glyphs[i].color, c.colors[i]) << c.text << " " << i;
  }
}

TEST(TextLayoutTest, SurvivesBadInput) {
  const std::string broken = "ok\xff\xfe\xc3";
  const TextLayout layout = LayoutText(broken, Style(), {500, 200});
  // Two letters and three bad bytes: 0xff and 0xfe never occur in UTF-8, and 0xc3 lacks the byte
  // that should follow it. Each becomes a glyph of its own instead of ending the text.
  EXPECT_EQ(layout.glyphs.size(), 5U);
  EXPECT_TRUE(LayoutText("", Style(), {500, 200}).lines.empty());
  EXPECT_EQ(LayoutText("", Style(), {500, 200}).UsedSize(), Vec2());
  EXPECT_TRUE(LayoutText("abc", Style(0), {500, 200}).glyphs.empty());
  EXPECT_TRUE(LayoutText("abc", Style(std::numeric_limits<float>::quiet_NaN()), {500, 200}).glyphs.empty());
  TextStyle shrinking = Style();
  shrinking.isShrunkToFit = true;
  // No size fits an empty box, so the search has to end by itself and report the failure.
  EXPECT_FALSE(LayoutText("abc", shrinking, {0, 0}).isFitting);
}

TEST(TextLayoutTest, MeasuresWhatALayoutWouldUse) {
  const TextStyle style = Style();
  const float oneLine = PreferredHeight("Play now", style, kUnbounded);
  EXPECT_NEAR(PreferredWidth("Play now", style), LayoutText("Play now", style, {1000, 1000}).UsedSize().x, kSlack);
  // One unit more than "Play" leaves no room for "now", so wrapping must give the same height as a
  // written newline.
  EXPECT_NEAR(PreferredHeight("Play now", style, PreferredWidth("Play", style) + 1),
              LayoutText("Play\nnow", style, {1000, 1000}).UsedSize().y, kSlack);
  EXPECT_GT(PreferredHeight("Play now", style, PreferredWidth("Play", style) + 1), oneLine * 1.5F);
  // Twice the size, twice the width.
  EXPECT_NEAR(PreferredWidth("Play now", Style(96)), 2 * PreferredWidth("Play now", style), 0.5F);
}

// Each call changes at most one input: nothing, then the text, then the size. A cache that left
// one of them out of its comparison would hand back the old layout.
TEST(TextLayoutTest, CacheLaysOutAgainOnlyOnChange) {
  TextLayoutCache cache;
  const float width = cache.Get("Moves", Style(), {300, 100}).UsedSize().x;
  EXPECT_EQ(cache.Get("Moves", Style(), {300, 100}).UsedSize().x, width);
  EXPECT_GT(cache.Get("Moves!", Style(), {300, 100}).UsedSize().x, width);
  EXPECT_EQ(cache.Get("Moves!", Style(24), {300, 100}).size, 24);
}

}  // namespace
}  // namespace popcomb
