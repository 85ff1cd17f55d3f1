#include "engine/assets/pixel_file.h"

#include <zstd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/log.h"

namespace popcomb {
namespace {

constexpr std::array<char, 4> kMagic = {'P', 'X', 'Z', '1'};
constexpr size_t kHeaderBytes = 12;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void PutU32(uint8_t* into, uint32_t value) {
  for (int i = 0; i < 4; ++i) into[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetU32(const uint8_t* from) {
  return from[0] | (from[1] << 8U) | (from[2] << 16U) | (static_cast<uint32_t>(from[3]) << 24U);
}

size_t ByteCount(Vec2i size) { return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4; }

// Reads and checks the header; the file is left at the start of the pixels.
std::optional<Vec2i> ReadHeader(std::FILE* file, const std::string& path) {
  std::array<uint8_t, kHeaderBytes> header{};
  if (std::fread(header.data(), 1, header.size(), file) != header.size() ||
      std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0) {
    Log::Error("The picture {} is not a pixel file", path);
    return std::nullopt;
  }
  const uint32_t width = GetU32(header.data() + 4);
  const uint32_t height = GetU32(header.data() + 8);
  if (width == 0 || height == 0 || width > kLargestPixelFileSide || height > kLargestPixelFileSide) {
    Log::Error("The picture {} claims a size of {}x{} pixels", path, width, height);
    return std::nullopt;
  }
  return Vec2i(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

bool WritePixelFile(const std::string& path, Vec2i size, std::span<const uint8_t> rgba, int level) {
  const bool fits = size.x > 0 && size.y > 0 && size.x <= kLargestPixelFileSide && size.y <= kLargestPixelFileSide &&
                    rgba.size() == ByteCount(size);
  if (!fits) {
    Log::Error("Cannot write the picture {}: {} bytes are not {}x{} pixels", path, rgba.size(), size.x, size.y);
    return false;
  }
  std::vector<uint8_t> bytes(kHeaderBytes + ZSTD_compressBound(rgba.size()));
  std::memcpy(bytes.data(), kMagic.data(), kMagic.size());
  PutU32(bytes.data() + 4, static_cast<uint32_t>(size.x));
  PutU32(bytes.data() + 8, static_cast<uint32_t>(size.y));
  const size_t packed =
      ZSTD_compress(bytes.data() + kHeaderBytes, bytes.size() - kHeaderBytes, rgba.data(), rgba.size(), level);
  if (ZSTD_isError(packed)) {
    Log::Error("Cannot compress the picture {}: {}", path, ZSTD_getErrorName(packed));
    return false;
  }
  bytes.resize(kHeaderBytes + packed);
  const File file(std::fopen(path.c_str(), "wb"));
  const bool isWritten =
      file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && std::fflush(file.get()) == 0;
  if (!isWritten) Log::Error("Cannot write the picture {}", path);
  return isWritten;
}

std::optional<Vec2i> ReadPixelFileSize(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    Log::Error("Cannot read the picture {}", path);
    return std::nullopt;
  }
  return ReadHeader(file.get(), path);
}

std::optional<RgbaImage> ReadPixelFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    Log::Error("Cannot read the picture {}", path);
    return std::nullopt;
  }
  const std::optional<Vec2i> size = ReadHeader(file.get(), path);
  if (!size) return std::nullopt;
  std::vector<uint8_t> packed;
  std::array<uint8_t, 1 << 16> chunk{};
  for (size_t got = 0; (got = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0;) {
    packed.insert(packed.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
  }
  // The frame must say how much it holds, and hold exactly the header's pixels.
  RgbaImage image{*size, {}};
  const unsigned long long expected = ByteCount(*size);
  if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != expected) {
    Log::Error("The picture {} is damaged: its pixels are not {}x{}", path, size->x, size->y);
    return std::nullopt;
  }
  image.rgba.resize(expected);
  const size_t unpacked = ZSTD_decompress(image.rgba.data(), image.rgba.size(), packed.data(), packed.size());
  if (ZSTD_isError(unpacked) || unpacked != expected) {
    Log::Error("The picture {} is damaged: {}", path,
               ZSTD_isError(unpacked) ? ZSTD_getErrorName(unpacked) : "its pixels are cut short");
    return std::nullopt;
  }
  return image;
}

}  // namespace popcomb
