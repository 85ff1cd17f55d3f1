/*
 * Reads and writes PNG files through stb, turning its failures into logged errors.
 */
#include "engine/assets/png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/core/log.h"

namespace popcomb {

std::optional<RgbaImage> ReadPng(const std::string& path) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // Asking for 4 channels gives RGBA whatever the file holds; `channels` only reports the file's
  // own count and is not used.
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    Log::Error("Cannot read the picture {}: {}", path, stbi_failure_reason());
    return std::nullopt;
  }
  RgbaImage image{{width, height}, {pixels, pixels + static_cast<size_t>(width) * height * 4}};
  stbi_image_free(pixels);
  return image;
}

bool WritePng(const std::string& path, Vec2i size, std::span<const uint8_t> rgba) {
  const bool fits = size.x > 0 && size.y > 0 && rgba.size() == static_cast<size_t>(size.x) * size.y * 4;
  // The size is tested first, so stb never reads beyond the end of `rgba`.
  if (!fits || !stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4)) {
    Log::Error("Cannot write the picture {}", path);
    return false;
  }
  return true;
}

}  // namespace popcomb
