/*
 * Opens WAV files by their headers and puts off reading the sound until it is asked for. Open
 * fills a Data with the format and the place of the samples, which is enough for Length, Channels
 * and SampleRate. Samples then reads them once, on its first call. Load keeps one clip for each
 * name, while FromFile makes a new clip on each call and reads it at once. A clip without Data is
 * empty, and its methods answer with defaults.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace popcomb {
namespace {

// Name and Samples return references, so an empty clip needs something to refer to that outlives
// the call.
const std::string kNoName;
const std::vector<int16_t> kNoSamples;

uint32_t ReadU32(const char* bytes) {
  // Plain char may be signed, and a byte of 128 or more would then spread its sign over the higher
  // bits.
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return b[0] | (b[1] << 8U) | (b[2] << 16U) | (static_cast<uint32_t>(b[3]) << 24U);
}
uint16_t ReadU16(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return static_cast<uint16_t>(b[0] | (b[1] << 8U));
}

// Starts at 1, leaving 0 for the empty clip.
int NextSerial() {
  static int serial = 0;
  return ++serial;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads `count` bytes at `at`; false when the file holds fewer.
bool ReadAt(std::FILE* file, size_t at, char* into, size_t count) {
  return std::fseek(file, static_cast<long>(at), SEEK_SET) == 0 && std::fread(into, 1, count, file) == count;
}

// Where a file's sound lies, from its header.
struct Layout {
  int channels = 1;
  int sampleRate = 44100;
  size_t offset = 0;
  // Single values over all channels: one second of stereo at 44100 has 88200.
  size_t sampleCount = 0;
};

// Walks the chunks of a WAV file to its format and to where its sound lies, without reading the sound.
bool ReadLayout(std::FILE* file, const std::string& path, size_t fileSize, Layout& layout) {
  char head[12];
  if (!ReadAt(file, 0, head, sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0) {
    Log::Error("Sound file {} is not a WAV file", path);
    return false;
  }
  bool hasFormat = false;
  size_t at = 12;
  char chunk[8];
  while (at + 8 <= fileSize && ReadAt(file, at, chunk, sizeof chunk)) {
    const std::string_view id(chunk, 4);
    const size_t size = ReadU32(chunk + 4);
    const size_t body = at + 8;
    // A chunk that claims more than the file holds ends the walk with the error below. The loop's
    // test keeps `body` within the file, so the subtraction cannot wrap.
    if (size > fileSize - body) break;
    char format[16];
    // Only the first 16 bytes matter here; a longer format chunk is accepted and its rest skipped.
    if (id == "fmt " && size >= 16 && ReadAt(file, body, format, sizeof format)) {
      const uint16_t tag = ReadU16(format);
      layout.channels = ReadU16(format + 2);
      layout.sampleRate = static_cast<int>(ReadU32(format + 4));
      const uint16_t bits = ReadU16(format + 14);
      if (tag != 1 || bits != 16 || layout.channels < 1 || layout.channels > 2 || layout.sampleRate <= 0) {
        Log::Error("Sound file {} is not 16-bit PCM in one or two channels", path);
        return false;
      }
      hasFormat = true;
    } else if (id == "data" && hasFormat) {
      layout.offset = body;
      // Two bytes a sample; an odd last byte is dropped.
      layout.sampleCount = size / 2;
      return true;
    }
    // Chunks start at even offsets, so an odd size has a padding byte after it: a body of 5 bytes
    // at 20 puts the next chunk at 26.
    at = body + size + (size & 1U);
  }
  Log::Error("Sound file {} has no sound in it", path);
  return false;
}

}  // namespace

std::shared_ptr<AudioClip::Data> AudioClip::Open(std::string name, const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    Log::Error("Missing sound file {}", path);
    return nullptr;
  }
  std::fseek(file.get(), 0, SEEK_END);
  const long fileSize = std::ftell(file.get());
  Layout layout;
  // ftell gives -1 when it fails, which must be caught before the cast to size_t makes it huge.
  if (fileSize < 0 || !ReadLayout(file.get(), path, static_cast<size_t>(fileSize), layout)) return nullptr;
  auto data = std::make_shared<Data>();
  data->name = std::move(name);
  data->channels = layout.channels;
  data->sampleRate = layout.sampleRate;
  data->sampleCount = layout.sampleCount;
  // The file is closed on return; ReadSamples opens it again by this path and offset.
  data->path = path;
  data->offset = layout.offset;
  data->serial = NextSerial();
  return data;
}

// Called through call_once on the clip's `read` flag, so it runs once for each Data, however many
// clips share it. The bytes go straight into 16-bit values, which suits a little-endian machine.
void AudioClip::ReadSamples(const Data& data) {
  data.samples.resize(data.sampleCount);
  const File file(std::fopen(data.path.c_str(), "rb"));
  if (!file || !ReadAt(file.get(), data.offset, reinterpret_cast<char*>(data.samples.data()), data.sampleCount * 2)) {
    Log::Error("Sound file {} can no longer be read", data.path);
    // The clip keeps its full length in silence, so voices that play it still end on time. The
    // read is not tried again.
    std::fill(data.samples.begin(), data.samples.end(), int16_t{0});
  }
}

AudioClip AudioClip::FromFile(std::string name, const std::string& path) {
  std::shared_ptr<Data> data = Open(std::move(name), path);
  if (!data) return {};
  // Uses the same flag as Samples, which then finds the work done and does not go back to the
  // file.
  std::call_once(data->read, [&data] { ReadSamples(*data); });
  return AudioClip(std::move(data));
}

AudioClip AudioClip::Load(std::string_view name) {
  // Files do not change while the game runs, so every run in the process shares the clips; a failure is kept
  // too, so it is logged once.
  static std::mutex guard;
  static std::map<std::string, AudioClip, std::less<>> clips;
  // Held while the file is opened, so two threads asking for the same new name open it once.
  const std::lock_guard lock(guard);
  const auto found = clips.find(name);
  if (found != clips.end()) return found->second;
  AudioClip clip(Open(std::string(name), Paths::Assets() + "/sound/" + std::string(name) + ".wav"));
  clips.emplace(std::string(name), clip);
  return clip;
}

const std::string& AudioClip::Name() const { return _data ? _data->name : kNoName; }

float AudioClip::Length() const {
  if (!_data) return 0;
  // Divides by the channels to get frames: 88200 samples in stereo at 44100 last one second, not
  // two. ReadLayout lets neither channels nor sample rate be 0.
  const size_t frames = _data->sampleCount / static_cast<size_t>(_data->channels);
  return static_cast<float>(static_cast<double>(frames) / _data->sampleRate);
}

int AudioClip::Channels() const { return _data ? _data->channels : 1; }
int AudioClip::SampleRate() const { return _data ? _data->sampleRate : 44100; }
const std::vector<int16_t>& AudioClip::Samples() const {
  if (!_data) return kNoSamples;
  // Other threads that ask meanwhile wait here until the samples are complete.
  std::call_once(_data->read, [this] { ReadSamples(*_data); });
  return _data->samples;
}
int AudioClip::Serial() const { return _data ? _data->serial : 0; }

}  // namespace popcomb
