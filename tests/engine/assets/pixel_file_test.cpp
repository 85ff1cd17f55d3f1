/*
 * Writes pictures into a temporary folder and reads them back whole, as header facts only, and as
 * a stream of row bands. The writer takes straight alpha, while the reader returns colours
 * multiplied by alpha together with a chain of halved levels. The last test damages a good file in
 * many ways and expects no picture and one error with the path for each.
 */
#include "engine/assets/pixel_file.h"

#include <fstream>

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

std::string ReadBytes(const std::string& path) {
  // Binary mode keeps line-end bytes untouched, which the damage offsets further down depend on.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Written straight, read premultiplied, with every level down to one pixel.
TEST(PixelFile, HoldsThePicturePremultipliedWithAllItsLevels) {
  ErrorTrap log;
  const TempFolder folder;
  const std::vector<uint8_t> pixels = {255, 0,   0,  255, 0, 255, 0,   128, 9, 9, 9, 0, 10, 20, 30, 40,
                                       200, 100, 50, 255, 0, 0,   255, 255, 7, 7, 7, 7, 1,  2,  3,  255};
  const std::string path = folder.Path() + "/page.px";
  ASSERT_TRUE(WritePixelFile(path, {4, 2}, pixels));
  // Each colour becomes colour x alpha / 255, rounded to nearest: 10, 20, 30 at alpha 40 give
  // 1.57, 3.14 and 4.71, so 2, 3 and 5. Alpha itself stays.
  const std::vector<uint8_t> premultiplied = {255, 0,   0,  255, 0, 128, 0,   128, 0, 0, 0, 0, 2, 3, 5, 40,
                                              200, 100, 50, 255, 0, 0,   255, 255, 0, 0, 0, 7, 1, 2, 3, 255};
  const std::optional<RgbaImage> image = ReadPixelFile(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size, Vec2i(4, 2));
  EXPECT_EQ(image->rgba, premultiplied);
  const std::optional<PixelFileInfo> info = ReadPixelFileInfo(path);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->size, Vec2i(4, 2));
  // 4 x 2, then 2 x 1, then 1 x 1: a side that has reached one pixel stays at one.
  EXPECT_EQ(info->levels, 3);

  std::vector<std::pair<Vec2i, std::vector<uint8_t>>> levels;
  ASSERT_TRUE(StreamPixelFile(path, [&levels](const PixelBand& band) {
    EXPECT_EQ(band.levels, 3);
    // Row 0 opens a new level and later bands append to it, so this relies on the bands of a level
    // arriving together and from the top.
    if (band.firstRow == 0) levels.push_back({band.levelSize, {}});
    EXPECT_EQ(band.rgba.size(), static_cast<size_t>(band.levelSize.x) * band.rows * 4);
    levels.back().second.insert(levels.back().second.end(), band.rgba.begin(), band.rgba.end());
  }));
  ASSERT_EQ(levels.size(), 3U);
  EXPECT_EQ(levels[1].first, Vec2i(2, 1));
  // Each pixel averages a 2 x 2 block of premultiplied values, rounded to nearest. The first red
  // is (255 + 0 + 200 + 0) / 4 = 113.75, so 114; the second alpha is (0 + 40 + 7 + 255) / 4 =
  // 75.5, so 76.
  EXPECT_EQ(levels[1].second, (std::vector<uint8_t>{114, 57, 76, 223, 1, 1, 2, 76}));
  EXPECT_EQ(levels[2].first, Vec2i(1, 1));
  // Built from the rounded level above, not from the full picture: (114 + 1) / 2 = 57.5 gives 58,
  // and (223 + 76) / 2 = 149.5 gives 150.
  EXPECT_EQ(levels[2].second, (std::vector<uint8_t>{58, 29, 39, 150}));
  EXPECT_TRUE(log.TakeErrors().empty());
}

// One byte short of the 16 needed, a picture without pixels, and a folder that does not exist:
// each is refused with one error.
TEST(PixelFile, PixelsThatDoNotFitTheSizeAreNotWritten) {
  ErrorTrap log;
  const TempFolder folder;
  EXPECT_FALSE(WritePixelFile(folder.Path() + "/short.px", {2, 2}, std::vector<uint8_t>(15)));
  EXPECT_FALSE(WritePixelFile(folder.Path() + "/empty.px", {0, 0}, {}));
  EXPECT_FALSE(WritePixelFile(folder.Path() + "/none/page.px", {1, 1}, std::vector<uint8_t>(4)));
  EXPECT_EQ(log.TakeErrors().size(), 3U);
}

// Each damaged file is an error naming it, never a crash or a picture of the wrong size.
TEST(PixelFile, DamagedFilesGiveNothingAndNameTheFile) {
  ErrorTrap log;
  const TempFolder folder;
  const std::string good = folder.Path() + "/good.px";
  std::vector<uint8_t> noise(16 * 16 * 4);
  // Varied bytes from a fixed formula, so the file and the damage done to it are the same on each
  // run.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 2654435761U >> 13U);
  ASSERT_TRUE(WritePixelFile(good, {16, 16}, noise));
  const std::string bytes = ReadBytes(good);
  // Keeps the offsets below inside the file, and puts the changed middle byte well past the first
  // 16 bytes.
  ASSERT_GT(bytes.size(), 64U);
  // Changes one byte in a fresh copy, so the damages do not add up from case to case.
  const auto with = [&bytes](size_t at, char value) {
    std::string changed = bytes;
    changed[at] = value;
    return changed;
  };
  // Byte 4 is the low byte of the width and byte 7 its high byte, so a 1 there turns 16 into
  // 16777232. Byte 12 holds the count of levels. The XOR in the last case flips four bits, so that
  // byte is sure to differ from the original.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"a PNG", "\x89PNG\r\n\x1a\n........"},
      {"only the magic", bytes.substr(0, 4)},
      {"no pixels", bytes.substr(0, 16)},
      {"cut in the pixels", bytes.substr(0, bytes.size() - 3)},
      {"wider than its pixels", with(4, 17)},
      {"narrower than its pixels", with(4, 9)},
      {"huge", with(7, 1)},
      {"the wrong count of levels", with(12, 9)},
      {"a changed byte", with(bytes.size() / 2, static_cast<char>(bytes[bytes.size() / 2] ^ 0x55))},
  };
  for (const auto& [name, damaged] : cases) {
    const std::string path = folder.Write(std::string(name) + ".px", damaged);
    EXPECT_FALSE(ReadPixelFile(path)) << name;
    // Taking the errors also clears them, so the count of one belongs to this case alone.
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1U) << name;
    EXPECT_THAT(errors[0], testing::HasSubstr(path)) << name;
  }
  EXPECT_FALSE(ReadPixelFile(folder.Path() + "/missing.px"));
  EXPECT_FALSE(ReadPixelFileInfo(folder.Path() + "/missing.px"));
  // Reads the file the loop above left in the folder under its case name. The impossible width is
  // refused even when only the header facts are asked for.
  EXPECT_FALSE(ReadPixelFileInfo(folder.Path() + "/huge.px"));
  EXPECT_EQ(log.TakeErrors().size(), 3U);
}

}  // namespace
}  // namespace popcomb
