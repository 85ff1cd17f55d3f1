/*
 * Checks the limiter by itself, then whole mix-downs of square-wave clips whose peaks are known
 * beforehand. A recording runs from StartMixdown to StopMixdown, and the time stepped in between
 * decides its length. The clips are written by WriteWav and loaded by AudioClip::FromFile, so
 * writing and reading back are exercised along the way.
 */
#include "engine/audio/audio_mixdown.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class MixdownTest : public EngineTest {
 protected:
  // A stereo square wave at `level` of full scale, written by the mix-down's own writer and read back as a clip.
  AudioClip Square(const std::string& name, float level, double seconds) {
    Audio::Mixdown wave;
    const int frames = static_cast<int>(seconds * Audio::kMixdownRate);
    for (int frame = 0; frame < frames; ++frame) {
      // The sign flips every 50 frames, a period of 100, and the samples are exactly plus or minus
      // level. The peak of a mix can therefore be worked out by multiplication alone.
      const float sample = (frame / 50) % 2 == 0 ? level : -level;
      // Samples are interleaved, left then right, so a frame pushes the same value twice.
      wave.samples.push_back(sample);
      wave.samples.push_back(sample);
    }
    const std::string path = folder.Path() + "/" + name + ".wav";
    EXPECT_TRUE(Audio::WriteWav(wave, path));
    return AudioClip::FromFile(name, path);
  }

  TempFolder folder;
};

TEST(Limiter, NothingLeavesItAboveTheCeilingAndQuietSoundPassesUntouched) {
  Audio::Limiter limiter(0.9F);
  for (const float level : {0.5F, 0.89F, 1.0F, 3.0F, 40.0F}) {
    for (int i = 0; i < 100; ++i) {
      float left = (i % 2 == 0) ? level : -level;
      float right = left * 0.5F;
      limiter.Process(left, right);
      EXPECT_LE(std::abs(left), 0.9F + 1e-6F) << level;
      EXPECT_LE(std::abs(right), 0.9F + 1e-6F) << level;
    }
  }
  // After the burst the gain climbs back, and then a quiet sound comes through as it went in.
  for (int i = 0; i < Audio::kMixdownRate; ++i) {
    float left = 0.3F;
    float right = -0.3F;
    limiter.Process(left, right);
  }
  float left = 0.3F;
  float right = -0.3F;
  limiter.Process(left, right);
  EXPECT_NEAR(left, 0.3F, 1e-3F);
  EXPECT_NEAR(right, -0.3F, 1e-3F);
}

TEST_F(MixdownTest, ManyLoudVoicesSumPastFullScaleYetTheMixNeverClips) {
  const AudioClip loud = Square("loud", 0.8F, 0.5);
  ASSERT_TRUE(loud);
  ASSERT_EQ(loud.Channels(), 2);
  Audio::StartMixdown();
  // All six start on the same frame and stay in phase, so their samples add up to 6 * 0.8 = 4.8
  // instead of cancelling out.
  for (int i = 0; i < 6; ++i) Audio::PlayOneShot(loud, 1, 1);
  StepSeconds(1);
  const Audio::Mixdown mix = Audio::StopMixdown();
  EXPECT_NEAR(mix.seconds, 1, 0.05F);
  EXPECT_NEAR(mix.rawPeak, 6 * 0.8F, 0.01F);
  EXPECT_GT(mix.rawClippedSamples, 0);
  EXPECT_LE(mix.peak, 0.97F + 1e-6F);
  // Bringing 4.8 down to 0.97 takes a gain of about 0.202, hence a bound a little above that.
  EXPECT_LT(mix.lowestGain, 0.25F);
  const float loudest = *std::max_element(mix.samples.begin(), mix.samples.end(),
                                          [](float a, float b) { return std::abs(a) < std::abs(b); });
  EXPECT_LE(std::abs(loudest), 0.97F + 1e-6F);
  // Half a second of sound, then half a second of silence.
  EXPECT_FLOAT_EQ(mix.samples.back(), 0);
  EXPECT_FALSE(Audio::IsMixingDown());
}

TEST_F(MixdownTest, OneQuietVoiceIsMixedAtItsVolumeAndTheWrittenFileReadsBack) {
  const AudioClip quiet = Square("quiet", 0.5F, 0.25);
  EXPECT_TRUE(Audio::StopMixdown().samples.empty()) << "nothing was running";
  Audio::StartMixdown();
  Audio::PlayOneShot(quiet, 0.5F, 1);
  StepSeconds(0.5);
  const Audio::Mixdown mix = Audio::StopMixdown();
  EXPECT_NEAR(mix.peak, 0.25F, 0.01F);
  // 0.5 * 0.5 = 0.25 lies far below the ceiling, so the gain must stay at 1 and the two peaks must
  // be equal.
  EXPECT_FLOAT_EQ(mix.peak, mix.rawPeak);
  EXPECT_EQ(mix.rawClippedSamples, 0);
  EXPECT_FLOAT_EQ(mix.lowestGain, 1);

  const std::string path = folder.Path() + "/mix.wav";
  ASSERT_TRUE(Audio::WriteWav(mix, path));
  const AudioClip back = AudioClip::FromFile("mix", path);
  ASSERT_TRUE(back);
  EXPECT_NEAR(back.Length(), mix.seconds, 1e-3F);
  // The folder does not exist: the write must return false and log exactly one error.
  EXPECT_FALSE(Audio::WriteWav(mix, folder.Path() + "/no/such/folder/mix.wav"));
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace popcomb
