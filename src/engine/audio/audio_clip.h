// A sound baked into a WAV file, loaded once and shared by every voice that plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace popcomb {

// Cheap to copy. An empty clip plays nothing and lasts 0 seconds.
class AudioClip {
 public:
  AudioClip() = default;

  // The clip `Paths::Assets()/sound/<name>.wav`, looked up on first use. Only its header is read then; its sound
  // is read when it is first needed, so clips that are never played take no memory. A missing or broken file is
  // logged once with its path and gives an empty clip, so a sound never stops the game.
  static AudioClip Load(std::string_view name);
  // Reads a 16-bit PCM WAV file (mono or stereo); empty, with the reason logged, when it cannot.
  static AudioClip FromFile(std::string name, const std::string& path);

  explicit operator bool() const { return static_cast<bool>(_data); }
  const std::string& Name() const;
  // In seconds.
  float Length() const;
  int Channels() const;
  int SampleRate() const;
  // Interleaved frames, read from the file on the first call. A file that can no longer be read is logged and
  // gives silence of the clip's length.
  const std::vector<int16_t>& Samples() const;
  // Tells clips apart without their addresses.
  int Serial() const;

 private:
  struct Data {
    std::string name;
    int channels = 1;
    int sampleRate = 44100;
    size_t sampleCount = 0;
    int serial = 0;
    // Where the sound lies in its file, until it is read.
    std::string path;
    size_t offset = 0;
    mutable std::once_flag read;
    mutable std::vector<int16_t> samples;
  };
  explicit AudioClip(std::shared_ptr<const Data> data) : _data(std::move(data)) {}
  // Reads the header; null, with the reason logged, when the file is missing or not a clip this can play.
  static std::shared_ptr<Data> Open(std::string name, const std::string& path);
  static void ReadSamples(const Data& data);

  std::shared_ptr<const Data> _data;
};

}  // namespace popcomb
