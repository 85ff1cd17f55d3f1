/*
 * Builds a 16-bit WAV in memory, header then samples, and loads clips from such bytes through a
 * file in the test's folder.
 */
#include "tests/support/wav_clip.h"

#include <cstdint>
#include <vector>

namespace popcomb {

std::string WavBytes(int frames, int channels, int sampleRate) {
  std::vector<int16_t> samples(static_cast<size_t>(frames * channels));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i % 200);
  const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
  std::string bytes;
  // RIFF numbers go low byte first: 44100 (0xAC44) is written as 44 AC 00 00.
  auto put32 = [&bytes](uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFU));
  };
  auto put16 = [&bytes](uint32_t value) {
    bytes.push_back(static_cast<char>(value & 0xFFU));
    bytes.push_back(static_cast<char>((value >> 8U) & 0xFFU));
  };
  bytes += "RIFF";
  // The size counts what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data
  // header, then the samples.
  put32(36 + dataSize);
  bytes += "WAVEfmt ";
  put32(16);
  put16(1);
  put16(static_cast<uint32_t>(channels));
  put32(static_cast<uint32_t>(sampleRate));
  put32(static_cast<uint32_t>(sampleRate * channels * 2));
  put16(static_cast<uint32_t>(channels * 2));
  put16(16);
  bytes += "data";
  put32(dataSize);
  bytes.append(reinterpret_cast<const char*>(samples.data()), dataSize);
  return bytes;
}

AudioClip WavClip(const TempFolder& folder, const std::string& name, double seconds) {
  constexpr int kRate = 44100;
  // The rate isn't passed on, so kRate must equal the default of WavBytes; 0.5 seconds gives 22050
  // frames.
  return AudioClip::FromFile(name, folder.Write(name + ".wav", WavBytes(static_cast<int>(seconds * kRate))));
}

}  // namespace popcomb
