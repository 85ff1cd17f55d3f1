// The baked form of the atlas pages: a small header, then every level of the picture's mipmaps, premultiplied as
// the GPU keeps them. It reads many times faster than a PNG of the same picture and goes to the GPU as it is,
// without a pass over its pixels.
//
//   bytes 0-3    "PXR1"
//   bytes 4-15   width, height and the number of levels, unsigned 32-bit little-endian
//   bytes 16-23  a checksum of the pixels, unsigned 64-bit little-endian
//   then         level 0 (RGBA8, premultiplied, rows from the top), then each smaller level, each side halved and
//                rounded down but never below 1, down to one pixel
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/png.h"
#include "engine/core/math.h"

namespace popcomb {

// Sides beyond this are taken for a damaged file.
inline constexpr int kLargestPixelFileSide = 16384;

struct PixelFileInfo {
  Vec2i size;
  int levels = 1;
};

// Writes straight-alpha RGBA8 pixels with all their levels. Returns whether the file was written; a failure is
// logged as an error.
bool WritePixelFile(const std::string& path, Vec2i size, std::span<const uint8_t> rgba);
// The header alone; nothing, with the reason logged, when it is not sound.
std::optional<PixelFileInfo> ReadPixelFileInfo(const std::string& path);
// Level 0, premultiplied. An unreadable, short or damaged file is logged as an error, naming it, and gives nothing.
std::optional<RgbaImage> ReadPixelFile(const std::string& path);

// A run of whole rows of one level.
struct PixelBand {
  int levels = 1;
  int level = 0;
  Vec2i levelSize;
  int firstRow = 0;
  int rows = 0;
  std::span<const uint8_t> rgba;
};
// Hands the pixels of every level to `take`, level by level and a few rows at a time, through one small buffer.
// False, with the reason logged, when the file is damaged; `take` may have had some bands by then.
bool StreamPixelFile(const std::string& path, const std::function<void(const PixelBand&)>& take);

}  // namespace popcomb
