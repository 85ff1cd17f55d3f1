/*
 * Follows sprites from atlas text to drawable pictures, and checks the PNG reader and writer
 * besides. Parsing is tested on strings alone, with bad lines logged and left out. The sprite
 * tests write a page and its atlas into a temporary folder, load them, and look sprites up by name
 * in the atlas loaded last. A page has to be on disk before the load, or its sprites are unknown.
 */
#include "engine/assets/atlas.h"

#include "engine/assets/pixel_file.h"
#include "engine/assets/png.h"
#include "engine/assets/sprite.h"
#include "engine/render/texture.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// The sample also holds an indented comment, a Windows line end and a fractional border, none of
// which may log an error.
TEST(Atlas, ParsesLinesAndSkipsCommentsAndBlanks) {
  ErrorTrap log;
  const std::vector<AtlasEntry> entries = ParseAtlas(
      "# name page x y w h width height left bottom right top\n"
      "\n"
      "bubbles/red 0 2 4 16 8 160 80 0 0 0 0\n"
      "  # indented comment\n"
      "frames/popup 1 0 0 30 30 300 300 40 30 40 50.5\r\n",
      "atlas.txt");
  EXPECT_TRUE(log.TakeErrors().empty());
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].name, "bubbles/red");
  EXPECT_EQ(entries[0].pixel, Vec2i(2, 4));
  // The rectangle on the page and the size in the layout are separate: 16 x 8 pixels are shown
  // here as 160 x 80 units.
  EXPECT_EQ(entries[0].pixelSize, Vec2i(16, 8));
  EXPECT_EQ(entries[0].size, Vec2(160, 80));
  EXPECT_EQ(entries[1].page, 1);
  EXPECT_EQ(entries[1].border, Vec4(40, 30, 40, 50.5F));
}

// Five lines are wrong in different ways: too few fields, words for numbers, one field too many, a
// negative page and a width of zero. Each logs its own error, and the good line after them is
// still read.
TEST(Atlas, MalformedLinesAreErrorsNamingTheLine) {
  ErrorTrap log;
  const std::vector<AtlasEntry> entries = ParseAtlas(
      "short 0 1 2\n"
      "words 0 a b 1 1 1 1 0 0 0 0\n"
      "extra 0 0 0 1 1 1 1 0 0 0 0 9\n"
      "negative -1 0 0 1 1 1 1 0 0 0 0\n"
      "empty 0 0 0 0 1 1 1 0 0 0 0\n"
      "good 0 0 0 1 1 1 1 0 0 0 0\n",
      "art/atlas.txt");
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].name, "good");
  const std::vector<std::string> errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 5U);
  EXPECT_THAT(errors[1], testing::HasSubstr("art/atlas.txt:2"));
}

class SpriteTest : public EngineTest {
 protected:
  // A page of 32 x 16 pixels: red on the left half, blue on the right.
  void WriteAtlas(const std::string& lines) {
    // The bytes start at zero, so green is never written below and stays 0.
    std::vector<uint8_t> pixels(32 * 16 * 4);
    for (int i = 0; i < 32 * 16; ++i) {
      const bool isLeft = i % 32 < 16;
      pixels[i * 4 + 0] = isLeft ? 255 : 0;
      pixels[i * 4 + 2] = isLeft ? 0 : 255;
      pixels[i * 4 + 3] = 255;
    }
    // The file name carries the page number that the atlas lines give. A failed ASSERT leaves only
    // this helper, not the test that called it.
    ASSERT_TRUE(WritePixelFile(folder.Path() + "/page_0.px", {32, 16}, pixels));
    folder.Write("atlas.txt", lines);
    Atlas::Load(folder.Path());
  }

  TempFolder folder;
};

TEST_F(SpriteTest, LooksUpNamesWithUvFromTheBottomLeft) {
  WriteAtlas("red 0 0 0 16 16 100 100 0 0 0 0\nblue 0 16 8 16 8 50 25 5 6 7 8\n");
  const Sprite blue("blue");
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue.Info().name, "blue");
  EXPECT_EQ(blue.Size(), Vec2(50, 25));
  EXPECT_EQ(blue.Info().border, Vec4(5, 6, 7, 8));
  // Blue covers x 16 to 32 and y 8 to 16 on a 32 x 16 page. Its bottom left corner is (16 / 32, 16
  // / 16) = (0.5, 1) and its top right is (1, 8 / 16) = (1, 0.5), so v grows downwards and min.y
  // is larger than max.y.
  EXPECT_EQ(blue.Info().uv.min, Vec2(0.5F, 1));
  EXPECT_EQ(blue.Info().uv.max, Vec2(1, 0.5F));
  EXPECT_EQ(blue, Sprite("blue"));
  EXPECT_FALSE(blue == Sprite("red"));

  const Texture* page = blue.Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Size(), Vec2i(32, 16));
  EXPECT_EQ(page->Pixels()[0], 255);  // Red at the top left.
  // Sprites of one page share one texture, compared here by address.
  EXPECT_EQ(page, Sprite("red").Page());
}

TEST_F(SpriteTest, UnknownNamesAreErrorsAndDrawNothing) {
  WriteAtlas("red 0 0 0 16 16 100 100 0 0 0 0\n");
  // Asking whether a name exists logs nothing; constructing a sprite from an unknown name does.
  EXPECT_FALSE(Sprite::Exists("green"));
  EXPECT_TRUE(log.TakeErrors().empty());
  const Sprite green("green");
  EXPECT_FALSE(green);
  EXPECT_EQ(green.Size(), Vec2(0));
  EXPECT_EQ(green.Page(), nullptr);
  // One error for the construction alone: asking the empty sprite for its size and page adds none.
  ASSERT_EQ(log.TakeErrors().size(), 1U);
}

// The line itself is well formed, but no file was written for page 3.
TEST_F(SpriteTest, AMissingPageIsAnErrorAndItsSpritesAreUnknown) {
  folder.Write("atlas.txt", "far 3 0 0 1 1 1 1 0 0 0 0\n");
  Atlas::Load(folder.Path());
  EXPECT_FALSE(Sprite::Exists("far"));
  EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(SpriteTest, SpritesMadeBeforeAReloadStayValid) {
  WriteAtlas("red 0 0 0 16 16 100 100 0 0 0 0\n");
  const Sprite red("red");
  // Replaces the whole atlas. The name red is gone for new lookups, while the sprite made earlier
  // must still reach its old entry.
  WriteAtlas("blue 0 16 0 16 16 100 100 0 0 0 0\n");
  EXPECT_EQ(red.Info().name, "red");
  EXPECT_FALSE(Sprite::Exists("red"));
  EXPECT_TRUE(Sprite::Exists("blue"));
}

TEST(Png, WritesAndReadsBack) {
  ErrorTrap log;
  TempFolder folder;
  // The third pixel has alpha 0 and full blue. It must come back unchanged, so colours are stored
  // straight, not multiplied by alpha.
  const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40};
  const std::string path = folder.Path() + "/square.png";
  ASSERT_TRUE(WritePng(path, {2, 2}, pixels));
  const std::optional<RgbaImage> image = ReadPng(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size, Vec2i(2, 2));
  EXPECT_EQ(image->rgba, pixels);

  // 2 x 2 pixels need 16 bytes, and 3 are given.
  EXPECT_FALSE(WritePng(folder.Path() + "/short.png", {2, 2}, std::vector<uint8_t>(3)));
  EXPECT_FALSE(ReadPng(folder.Path() + "/none.png"));
  EXPECT_EQ(log.TakeErrors().size(), 2U);
}

}  // namespace
}  // namespace popcomb
