/*
 * Exercises the audio look-up and the sound component on short generated clips of 0.5 and 0.25
 * seconds. The look-up test fills a list, builds the cache from it and then queries by clip name.
 * The component test drives simulated time with StepSeconds, so the clip lengths decide which end
 * callbacks can fire.
 */
#include "framework/audio/audio_component.h"

#include <cstring>

#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"
#include "tests/support/wav_clip.h"

namespace popcomb::Ombrelix {
namespace {

class AudioModuleTest : public EngineTest {
 protected:
  TempFolder folder;
  AudioClip pop = WavClip(folder, "pop", 0.5);
  AudioClip chime = WavClip(folder, "chime", 0.25);
};

TEST_F(AudioModuleTest, TheDatabaseFindsEntriesByClipNameAndLogsEveryMiss) {
  AudioDatabase database;
  database.audioList.Add({.Clip = pop, .Volume = 0.5F});
  database.audioList.Add({.Clip = chime});
  database.CacheLookUp();
  EXPECT_EQ(database.GetAudioData("pop")->Volume, 0.5F);
  EXPECT_FALSE(database.GetAudioData("bell"));
  EXPECT_FALSE(database.GetAudioData("bell"));
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre("AudioClip not found in database: bell", "AudioClip not found in database: bell"));

  // A second entry for the same clip makes CacheLookUp throw. OnValidate resets the later
  // duplicate to an empty entry and keeps the first, so Volume stays 0.5.
  database.audioList.Add({.Clip = pop, .Volume = 0.2F, .MaxCount = 4});
  EXPECT_THROW(database.CacheLookUp(), std::invalid_argument);
  database.OnValidate();
  EXPECT_FALSE(database.audioList[2].Clip);
  EXPECT_EQ(database.audioList[2].MaxCount, 0);
  EXPECT_EQ(database.audioList[0].Volume, 0.5F);
}

TEST_F(AudioModuleTest, ANewOneShotCancelsTheWaitOfTheLastAndIdsCountAcrossComponents) {
  const Ref<AudioComponent> first = NewNode("First")->Add<AudioComponent>();
  const Ref<AudioComponent> second = NewNode("Second")->Add<AudioComponent>();
  std::vector<int> finished;
  const auto note = [&finished](int id) { finished.push_back(id); };
  first->InitOneShot({.Clip = pop}, 1, note);
  second->InitLoop({.Clip = chime}, 1);
  StepSeconds(0.2);
  // At 0.2 s the pop still has 0.3 s to run. Stepping on to 0.7 s passes both its end (0.5) and
  // the chime's (0.45), so a wait left running would also report id 1. The ids are 1, 2 for the
  // loop on the other component, then 3.
  first->InitOneShot({.Clip = chime}, 1, note);
  EXPECT_EQ(second->Id, 2);
  StepSeconds(0.5);
  EXPECT_THAT(finished, testing::ElementsAre(3)) << "only the newer sound reported its end";
  EXPECT_EQ(first->GetAudioData()->Clip.Name(), "chime");
  first->Dispose();
  EXPECT_FALSE(first->GetAudioData());
}

}  // namespace
}  // namespace popcomb::Ombrelix
