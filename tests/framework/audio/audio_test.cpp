#include "framework/audio/audio_component.h"

#include <cstring>

#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace popcomb::Ombrelix {
namespace {

// A silent mono clip of the given length.
AudioClip SilentClip(const TempFolder& folder, const std::string& name, double seconds) {
  const int rate = 8000;
  const auto samples = static_cast<uint32_t>(seconds * rate);
  const uint32_t bytes = samples * 2;
  std::string wav = "RIFF";
  const auto put32 = [&wav](uint32_t value) { wav.append(reinterpret_cast<const char*>(&value), 4); };
  const auto put16 = [&wav](uint16_t value) { wav.append(reinterpret_cast<const char*>(&value), 2); };
  put32(36 + bytes);
  wav += "WAVEfmt ";
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  wav += "data";
  put32(bytes);
  wav.append(bytes, '\0');
  return AudioClip::FromFile(name, folder.Write(name + ".wav", wav));
}

class AudioModuleTest : public EngineTest {
 protected:
  TempFolder folder;
  AudioClip pop = SilentClip(folder, "pop", 0.5);
  AudioClip chime = SilentClip(folder, "chime", 0.25);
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
