// PNG files in and out: the atlas pages, screenshots and the pictures tests compare.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace popcomb {

// RGBA8 with straight alpha, rows from the top.
struct RgbaImage {
  Vec2i size;
  std::vector<uint8_t> rgba;
};

// An unreadable file is logged as an error and gives nothing.
std::optional<RgbaImage> ReadPng(const std::string& path);
// Returns whether the file was written; a failure is logged as an error.
bool WritePng(const std::string& path, Vec2i size, std::span<const uint8_t> rgba);

}  // namespace popcomb
