// A splash scene's first run writes the legacy keys, sets the mixer from them and goes on through the fader.
#include "services/startup/splash_scene_master.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class SplashSceneMasterTest : public EngineTest {
 protected:
  void Launch() {
    Scenes::Register("Splash", [] {
      const Ref<SplashSceneMaster> splash = NewNode("Splash")->Add<SplashSceneMaster>();
      splash->fader = Instantiate(BlackoutFaderTemplate)->Get<BlackoutFader>();
      splash->nextScene = "Next";
    });
    Scenes::Register("Next", [] {});
    Scenes::Load("Splash");
    Step(3);
  }
};

TEST_F(SplashSceneMasterTest, TheFirstRunSilencesTheMusicAndGoesOn) {
  Launch();
  EXPECT_EQ(Store::GetInt("firstRun"), 1);
  EXPECT_EQ(Store::GetInt("PastRank"), SplashSceneMaster::kFirstPastRank);
  EXPECT_FLOAT_EQ(Audio::Volume(AudioGroup::Effects), 1);
  EXPECT_LT(Audio::Volume(AudioGroup::Music), 1e-4F);
  StepSeconds(1.5);
  EXPECT_EQ(Scenes::Active()->Name(), "Next");
}

TEST_F(SplashSceneMasterTest, ALaterRunKeepsWhatTheKeysSay) {
  Store::SetInt("firstRun", 1);
  Store::SetInt("effectsMuted", 0);
  Store::SetInt("musicMuted", 1);
  Launch();
  EXPECT_LT(Audio::Volume(AudioGroup::Effects), 1e-4F);
  EXPECT_FLOAT_EQ(Audio::Volume(AudioGroup::Music), 1);
  EXPECT_FALSE(Store::HasKey("PastRank"));
}

}  // namespace
}  // namespace popcomb
