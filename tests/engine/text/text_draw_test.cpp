/*
 * Draws laid-out text into draw lists and checks the resulting quads: their order, colour, place,
 * size and the atlas pages they take their pixels from. Text goes from LayoutText to DrawText,
 * which puts four vertices and six indices per quad into the list and its glyphs into shared atlas
 * pages. With an outline, all the outline quads come first and the fills follow in the same order,
 * which the vertex offsets in the tests rely on. The last test fills the atlas and steps a frame
 * to see it start again.
 */
#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

constexpr Color kOutline = Color::Hex(0x402010);
constexpr Color kFill = Color::Hex(0xFFEEDD);

TextLayout OutlinedLayout(std::string_view text, Vec2 box = {600, 200}, float size = 48) {
  TextStyle style;
  style.size = size;
  style.color = kFill;
  style.outlineColor = kOutline;
  // The outline grows with the text: 4 units at size 48.
  style.outlineWidth = size / 12;
  return LayoutText(text, style, box);
}

// The largest alpha of the texture within a quad's texture coordinates.
int MostCoverage(const Texture& texture, const Vertex2D* corners) {
  const Vec2 size(texture.Size());
  // The bounds start at the opposite ends of the texture range, so the first corner replaces both.
  Vec2 low(1);
  Vec2 high(0);
  for (int i = 0; i < 4; ++i) {
    low = glm::min(low, corners[i].uv);
    high = glm::max(high, corners[i].uv);
  }
  int most = 0;
  // Rounded outwards, so texels that the quad only partly covers are looked at too.
  for (int y = FloorToInt(low.y * size.y); y < CeilToInt(high.y * size.y); ++y) {
    for (int x = FloorToInt(low.x * size.x); x < CeilToInt(high.x * size.x); ++x) {
      // Four bytes a texel, with alpha last: in a texture 512 wide, the texel at x 2, y 1 has its
      // alpha at (512 + 2) * 4 + 3 = 2059.
      most = std::max<int>(most, texture.Pixels()[(static_cast<size_t>(y) * texture.Size().x + x) * 4 + 3]);
    }
  }
  return most;
}

TEST(TextDrawTest, OutlinesComeBeforeLettersAndTakeTheTint) {
  const TextLayout layout = OutlinedLayout("Win!");
  DrawList list;
  const Color tint{1, 1, 1, 0.5F};
  DrawText(list, layout, {{100, 100}, {700, 300}}, tint, 0.5F);
  const std::vector<Vertex2D>& vertices = list.Vertices();
  // Four corners, two passes and four letters make 32: outlines are 0 to 15, fills 16 to 31.
  ASSERT_EQ(vertices.size(), 4U * 2 * 4);
  for (size_t i = 0; i < vertices.size(); ++i) {
    EXPECT_EQ(vertices[i].color, (i < 16 ? kOutline : kFill) * tint) << i;
  }
  // Each outline is larger than the letter drawn over it.
  for (int quad = 0; quad < 4; ++quad) {
    const float outlineWidth = vertices[quad * 4 + 1].position.x - vertices[quad * 4].position.x;
    const float fillWidth = vertices[16 + quad * 4 + 1].position.x - vertices[16 + quad * 4].position.x;
    EXPECT_GT(outlineWidth, fillWidth + 4);
  }
}

TEST(TextDrawTest, GlyphsHaveCoverageInTheAtlasAndLieWhereLaidOut) {
  const TextLayout layout = OutlinedLayout("A中Я");
  DrawList list;
  const Rect box{{10, 20}, {610, 220}};
  DrawText(list, layout, box, kWhite, 1);
  ASSERT_FALSE(list.Batches().empty());
  const std::vector<Vertex2D>& vertices = list.Vertices();
  ASSERT_EQ(vertices.size(), 4U * 2 * 3);
  for (const DrawList::Batch& batch : list.Batches()) {
    ASSERT_NE(batch.texture, nullptr);
    for (int index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; index += 6) {
      // A quad's six indices repeat two of its corners, so the smallest one marks where its four
      // vertices begin.
      const uint32_t first = *std::min_element(list.Indices().begin() + index, list.Indices().begin() + index + 6);
      EXPECT_GT(MostCoverage(*batch.texture, &vertices[first]), 200) << "quad at " << first;
    }
  }
  // The fill quads cover the glyphs' ink within a pixel and a border.
  for (int g = 0; g < 3; ++g) {
    const Rect ink = layout.glyphs[g].ink;
    // Skips the three outline quads, 12 vertices, to reach the fills.
    const Vertex2D* corners = &vertices[12 + g * 4];
    EXPECT_NEAR(corners[0].position.x, box.min.x + ink.min.x, 3);
    EXPECT_NEAR(corners[2].position.y, box.min.y + ink.max.y, 3);
  }
}

TEST(TextDrawTest, RasterisesAtTheSizeInPixels) {
  const TextLayout layout = OutlinedLayout("W");
  const auto texels = [&](float unitsPerPixel) {
    DrawList list;
    DrawText(list, layout, {{0, 0}, {600, 200}}, kWhite, unitsPerPixel);
    // The single outline quad takes vertices 0 to 3, so the fill starts at 4.
    const Vertex2D* fill = &list.Vertices()[4];
    // Texture coordinates are fractions of the page, so the page's width turns them into texels.
    return (fill[1].uv.x - fill[0].uv.x) * static_cast<float>(list.Batches().back().texture->Size().x);
  };
  const float sharp = texels(0.5F);
  const float coarse = texels(2);
  // Half a unit per pixel needs four times the texels of two units per pixel. The tolerance leaves
  // room for borders and rounding.
  EXPECT_NEAR(sharp / coarse, 4, 0.5F);
}

TEST(TextDrawTest, StretchesWithItsBox) {
  const TextLayout layout = OutlinedLayout("Bump");
  DrawList normal;
  DrawList scaled;
  DrawText(normal, layout, {{0, 0}, {600, 200}}, kWhite, 1);
  // The box is 900 by 300 around the same centre as the 600 by 200 it was laid out for, so the
  // letters must spread 1.5 times as wide.
  DrawText(scaled, layout, {{-150, -50}, {750, 250}}, kWhite, 1);
  const auto spread = [](const DrawList& list) {
    float low = kUnbounded;
    float high = -kUnbounded;
    for (const Vertex2D& vertex : list.Vertices()) {
      low = std::min(low, vertex.position.x);
      high = std::max(high, vertex.position.x);
    }
    return high - low;
  };
  EXPECT_NEAR(spread(scaled) / spread(normal), 1.5F, 0.05F);
}

TEST(TextDrawTest, AWorldLabelFollowsItsTransform) {
  const TextLayout layout = OutlinedLayout("+5", {6, 2}, 1);
  DrawList list;
  const Mat4 moved = glm::translate(Mat4(1), Vec3(100, 0, 3));
  // At 0.01 units per pixel a letter of size 1 is drawn from about 100 pixels, although it is only
  // one world unit large.
  DrawText(list, layout, moved, {{0, 0}, {6, 2}}, kWhite, 0.01F);
  ASSERT_FALSE(list.Vertices().empty());
  for (const Vertex2D& vertex : list.Vertices()) {
    EXPECT_GT(vertex.position.x, 100);
    EXPECT_LT(vertex.position.x, 106);
    EXPECT_EQ(vertex.position.z, 3);
  }
}

TEST(TextDrawTest, DrawsNothingForBlankText) {
  DrawList list;
  DrawText(list, OutlinedLayout("   "), {{0, 0}, {600, 200}}, kWhite, 1);
  // These letters have ink, but a clear tint must leave them out rather than add quads nobody can
  // see.
  DrawText(list, OutlinedLayout("Hidden"), {{0, 0}, {600, 200}}, kClear, 1);
  EXPECT_TRUE(list.Vertices().empty());
}

}  // namespace
}  // namespace popcomb

namespace popcomb {
namespace {

// Needs a running engine, because Step is what brings the atlas to a new frame.
class GlyphAtlasTest : public EngineTest {};

// A full atlas starts again, but only on a later frame: this frame's draw list still points into its pages.
TEST_F(GlyphAtlasTest, AFullAtlasStartsAgainOnTheNextFrame) {
  std::string many;
  for (char32_t code = 0x4E00; code < 0x4E00 + 120; ++code) {
    // Builds the three-byte UTF-8 form, which fits codes from 0x800 to 0xFFFF: 0x4E00 becomes E4
    // B8 80. All 120 codes differ, so no glyph can be reused.
    many += static_cast<char>(0xE0 | (code >> 12));
    many += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    many += static_cast<char>(0x80 | (code & 0x3F));
  }
  TextStyle style;
  style.size = 240;
  style.isWrapped = false;
  const TextLayout layout = LayoutText(many, style, {40000, 400});
  const auto pagesUsed = [](const DrawList& list) {
    std::vector<const Texture*> pages;
    for (const DrawList::Batch& batch : list.Batches()) pages.push_back(batch.texture);
    return pages;
  };
  // Compares addresses only, so a page that is already gone is never read.
  const auto isLive = [](const Texture* page) {
    for (const auto& live : detail::GlyphAtlas::Pages()) {
      if (live.get() == page) return true;
    }
    return false;
  };

  DrawList first;
  DrawText(first, layout, {{0, 0}, {40000, 400}}, kWhite, 1);
  // The atlas goes over its limit within the frame instead of dropping pages that the list still
  // uses.
  EXPECT_GT(Count(detail::GlyphAtlas::Pages()), detail::GlyphAtlas::kMostPages);
  for (const Texture* page : pagesUsed(first)) EXPECT_TRUE(isLive(page));

  Step();
  DrawList next;
  const TextLayout small = LayoutText("Play", {}, {600, 200});
  DrawText(next, small, {{0, 0}, {600, 200}}, kWhite, 1);
  // The first draw of the new frame has cleared the old pages, and the short text fits on one.
  EXPECT_EQ(Count(detail::GlyphAtlas::Pages()), 1);
  // The big layout looks its glyphs up again rather than drawing from pages that are gone.
  DrawText(next, layout, {{0, 0}, {40000, 400}}, kWhite, 1);
  for (const Texture* page : pagesUsed(next)) EXPECT_TRUE(isLive(page));
}

}  // namespace
}  // namespace popcomb
