/*
 * Mixes voices in software into stereo frames, limits the sum and can write the result as a WAV
 * file. The running mix lives in per-run state from StartMixdown to StopMixdown, and MixFrame does
 * nothing outside that span. For each output frame MixFrame samples and sums the voices, measures
 * the raw sum, then limits it and stores the pair.
 */
#include "engine/audio/audio_mixdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace popcomb::Audio {
namespace {

// The limiter's gain and the owed fraction carry over between MixFrame calls, so StartMixdown
// resets them along with the mix.
struct Running {
  std::optional<Mixdown> mixdown;
  Limiter limiter;
  // Frames owed to the mix: whole frames are written, the rest carries to the next.
  double owedFrames = 0;
};

Running& State() { return PerRun<Running>(); }

// The voice's sample at `position` seconds, channel by channel, read between neighbours.
float SampleAt(const mixing::MixVoice& voice, double position, int channel) {
  const auto frames = static_cast<int64_t>(voice.samples->size() / static_cast<size_t>(voice.channels));
  if (frames == 0) return 0;
  double at = position * voice.sampleRate;
  // A loop of 100 frames asked for frame 250.5 reads at 50.5, while a voice that does not loop is
  // silent from frame 100 on.
  if (voice.isLooping) {
    at = std::fmod(at, static_cast<double>(frames));
  } else if (at >= static_cast<double>(frames)) {
    return 0;
  }
  const auto first = static_cast<int64_t>(at);
  // After the last frame a loop blends into frame 0, which keeps its seam smooth. Without looping
  // the last frame blends with itself, so the read stays inside the samples.
  const int64_t second = voice.isLooping ? (first + 1) % frames : std::min(first + 1, frames - 1);
  const auto share = static_cast<float>(at - static_cast<double>(first));
  // A mono voice gives its one channel to both left and right.
  const int source = std::min(channel, voice.channels - 1);
  const float a = (*voice.samples)[static_cast<size_t>(first * voice.channels + source)];
  const float b = (*voice.samples)[static_cast<size_t>(second * voice.channels + source)];
  return (a + (b - a) * share) / 32768.0F;
}

// WAV numbers are little-endian, so the lowest byte goes first on any host: 44100, or 0xAC44,
// becomes 44 AC 00 00.
void Put32(std::string& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void Put16(std::string& bytes, uint16_t value) {
  bytes.push_back(static_cast<char>(value & 0xFF));
  bytes.push_back(static_cast<char>(value >> 8));
}

}  // namespace

// The release is the share of the gap to full gain closed in one frame. With the defaults, 0.08 s
// is 3528 frames, after which about 37% of the gap is left.
Limiter::Limiter(float ceiling, float releaseSeconds, int sampleRate)
    : _ceiling(ceiling), _release(1.0F - std::exp(-1.0F / (releaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::Process(float& left, float& right) {
  const float level = std::max(std::abs(left), std::abs(right));
  // The gain climbs back towards 1 smoothly, and drops at once to whatever keeps this frame under the ceiling.
  _gain += (1.0F - _gain) * _release;
  // At a ceiling of 0.97, a level of 1.94 at gain 1 brings the gain to 0.5. Both channels get the
  // same gain, which keeps the stereo balance.
  if (level * _gain > _ceiling) _gain = _ceiling / level;
  left *= _gain;
  right *= _gain;
}

void StartMixdown() {
  Running& running = State();
  running.mixdown.emplace();
  running.limiter = Limiter();
  running.owedFrames = 0;
}

bool IsMixingDown() { return State().mixdown.has_value(); }

Mixdown StopMixdown() {
  Running& running = State();
  if (!running.mixdown) return {};
  Mixdown mixdown = std::move(*running.mixdown);
  running.mixdown.reset();
  // Two samples, left and right, make one frame.
  const size_t frames = mixdown.samples.size() / 2;
  mixdown.seconds = static_cast<float>(frames) / kMixdownRate;
  return mixdown;
}

bool WriteWav(const Mixdown& mixdown, const std::string& path) {
  const auto dataBytes = static_cast<uint32_t>(mixdown.samples.size() * sizeof(int16_t));
  std::string bytes = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, plus the
  // data.
  Put32(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  Put32(bytes, 16);
  Put16(bytes, 1);  // PCM
  Put16(bytes, 2);
  Put32(bytes, kMixdownRate);
  // Bytes a second: 44100 frames of two 2-byte samples make 176400.
  Put32(bytes, kMixdownRate * 2 * 2);
  Put16(bytes, 4);
  Put16(bytes, 16);
  bytes += "data";
  Put32(bytes, dataBytes);
  for (const float sample : mixdown.samples) {
    // The clamp keeps the rounded value between -32767 and 32767, so it fits in 16 bits.
    const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
    Put16(bytes, static_cast<uint16_t>(value));
  }
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    Log::Error("The sound mix could not be written to {}", path);
    return false;
  }
  return true;
}

namespace mixing {

void MixFrame(const std::vector<MixVoice>& voices, double seconds) {
  Running& running = State();
  if (!running.mixdown || seconds <= 0) return;
  Mixdown& mix = *running.mixdown;
  // A step of 1/60 s owes 735 frames. One of 1/144 s owes 306.25, so 306 are written and the
  // quarter carries over, which keeps the mix from falling behind the clock.
  running.owedFrames += seconds * kMixdownRate;
  const auto frames = static_cast<int64_t>(running.owedFrames);
  running.owedFrames -= static_cast<double>(frames);
  const double frameSeconds = 1.0 / kMixdownRate;
  for (int64_t frame = 0; frame < frames; ++frame) {
    float left = 0;
    float right = 0;
    for (const MixVoice& voice : voices) {
      // Pitch 2 moves through the clip twice as fast. The voices are not changed here, so the
      // caller moves their positions on between calls.
      const double at = voice.position + static_cast<double>(frame) * frameSeconds * voice.pitch;
      left += SampleAt(voice, at, 0) * voice.gain;
      right += SampleAt(voice, at, 1) * voice.gain;
    }
    // The raw sum is measured before the limiter, which overwrites both samples.
    for (const float raw : {left, right}) {
      mix.rawPeak = std::max(mix.rawPeak, std::abs(raw));
      if (std::abs(raw) > 1.0F) ++mix.rawClippedSamples;
    }
    running.limiter.Process(left, right);
    mix.lowestGain = std::min(mix.lowestGain, running.limiter.Gain());
    mix.peak = std::max({mix.peak, std::abs(left), std::abs(right)});
    mix.samples.push_back(left);
    mix.samples.push_back(right);
  }
}

}  // namespace mixing
}  // namespace popcomb::Audio
