#include "engine/assets/pixel_file.h"

#include <fstream>

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(PixelFile, WritesAndReadsBackExactly) {
  ErrorTrap log;
  const TempFolder folder;
  // Clear pixels keep their colour: the file holds straight alpha as it was given.
  std::vector<uint8_t> pixels(3 * 2 * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37 % 256);
  pixels[3] = 0;
  const std::string path = folder.Path() + "/page.pxz";
  ASSERT_TRUE(WritePixelFile(path, {3, 2}, pixels));
  const std::optional<RgbaImage> image = ReadPixelFile(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size, Vec2i(3, 2));
  EXPECT_EQ(image->rgba, pixels);
  EXPECT_EQ(ReadPixelFileSize(path), Vec2i(3, 2));
  EXPECT_TRUE(log.TakeErrors().empty());
}

TEST(PixelFile, PixelsThatDoNotFitTheSizeAreNotWritten) {
  ErrorTrap log;
  const TempFolder folder;
  EXPECT_FALSE(WritePixelFile(folder.Path() + "/short.pxz", {2, 2}, std::vector<uint8_t>(15)));
  EXPECT_FALSE(WritePixelFile(folder.Path() + "/empty.pxz", {0, 0}, {}));
  EXPECT_FALSE(WritePixelFile(folder.Path() + "/none/page.pxz", {1, 1}, std::vector<uint8_t>(4)));
  EXPECT_EQ(log.TakeErrors().size(), 3U);
}

// Each damaged file is an error naming it, never a crash or a picture of the wrong size.
TEST(PixelFile, DamagedFilesGiveNothingAndNameTheFile) {
  ErrorTrap log;
  const TempFolder folder;
  const std::string good = folder.Path() + "/good.pxz";
  ASSERT_TRUE(WritePixelFile(good, {4, 4}, std::vector<uint8_t>(4 * 4 * 4, 9)));
  const std::string bytes = ReadBytes(good);
  std::string otherSize = bytes;
  otherSize[4] = 5;  // The header says 5 pixels wide, the frame holds 4.
  std::string huge = bytes;
  huge[7] = 1;  // Wider than any picture.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"a PNG", "\x89PNG\r\n\x1a\n....."},
      {"only the magic", bytes.substr(0, 4)},
      {"cut in the pixels", bytes.substr(0, bytes.size() - 3)},
      {"another size", otherSize},
      {"huge", huge},
      {"no pixels", bytes.substr(0, 12)},
  };
  for (const auto& [name, damaged] : cases) {
    const std::string path = folder.Write(std::string(name) + ".pxz", damaged);
    EXPECT_FALSE(ReadPixelFile(path)) << name;
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1U) << name;
    EXPECT_THAT(errors[0], testing::HasSubstr(path)) << name;
  }
  EXPECT_FALSE(ReadPixelFile(folder.Path() + "/missing.pxz"));
  EXPECT_FALSE(ReadPixelFileSize(folder.Path() + "/missing.pxz"));
  EXPECT_FALSE(ReadPixelFileSize(folder.Path() + "/huge.pxz"));
  EXPECT_EQ(log.TakeErrors().size(), 3U);
}

}  // namespace
}  // namespace popcomb
