/*
 * Checks the halving of RGBA images against averages worked by hand, covering rounding, odd sides,
 * sides of one and the separation of channels.
 */
#include "engine/render/mipmaps.h"

#include <gtest/gtest.h>

namespace popcomb::detail {
namespace {

// Repeats each value over all four channels, alpha included, so a case lists one number per pixel.
std::vector<uint8_t> Grey(std::initializer_list<uint8_t> values) {
  std::vector<uint8_t> rgba;
  for (const uint8_t value : values) rgba.insert(rgba.end(), {value, value, value, value});
  return rgba;
}

TEST(Mipmaps, EachLevelIsTheRoundedMeanOfTheBlocksAbove) {
  const struct {
    const char* name;
    Vec2i size;
    std::vector<uint8_t> rgba;
    Vec2i half;
    std::vector<uint8_t> expected;
  } cases[] = {
      {"a block of four", {2, 2}, Grey({0, 1, 1, 1}), {1, 1}, Grey({1})},  // 3/4 rounds up.
      {"rounds down below a half", {2, 2}, Grey({0, 0, 0, 1}), {1, 1}, Grey({0})},
      {"two blocks side by side", {4, 2}, Grey({0, 0, 200, 200, 0, 0, 100, 100}), {2, 1}, Grey({0, 150})},
      {"an odd side leaves its last column", {3, 2}, Grey({10, 20, 250, 30, 40, 250}), {1, 1}, Grey({25})},
      {"a side of one stays one", {1, 4}, Grey({0, 10, 100, 200}), {1, 2}, Grey({5, 150})},
      {"one pixel", {1, 1}, Grey({77}), {1, 1}, Grey({77})},
  };
  for (const auto& [name, size, rgba, half, expected] : cases) {
    EXPECT_EQ(HalfSize(size), half) << name;
    // In the 3 by 2 case the block holds 10, 20, 30 and 40, whose mean is 25; both 250s are
    // dropped.
    EXPECT_EQ(HalveRgba(rgba, size), expected) << name;
  }
}

TEST(Mipmaps, ChannelsAreAveragedApart) {
  const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0};
  // Red is 255 / 4 = 63.75, giving 64. Alpha is 510 / 4 = 127.5, so an exact half rounds up to
  // 128.
  EXPECT_EQ(HalveRgba(rgba, {2, 2}), (std::vector<uint8_t>{64, 0, 64, 128}));
}

}  // namespace
}  // namespace popcomb::detail
