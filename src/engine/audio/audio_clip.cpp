#include "engine/audio/audio_clip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace popcomb {
namespace {

const std::string kNoName;
const std::vector<int16_t> kNoSamples;

uint32_t ReadU32(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return b[0] | (b[1] << 8U) | (b[2] << 16U) | (static_cast<uint32_t>(b[3]) << 24U);
}
uint16_t ReadU16(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return static_cast<uint16_t>(b[0] | (b[1] << 8U));
}

int NextSerial() {
  static int serial = 0;
  return ++serial;
}

}  // namespace

AudioClip AudioClip::FromFile(std::string name, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("Missing sound file {}", path);
    return {};
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    Log::Error("Sound file {} is not a WAV file", path);
    return {};
  }
  auto data = std::make_shared<Data>();
  data->name = std::move(name);
  bool hasFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id(bytes.data() + at, 4);
    const size_t size = ReadU32(bytes.data() + at + 4);
    const size_t body = at + 8;
    if (size > bytes.size() - body) break;
    if (id == "fmt " && size >= 16) {
      const uint16_t format = ReadU16(bytes.data() + body);
      data->channels = ReadU16(bytes.data() + body + 2);
      data->sampleRate = static_cast<int>(ReadU32(bytes.data() + body + 4));
      const uint16_t bits = ReadU16(bytes.data() + body + 14);
      if (format != 1 || bits != 16 || data->channels < 1 || data->channels > 2 || data->sampleRate <= 0) {
        Log::Error("Sound file {} is not 16-bit PCM in one or two channels", path);
        return {};
      }
      hasFormat = true;
    } else if (id == "data" && hasFormat) {
      data->samples.resize(size / 2);
      std::memcpy(data->samples.data(), bytes.data() + body, data->samples.size() * 2);
      data->serial = NextSerial();
      return AudioClip(std::move(data));
    }
    at = body + size + (size & 1U);
  }
  Log::Error("Sound file {} has no sound in it", path);
  return {};
}

AudioClip AudioClip::Load(std::string_view name) {
  // Files do not change while the game runs, so every run in the process shares the clips; a failure is kept
  // too, so it is logged once.
  static std::mutex guard;
  static std::map<std::string, AudioClip, std::less<>> clips;
  const std::lock_guard lock(guard);
  const auto found = clips.find(name);
  if (found != clips.end()) return found->second;
  AudioClip clip = FromFile(std::string(name), Paths::Assets() + "/sound/" + std::string(name) + ".wav");
  clips.emplace(std::string(name), clip);
  return clip;
}

const std::string& AudioClip::Name() const { return _data ? _data->name : kNoName; }

float AudioClip::Length() const {
  if (!_data) return 0;
  const size_t frames = _data->samples.size() / static_cast<size_t>(_data->channels);
  return static_cast<float>(static_cast<double>(frames) / _data->sampleRate);
}

int AudioClip::Channels() const { return _data ? _data->channels : 1; }
int AudioClip::SampleRate() const { return _data ? _data->sampleRate : 44100; }
const std::vector<int16_t>& AudioClip::Samples() const { return _data ? _data->samples : kNoSamples; }
int AudioClip::Serial() const { return _data ? _data->serial : 0; }

}  // namespace popcomb
