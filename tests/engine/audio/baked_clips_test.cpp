// The clips that the build bakes from content/sound, read as the game reads them.
#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

int Peak(const AudioClip& clip) {
  int peak = 0;
  for (const int16_t sample : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

TEST(BakedClips, AreShortSoftAndNeverClip) {
  ErrorTrap log;
  struct Case {
    const char* name;
    float longest;
  };
  const Case cases[] = {{"pop", 0.3F},
                        {"pop_cascade_1", 1},
                        {"pop_cascade_5", 1},
                        {"star", 2},
                        {"coin", 1},
                        {"button", 0.2F},
                        {"whoosh", 1.2F},
                        {"win", 3},
                        {"lose", 3},
                        {"music_home", 30},
                        {"clone", 1.2F},
                        {"bird", 1.2F},
                        {"bat", 1.2F},
                        {"fairies", 1.2F},
                        {"cloud", 1.2F},
                        {"web", 1.2F},
                        // One tick a row of a scrolling list: it must be over before the next row comes.
                        {"leaderboard_scroll", 0.06F}};
  for (const Case& c : cases) {
    const AudioClip clip = AudioClip::Load(c.name);
    ASSERT_TRUE(clip) << c.name;
    EXPECT_GT(clip.Length(), 0.02F) << c.name;
    EXPECT_LE(clip.Length(), c.longest) << c.name;
    EXPECT_EQ(clip.SampleRate(), 44100) << c.name;
    // Normalised with headroom, so many at once leave room before the limiter.
    EXPECT_LT(Peak(clip), 32767 * 9 / 10) << c.name;
    EXPECT_GT(Peak(clip), 32767 / 4) << c.name;
  }
}

TEST(BakedClips, TheMusicLoopHasNoSeam) {
  const AudioClip music = AudioClip::Load("music_home");
  ASSERT_TRUE(music);
  EXPECT_GE(music.Length(), 16);
  EXPECT_LE(music.Length(), 30);
  const std::vector<int16_t>& samples = music.Samples();
  // Across the seam the wave moves no more than it does between neighbours anywhere else.
  int largestStep = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
  EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep / 2);
  EXPECT_GT(std::abs(samples.front()) + std::abs(samples.back()), 0) << "the loop should ring across its seam";
}

TEST(BakedClips, AMissingClipIsLoggedByItsPath) {
  ErrorTrap log;
  EXPECT_FALSE(AudioClip::Load("no_such_sound"));
  EXPECT_FALSE(AudioClip::Load("no_such_sound"));
  const std::vector<std::string> errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_THAT(errors[0], testing::HasSubstr("/sound/no_such_sound.wav"));
}

}  // namespace
}  // namespace popcomb
