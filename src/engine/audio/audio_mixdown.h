// What the voices sound like together, mixed in memory rather than by the sound device: for checking a scene's
// loudness by number or by ear. The mix follows the same frame clock as the voices, so it is the same with a
// device, without one and in tests.
//
//   Audio::StartMixdown();
//   ... play ...
//   const Audio::Mixdown mix = Audio::StopMixdown();
//   Audio::WriteWav(mix, "level.wav");
//
// The sum of many voices can pass full scale; the mix-down runs it through the same kind of limiter the device
// uses, so what it writes never clips, and it counts how often and how far the raw sum went past.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace popcomb::Audio {

inline constexpr int kMixdownRate = 44100;

// A brick-wall limiter with an instant attack and a smooth release: no sample leaves it above `ceiling`.
class Limiter {
 public:
  explicit Limiter(float ceiling = 0.97F, float releaseSeconds = 0.08F, int sampleRate = kMixdownRate);
  // One stereo frame in place.
  void Process(float& left, float& right);
  float Gain() const { return _gain; }

 private:
  float _ceiling;
  float _release;
  float _gain = 1;
};

struct Mixdown {
  // Interleaved stereo frames at kMixdownRate, after the limiter, within -1 to 1.
  std::vector<float> samples;
  float seconds = 0;
  // The loudest sample of the raw sum and of what came out of the limiter.
  float rawPeak = 0;
  float peak = 0;
  // Samples of the raw sum past full scale: those that would have clipped without the limiter.
  int64_t rawClippedSamples = 0;
  // The deepest the limiter turned the mix down, as a gain (1: never).
  float lowestGain = 1;
};

// Starts a fresh mix-down; one already running is dropped.
void StartMixdown();
bool IsMixingDown();
// Ends the mix-down and returns it; an empty one when none was running.
Mixdown StopMixdown();
// Writes 16-bit stereo PCM; false, with the reason logged, when the file cannot be written.
bool WriteWav(const Mixdown& mixdown, const std::string& path);

namespace mixing {
// For the mixer: a voice's clip from `position` seconds at `pitch` and `gain`, over the frame about to be added.
struct MixVoice {
  const std::vector<int16_t>* samples;
  int channels;
  int sampleRate;
  double position;
  float pitch;
  float gain;
  bool isLooping;
};
// Adds `seconds` of the given voices to the running mix-down.
void MixFrame(const std::vector<MixVoice>& voices, double seconds);
}  // namespace mixing

}  // namespace popcomb::Audio
