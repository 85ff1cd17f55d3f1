// Scene changes behind the fader: one change at a time, black on real time and clear on game time, and no touch
// reaches the game while a change is fading out or loading.
#include "services/startup/blackout_fader.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class BlackoutFaderTest : public EngineTest {
 protected:
  BlackoutFaderTest() {
    Scenes::Register("Home", [] {
      const Ref<Canvas> canvas = NewCanvas("Home");
      NewButton(canvas->node, "Play", Anchors::Stretch(), Vec2(0))->onClick.Add(canvas->node, [] { ++PlayTaps(); });
    });
    Scenes::Register("Level", [] { NewNode("Level"); });
    Scenes::Register("Tower", [] { NewNode("Tower"); });
    PlayTaps() = 0;
    Scenes::Load("Home");
    fader = Instantiate(BlackoutFaderTemplate)->Get<BlackoutFader>();
    Step(2);
  }
  static int& PlayTaps() {
    static int taps = 0;
    return taps;
  }
  void Tap() {
    const Vec2 centre = Screen::ToWindow({540, 960});
    Input::PushTouch(TouchPhase::Down, centre);
    Step();
    Input::PushTouch(TouchPhase::Up, centre);
    Step();
  }
  static std::string ActiveName() { return Scenes::Active() ? Scenes::Active()->Name() : std::string(); }

  Ref<BlackoutFader> fader;
};

TEST_F(BlackoutFaderTest, FadesToBlackLoadsTheSceneAloneAndFadesBack) {
  fader->GoToScene("Level");
  StepSeconds(0.5);
  EXPECT_GT(fader->group->alpha, 0.5F);
  EXPECT_LT(fader->group->alpha, 1);
  EXPECT_EQ(ActiveName(), "Home");
  StepSeconds(0.6);
  EXPECT_EQ(ActiveName(), "Level");
  EXPECT_FALSE(Scenes::Named("Home"));
  EXPECT_FALSE(fader->isLoadingScene);
  EXPECT_TRUE(fader);
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(fader->group->alpha, 0);
}

TEST_F(BlackoutFaderTest, OnlyTheFirstOfTwoRequestsInAFrameChangesTheScene) {
  fader->GoToScene("Level");
  fader->GoToScene("Tower");
  StepSeconds(3);
  EXPECT_EQ(ActiveName(), "Level");
}

TEST_F(BlackoutFaderTest, ARequestDuringTheFadeBackStartsAnewFromClear) {
  fader->GoToScene("Level");
  StepSeconds(1.2);
  ASSERT_EQ(ActiveName(), "Level");
  ASSERT_GT(fader->group->alpha, 0.5F);
  fader->GoToScene("Tower");
  EXPECT_FLOAT_EQ(fader->group->alpha, 0);
  StepSeconds(1.2);
  EXPECT_EQ(ActiveName(), "Tower");
}

TEST_F(BlackoutFaderTest, WithTimeStoppedTheNewSceneStaysBehindTheBlack) {
  Time::SetScale(0);
  fader->GoToScene("Level");
  StepSeconds(2);
  EXPECT_EQ(ActiveName(), "Level");
  EXPECT_FLOAT_EQ(fader->group->alpha, 1);
  Time::SetScale(1);
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(fader->group->alpha, 0);
}

TEST_F(BlackoutFaderTest, NoFadeTimeChangesTheSceneWithoutAVisibleFade) {
  fader->timeFade = 0;
  fader->GoToScene("Level");
  Step(3);
  EXPECT_EQ(ActiveName(), "Level");
}

TEST_F(BlackoutFaderTest, TouchesReachTheGameOnlyWhileNoChangeIsUnderWay) {
  Tap();
  EXPECT_EQ(PlayTaps(), 1);
  // The player taps play, and taps again while the screen goes black: the second tap must not count.
  fader->GoToScene("Level");
  Tap();
  EXPECT_EQ(PlayTaps(), 1);
}

}  // namespace
}  // namespace popcomb
