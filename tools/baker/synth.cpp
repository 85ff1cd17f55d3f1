/*
 * Renders a recipe by adding every note of every voice into one buffer of doubles, then runs echo
 * and reverb over the sum, fits it to the recipe's length and scales it to the wanted peak. Each
 * note gets its own oscillators, filter and envelope, so notes share nothing but the buffer.
 * Scaling comes after all mixing, so voices may add up past 1 on the way. Noise comes from a
 * generator with a computed seed, which keeps the output repeatable.
 */
#include "tools/baker/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace baker {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// How long the reverb and echo may ring past the last note.
constexpr double kEffectTail = 2.5;
// Below this a trailing sample counts as silence (about -70 dB).
constexpr float kSilence = 0.0003F;
constexpr double kFadeOut = 0.005;

// A corrective step for the jumps of square and saw waves, which would otherwise alias into a harsh buzz.
double PolyBlep(double phase, double increment) {
  // Only phases within one increment of the wrap are corrected. At phase 0 the result is -1, so a
  // saw gives -1 + 1 = 0, the middle of its jump.
  if (phase < increment) {
    const double t = phase / increment;
    return t + t - t * t - 1;
  }
  if (phase > 1 - increment) {
    const double t = (phase - 1) / increment;
    return t * t + t + t + 1;
  }
  return 0;
}

struct Oscillator {
  double phase = 0;
  uint32_t noise = 0x1234567U;

  double Next(Waveform waveform, double increment) {
    double value = 0;
    switch (waveform) {
      case Waveform::Sine: value = std::sin(kTwoPi * phase); break;
      case Waveform::Triangle: value = 1 - 4 * std::abs(phase - 0.5); break;
      case Waveform::Square:
        // A square jumps up at phase 0 and down at 0.5, so the second correction uses the phase
        // moved half a cycle and the opposite sign.
        value = (phase < 0.5 ? 1 : -1) + PolyBlep(phase, increment) - PolyBlep(std::fmod(phase + 0.5, 1.0), increment);
        break;
      case Waveform::Saw: value = 2 * phase - 1 - PolyBlep(phase, increment); break;
      case Waveform::Noise:
        noise = noise * 1664525U + 1013904223U;
        // The top 24 bits over 2^23 give 0 up to 2, so the value lies from -1 to just under 1. The
        // increment plays no part here.
        value = static_cast<double>(noise >> 8U) / static_cast<double>(1U << 23U) - 1;
        break;
    }
    phase += increment;
    phase -= std::floor(phase);
    return value;
  }
};

double Envelope(const Voice& voice, double t, double held) {
  double level = 0;
  auto sustained = [&voice](double at) {
    if (at < voice.attack) return at / voice.attack;
    const double intoDecay = at - voice.attack;
    if (intoDecay < voice.decay) return 1 - (1 - voice.sustain) * (intoDecay / voice.decay);
    return voice.sustain;
  };
  if (t < held) {
    level = sustained(t);
  } else if (voice.release > 0) {
    // Release falls from the level reached when the note was let go, so a short note does not
    // jump. With attack 0.1, held 0.05 and release 0.2, the level at 0.15 is 0.5 * 0.5 = 0.25.
    level = sustained(held) * std::max(0.0, 1 - (t - held) / voice.release);
  }
  return level;
}

// Two one-pole stages: a gentle slope that softens without ringing.
struct LowPass {
  double coefficient = 1;
  double first = 0;
  double second = 0;

  explicit LowPass(double cutoff) {
    if (cutoff > 0) coefficient = 1 - std::exp(-kTwoPi * cutoff / kSampleRate);
  }
  double Next(double input) {
    first += coefficient * (input - first);
    second += coefficient * (first - second);
    return second;
  }
};

void RenderNote(const Voice& voice, const Note& note, double start, double held, std::vector<double>& out) {
  const double duration = held + voice.release;
  const auto first = static_cast<size_t>(std::lround(start * kSampleRate));
  const auto count = static_cast<size_t>(std::lround(duration * kSampleRate));
  if (out.size() < first + count) out.resize(first + count, 0);
  const int oscillators = voice.detune != 0 ? 2 : 1;
  for (const double frequency : note.frequencies) {
    for (int index = 0; index < oscillators; ++index) {
      Oscillator oscillator;
      // The seed varies with oscillator and pitch, since identical noise streams would only add up
      // louder.
      oscillator.noise += static_cast<uint32_t>(index * 7919 + std::lround(frequency));
      LowPass filter(voice.lowpass);
      const double cents = index == 0 ? 0 : voice.detune;
      const double gain = voice.gain / oscillators;
      for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The slide is complete when the hold ends and stays there through the release; the floor
        // of 1e-6 keeps a hold of 0 from dividing by zero.
        const double slide = voice.slide * std::min(t / std::max(held, 1e-6), 1.0);
        const double hz = frequency * std::pow(2.0, (slide + cents / 100) / 12);
        double value = oscillator.Next(voice.waveform, hz / kSampleRate);
        if (voice.lowpass > 0) value = filter.Next(value);
        out[first + i] += gain * Envelope(voice, t, held) * value;
      }
    }
  }
}

// A small room: parallel damped combs into two all-passes.
void Reverb(std::vector<double>& samples, double mix, double room) {
  if (mix <= 0) return;
  constexpr std::array<int, 4> kCombs = {1116, 1188, 1277, 1356};
  constexpr std::array<int, 2> kAllPasses = {556, 441};
  // Runs from 0.7 to 0.98, below 1 so that the combs die away; room 0.5 gives 0.84.
  const double feedback = 0.7 + 0.28 * std::clamp(room, 0.0, 1.0);
  constexpr double kDamping = 0.3;
  std::vector<double> wet(samples.size(), 0);
  for (const int length : kCombs) {
    std::vector<double> line(static_cast<size_t>(length), 0);
    double stored = 0;
    size_t at = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      const double output = line[at];
      stored = output * (1 - kDamping) + stored * kDamping;
      line[at] = samples[i] + stored * feedback;
      at = (at + 1) % line.size();
      wet[i] += output / kCombs.size();
    }
  }
  for (const int length : kAllPasses) {
    std::vector<double> line(static_cast<size_t>(length), 0);
    size_t at = 0;
    for (double& sample : wet) {
      const double delayed = line[at];
      line[at] = sample + delayed * 0.5;
      sample = delayed - sample * 0.5;
      at = (at + 1) % line.size();
    }
  }
  for (size_t i = 0; i < samples.size(); ++i) samples[i] += mix * wet[i];
}

void Echo(std::vector<double>& samples, double delay, double feedback, double mix) {
  if (delay <= 0 || mix <= 0) return;
  const auto length = static_cast<size_t>(std::lround(delay * kSampleRate));
  std::vector<double> line(length, 0);
  size_t at = 0;
  for (double& sample : samples) {
    const double delayed = line[at];
    // Feeding the delayed sound back makes the further repeats: feedback 0.3 and mix 0.25 give
    // them at 0.25, 0.075 and 0.0225 of the sound.
    line[at] = sample + delayed * feedback;
    sample += mix * delayed;
    at = (at + 1) % length;
  }
}

}  // namespace

std::vector<float> Synthesise(const Recipe& recipe) {
  std::vector<double> mix;
  for (const Voice& voice : recipe.voices) {
    double at = voice.start;
    for (int round = 0; round < std::max(voice.repeat, 1); ++round) {
      for (const Note& note : voice.notes) {
        const double length = note.steps * voice.step;
        const double held = voice.hold >= 0 ? voice.hold : length;
        if (!note.frequencies.empty()) RenderNote(voice, note, at, held, mix);
        // The next note starts after this one's steps, whatever its hold or release, so notes may
        // overlap.
        at += length;
      }
    }
  }
  const bool hasEffects = recipe.reverbMix > 0 || recipe.echoMix > 0;
  // The effects work in place and cannot lengthen the buffer, so room for their tail is added
  // first: 2.5 s is 110250 samples.
  if (hasEffects) mix.resize(mix.size() + static_cast<size_t>(kEffectTail * kSampleRate), 0);
  Echo(mix, recipe.echoDelay, recipe.echoFeedback, recipe.echoMix);
  Reverb(mix, recipe.reverbMix, recipe.reverbRoom);

  std::vector<double> out;
  if (recipe.isLooping) {
    // Whatever rings past the end is what the start hears after the first round: fold it over, so the clip is
    // one turn of a circle and the seam cannot be heard.
    out.assign(static_cast<size_t>(std::lround(recipe.length * kSampleRate)), 0);
    for (size_t i = 0; i < mix.size(); ++i) out[i % out.size()] += mix[i];
  } else {
    out = std::move(mix);
    // Cut before the peak is measured, so sound past the length does not count towards it.
    if (recipe.length > 0) out.resize(static_cast<size_t>(std::lround(recipe.length * kSampleRate)), 0);
  }

  double peak = 0;
  for (const double sample : out) peak = std::max(peak, std::abs(sample));
  const double scale = peak > 0 ? recipe.peak / peak : 0;
  std::vector<float> samples(out.size());
  for (size_t i = 0; i < out.size(); ++i) samples[i] = static_cast<float>(out[i] * scale);
  // Trimming or fading would break the loop's length and its seam.
  if (recipe.isLooping) return samples;

  while (!samples.empty() && std::abs(samples.back()) < kSilence) samples.pop_back();
  const size_t fade = std::min(samples.size(), static_cast<size_t>(kFadeOut * kSampleRate));
  // Counts back from the end: the last sample becomes 0 and the gain rises towards 1 going
  // backwards, so the clip ends without a click.
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return samples;
}

}  // namespace baker
