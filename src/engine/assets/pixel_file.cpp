/*
 * Writes a picture with its whole mipmap chain to one file and streams it back in bands of rows.
 * The writer premultiplies the pixels, halves level after level into one growing buffer and puts
 * that buffer's checksum in the header. The readers open the file through Open, which refuses a
 * bad header before a pixel is read; StreamPixelFile then sums the bands as it hands them on, so
 * it can judge the pixels only at the end. ReadPixelFile is such a stream that keeps level 0.
 * Writer and reader must agree on the order of levels, the halving and the checksum, or files
 * already baked are refused.
 */
#include "engine/assets/pixel_file.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/mipmaps.h"

namespace popcomb {
namespace {

constexpr std::array<char, 4> kMagic = {'P', 'X', 'R', '1'};
constexpr size_t kHeaderBytes = 24;
// The buffer a stream goes through: a level's rows are handed on once this much of them has come.
constexpr size_t kBandBytes = size_t{1} << 20;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A running check of the pixels, eight bytes at a time, however they are cut into bands.
class Checksum {
 public:
  // Completes the word the last call left open, then takes whole words, then keeps the tail for
  // the next call. So 12 bytes followed by 4 give the same sum as 16 at once. The copied words
  // match AddByte's low-byte-first packing on a little-endian machine.
  void Add(std::span<const uint8_t> bytes) {
    size_t at = 0;
    for (; at < bytes.size() && _filled > 0; ++at) AddByte(bytes[at]);
    // Whole words straight from the bytes: a page is tens of megabytes.
    for (; at + 8 <= bytes.size(); at += 8) {
      uint64_t word = 0;
      std::memcpy(&word, bytes.data() + at, 8);
      _word = word;
      Mix();
    }
    for (; at < bytes.size(); ++at) AddByte(bytes[at]);
  }
  // Mixes in a last partial word, padded with zeros, so it belongs after the last Add: bytes added
  // later would start a new word and change the sum.
  uint64_t Value() {
    if (_filled > 0) Mix();
    return _hash;
  }

 private:
  void AddByte(uint8_t byte) {
    _word |= static_cast<uint64_t>(byte) << (8 * _filled);
    if (++_filled == 8) Mix();
  }
  // Each word goes through the hash left by those before it, so the order of the words counts as
  // well as their values. The word is cleared because AddByte only ORs bits into it.
  void Mix() {
    _hash = (_hash ^ _word) * 0x9E3779B97F4A7C15ULL;
    _hash ^= _hash >> 29U;
    _word = 0;
    _filled = 0;
  }
  uint64_t _hash = 0xCBF29CE484222325ULL;
  uint64_t _word = 0;
  int _filled = 0;
};

// Byte by byte, so the file is little-endian on any machine: 0x01020304 is stored as 04 03 02 01.
void PutU32(uint8_t* into, uint32_t value) {
  for (int i = 0; i < 4; ++i) into[i] = static_cast<uint8_t>(value >> (8 * i));
}

// The top byte is widened before its shift; as a plain int, 128 or more shifted by 24 would run
// into the sign bit.
uint32_t GetU32(const uint8_t* from) {
  return from[0] | (from[1] << 8U) | (from[2] << 16U) | (static_cast<uint32_t>(from[3]) << 24U);
}

uint64_t GetU64(const uint8_t* from) { return GetU32(from) | (static_cast<uint64_t>(GetU32(from + 4)) << 32U); }

// The sides must not be negative, as the cast would make them huge. WritePixelFile tests them
// before it calls this.
size_t ByteCount(Vec2i size) { return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4; }

// Counts the full picture and each halving down to one pixel: 5x3, 2x1, 1x1 gives 3.
int LevelCount(Vec2i size) {
  int levels = 1;
  for (; size != Vec2i(1); size = detail::HalfSize(size)) ++levels;
  return levels;
}

// For 4x2 pixels and 3 levels: 32 + 8 + 4 = 44 bytes.
size_t AllLevelsBytes(Vec2i size, int levels) {
  size_t bytes = 0;
  for (int level = 0; level < levels; ++level, size = detail::HalfSize(size)) bytes += ByteCount(size);
  return bytes;
}

struct Header {
  PixelFileInfo info;
  uint64_t checksum = 0;
};

// Reads and checks the header; the file is left at the start of the pixels.
std::optional<Header> ReadHeader(std::FILE* file, const std::string& path) {
  std::array<uint8_t, kHeaderBytes> header{};
  if (std::fread(header.data(), 1, header.size(), file) != header.size() ||
      std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0) {
    Log::Error("The picture {} is not a pixel file", path);
    return std::nullopt;
  }
  const uint32_t width = GetU32(header.data() + 4);
  const uint32_t height = GetU32(header.data() + 8);
  const uint32_t levels = GetU32(header.data() + 12);
  // Tested while still unsigned, so the casts to int below cannot overflow and the level count is
  // worked out from sides in range.
  if (width == 0 || height == 0 || width > kLargestPixelFileSide || height > kLargestPixelFileSide) {
    Log::Error("The picture {} claims a size of {}x{} pixels", path, width, height);
    return std::nullopt;
  }
  const Vec2i size(static_cast<int>(width), static_cast<int>(height));
  // The count follows from the size, so any other number means a damaged header. StreamPixelFile
  // relies on it to stop at one pixel.
  if (levels != static_cast<uint32_t>(LevelCount(size))) {
    Log::Error("The picture {} claims {} levels", path, levels);
    return std::nullopt;
  }
  return Header{{size, static_cast<int>(levels)}, GetU64(header.data() + 16)};
}

// The handle belongs to the caller's `file` even when the header is refused, and closes when that
// goes out of scope.
std::optional<Header> Open(const std::string& path, File& file) {
  file.reset(std::fopen(path.c_str(), "rb"));
  if (!file) {
    Log::Error("Cannot read the picture {}", path);
    return std::nullopt;
  }
  return ReadHeader(file.get(), path);
}

}  // namespace

bool WritePixelFile(const std::string& path, Vec2i size, std::span<const uint8_t> rgba) {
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
  // `at` is where the level being halved starts in `all`: for 4x2 pixels 0, then 32. A picture of
  // one pixel skips the loop, as level 0 is all it has.
  for (Vec2i side = size; side != Vec2i(1); side = detail::HalfSize(side)) {
    const std::vector<uint8_t> half =
        detail::HalveRgba(std::span<const uint8_t>(all).subspan(at, ByteCount(side)), side);
    // Taken before the insert, while the end of the buffer is still the start of the new level.
    at = all.size();
    all.insert(all.end(), half.begin(), half.end());
  }
  Checksum checksum;
  checksum.Add(all);
  const uint64_t check = checksum.Value();
  std::array<uint8_t, kHeaderBytes> header{};
  std::memcpy(header.data(), kMagic.data(), kMagic.size());
  PutU32(header.data() + 4, static_cast<uint32_t>(size.x));
  PutU32(header.data() + 8, static_cast<uint32_t>(size.y));
  PutU32(header.data() + 12, static_cast<uint32_t>(levels));
  // With the pixels' checksum, a damaged page is refused rather than drawn wrong.
  PutU32(header.data() + 16, static_cast<uint32_t>(check));
  PutU32(header.data() + 20, static_cast<uint32_t>(check >> 32U));
  const File file(std::fopen(path.c_str(), "wb"));
  // The flush brings out a full disk here; FileCloser ignores what fclose returns.
  const bool isWritten = file && std::fwrite(header.data(), 1, header.size(), file.get()) == header.size() &&
                         std::fwrite(all.data(), 1, all.size(), file.get()) == all.size() &&
                         std::fflush(file.get()) == 0;
  if (!isWritten) Log::Error("Cannot write the picture {}", path);
  return isWritten;
}

// Reads only the header, so a file that passes here can still fail in StreamPixelFile for its
// pixels.
std::optional<PixelFileInfo> ReadPixelFileInfo(const std::string& path) {
  File file;
  const std::optional<Header> header = Open(path, file);
  if (!header) return std::nullopt;
  return header->info;
}

bool StreamPixelFile(const std::string& path, const std::function<void(const PixelBand&)>& take) {
  File file;
  const std::optional<Header> header = Open(path, file);
  if (!header) return false;
  const PixelFileInfo& info = header->info;
  Checksum checksum;
  std::vector<uint8_t> band;
  Vec2i size = info.size;
  for (int level = 0; level < info.levels; ++level, size = detail::HalfSize(size)) {
    const size_t rowBytes = ByteCount({size.x, 1});
    // A level 2048 pixels wide has rows of 8192 bytes, so 128 rows make a band. At least one row
    // is taken, or the loop below would not advance.
    const int bandRows = static_cast<int>(std::max<size_t>(1, kBandBytes / rowBytes));
    for (int row = 0; row < size.y; row += bandRows) {
      const int rows = std::min(bandRows, size.y - row);
      band.resize(rowBytes * static_cast<size_t>(rows));
      if (std::fread(band.data(), 1, band.size(), file.get()) != band.size()) {
        Log::Error("The picture {} is damaged: its pixels end early", path);
        return false;
      }
      checksum.Add(band);
      // The band's pixels lie in a buffer that the next read overwrites, so `take` must copy what
      // it wants to keep.
      take({info.levels, level, size, row, rows, band});
    }
  }
  // The file ends with the last level, and the checksum holds.
  if (std::fgetc(file.get()) != EOF || checksum.Value() != header->checksum) {
    Log::Error("The picture {} is damaged: it holds more than its levels, or its checksum fails", path);
    return false;
  }
  return true;
}

std::optional<RgbaImage> ReadPixelFile(const std::string& path) {
  RgbaImage image;
  const bool isRead = StreamPixelFile(path, [&image](const PixelBand& band) {
    // The smaller levels are still read and summed, since the checksum covers them too.
    if (band.level != 0) return;
    image.size = band.levelSize;
    image.rgba.insert(image.rgba.end(), band.rgba.begin(), band.rgba.end());
  });
  // Rows gathered before a failure are dropped with the image, so a caller never gets part of a
  // picture.
  if (!isRead) return std::nullopt;
  return image;
}

}  // namespace popcomb
