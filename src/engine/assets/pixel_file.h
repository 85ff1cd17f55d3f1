// The baked form of the atlas pages: a small header and the RGBA8 pixels (straight alpha, rows from the top)
// compressed with zstd, which the game reads several times faster than a PNG of the same picture.
//
//   bytes 0-3  "PXZ1"
//   bytes 4-11 width and height, unsigned 32-bit little-endian
//   then       one zstd frame of width * height * 4 bytes
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/png.h"
#include "engine/core/math.h"

namespace popcomb {

// Sides beyond this are taken for a damaged file.
inline constexpr int kLargestPixelFileSide = 16384;

// Returns whether the file was written; a failure is logged as an error. `level` is zstd's, 1 to 19.
bool WritePixelFile(const std::string& path, Vec2i size, std::span<const uint8_t> rgba, int level = 9);
// An unreadable, short or damaged file is logged as an error, naming it, and gives nothing.
std::optional<RgbaImage> ReadPixelFile(const std::string& path);
// The picture's size from the header alone; nothing, with the reason logged, when the header is not sound.
std::optional<Vec2i> ReadPixelFileSize(const std::string& path);

}  // namespace popcomb
