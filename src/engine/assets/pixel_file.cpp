#include "engine/assets/pixel_file.h"

#include <zstd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/mipmaps.h"

namespace popcomb {
namespace {

constexpr std::array<char, 4> kMagic = {'P', 'X', 'Z', '2'};
constexpr size_t kHeaderBytes = 16;
// The buffer a stream goes through: a level's rows are handed on once this much of them has come.
constexpr size_t kBandBytes = size_t{1} << 20;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct StreamFreer {
  void operator()(ZSTD_DStream* stream) const { ZSTD_freeDStream(stream); }
};

void PutU32(uint8_t* into, uint32_t value) {
  for (int i = 0; i < 4; ++i) into[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetU32(const uint8_t* from) {
  return from[0] | (from[1] << 8U) | (from[2] << 16U) | (static_cast<uint32_t>(from[3]) << 24U);
}

size_t ByteCount(Vec2i size) { return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4; }

int LevelCount(Vec2i size) {
  int levels = 1;
  for (; size != Vec2i(1); size = detail::HalfSize(size)) ++levels;
  return levels;
}

size_t AllLevelsBytes(Vec2i size, int levels) {
  size_t bytes = 0;
  for (int level = 0; level < levels; ++level, size = detail::HalfSize(size)) bytes += ByteCount(size);
  return bytes;
}

// Reads and checks the header; the file is left at the start of the pixels.
std::optional<PixelFileInfo> ReadHeader(std::FILE* file, const std::string& path) {
  std::array<uint8_t, kHeaderBytes> header{};
  if (std::fread(header.data(), 1, header.size(), file) != header.size() ||
      std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0) {
    Log::Error("The picture {} is not a pixel file", path);
    return std::nullopt;
  }
  const uint32_t width = GetU32(header.data() + 4);
  const uint32_t height = GetU32(header.data() + 8);
  const uint32_t levels = GetU32(header.data() + 12);
  if (width == 0 || height == 0 || width > kLargestPixelFileSide || height > kLargestPixelFileSide) {
    Log::Error("The picture {} claims a size of {}x{} pixels", path, width, height);
    return std::nullopt;
  }
  const Vec2i size(static_cast<int>(width), static_cast<int>(height));
  if (levels != static_cast<uint32_t>(LevelCount(size))) {
    Log::Error("The picture {} claims {} levels", path, levels);
    return std::nullopt;
  }
  return PixelFileInfo{size, static_cast<int>(levels)};
}

std::optional<PixelFileInfo> Open(const std::string& path, File& file) {
  file.reset(std::fopen(path.c_str(), "rb"));
  if (!file) {
    Log::Error("Cannot read the picture {}", path);
    return std::nullopt;
  }
  return ReadHeader(file.get(), path);
}

}  // namespace

bool WritePixelFile(const std::string& path, Vec2i size, std::span<const uint8_t> rgba, int effort) {
  const bool fits = size.x > 0 && size.y > 0 && size.x <= kLargestPixelFileSide && size.y <= kLargestPixelFileSide &&
                    rgba.size() == ByteCount(size);
  if (!fits) {
    Log::Error("Cannot write the picture {}: {} bytes are not {}x{} pixels", path, rgba.size(), size.x, size.y);
    return false;
  }
  const int levels = LevelCount(size);
  std::vector<uint8_t> all(ByteCount(size));
  detail::Premultiply(rgba.data(), all.data(), rgba.size() / 4);
  all.reserve(AllLevelsBytes(size, levels));
  size_t at = 0;
  for (Vec2i side = size; side != Vec2i(1); side = detail::HalfSize(side)) {
    const std::vector<uint8_t> half =
        detail::HalveRgba(std::span<const uint8_t>(all).subspan(at, ByteCount(side)), side);
    at = all.size();
    all.insert(all.end(), half.begin(), half.end());
  }
  std::vector<uint8_t> bytes(kHeaderBytes + ZSTD_compressBound(all.size()));
  std::memcpy(bytes.data(), kMagic.data(), kMagic.size());
  PutU32(bytes.data() + 4, static_cast<uint32_t>(size.x));
  PutU32(bytes.data() + 8, static_cast<uint32_t>(size.y));
  PutU32(bytes.data() + 12, static_cast<uint32_t>(levels));
  // With the frame's checksum, a damaged page is refused rather than drawn wrong.
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, effort);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
  const size_t packed =
      ZSTD_compress2(context.get(), bytes.data() + kHeaderBytes, bytes.size() - kHeaderBytes, all.data(), all.size());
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

std::optional<PixelFileInfo> ReadPixelFileInfo(const std::string& path) {
  File file;
  return Open(path, file);
}

bool StreamPixelFile(const std::string& path, const std::function<void(const PixelBand&)>& take) {
  File file;
  const std::optional<PixelFileInfo> info = Open(path, file);
  if (!info) return false;
  const std::unique_ptr<ZSTD_DStream, StreamFreer> stream(ZSTD_createDStream());
  std::vector<uint8_t> packed(ZSTD_DStreamInSize());
  std::vector<uint8_t> band;
  ZSTD_inBuffer in{packed.data(), 0, 0};
  bool isFrameDone = false;
  enum class Fill { Full, Ended, Damaged };
  // Fills `into` from the frame, and says whether the frame ended first or does not unpack.
  const auto fill = [&](std::span<uint8_t> into) {
    ZSTD_outBuffer out{into.data(), into.size(), 0};
    while (out.pos < out.size) {
      if (isFrameDone) return Fill::Ended;
      if (in.pos == in.size) {
        in.size = std::fread(packed.data(), 1, packed.size(), file.get());
        in.pos = 0;
      }
      // At the end of the file the stream may still hold pixels it unpacked before.
      const size_t before = out.pos;
      const size_t left = ZSTD_decompressStream(stream.get(), &out, &in);
      if (ZSTD_isError(left)) return Fill::Damaged;
      isFrameDone = left == 0;
      if (in.size == 0 && out.pos == before && !isFrameDone) return Fill::Damaged;
    }
    return Fill::Full;
  };
  Vec2i size = info->size;
  for (int level = 0; level < info->levels; ++level, size = detail::HalfSize(size)) {
    const size_t rowBytes = ByteCount({size.x, 1});
    const int bandRows = static_cast<int>(std::max<size_t>(1, kBandBytes / rowBytes));
    for (int row = 0; row < size.y; row += bandRows) {
      const int rows = std::min(bandRows, size.y - row);
      band.resize(rowBytes * static_cast<size_t>(rows));
      if (fill(band) != Fill::Full) {
        Log::Error("The picture {} is damaged: its pixels end early or do not unpack", path);
        return false;
      }
      take({info->levels, level, size, row, rows, band});
    }
  }
  // The frame ends with the last level, and its checksum holds.
  std::array<uint8_t, 1> extra{};
  if (fill(extra) != Fill::Ended) {
    Log::Error("The picture {} is damaged: it holds more than its levels, or its checksum fails", path);
    return false;
  }
  return true;
}

std::optional<RgbaImage> ReadPixelFile(const std::string& path) {
  RgbaImage image;
  const bool isRead = StreamPixelFile(path, [&image](const PixelBand& band) {
    if (band.level != 0) return;
    image.size = band.levelSize;
    image.rgba.insert(image.rgba.end(), band.rgba.begin(), band.rgba.end());
  });
  if (!isRead) return std::nullopt;
  return image;
}

}  // namespace popcomb
