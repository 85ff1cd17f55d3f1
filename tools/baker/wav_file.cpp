/*
 * Builds the whole file in memory, a 44-byte header and then the samples as 16-bit integers, and
 * writes it in one go. Put lays down each number low byte first, as WAV requires.
 */
#include "tools/baker/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace baker {
namespace {

void Put(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFU));
}

}  // namespace

void WriteWav(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate) {
  const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
  std::string bytes = "RIFF";
  // Counts everything after this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
  // chunk's header, then the samples.
  Put(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);
  Put(bytes, 1, 2);
  Put(bytes, static_cast<uint32_t>(channels), 2);
  Put(bytes, static_cast<uint32_t>(sampleRate), 4);
  Put(bytes, static_cast<uint32_t>(sampleRate * channels * 2), 4);
  Put(bytes, static_cast<uint32_t>(channels * 2), 2);
  Put(bytes, 16, 2);
  bytes += "data";
  Put(bytes, dataSize, 4);
  for (const float sample : samples) {
    // Clamped before scaling, since a value past 32767 would wrap round to the opposite sign.
    const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
    Put(bytes, static_cast<uint16_t>(value), 2);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A short file is only written out when it is closed, so only then does a full disk show.
  file.close();
  if (!file) throw std::runtime_error("Cannot write " + path);
}

}  // namespace baker
