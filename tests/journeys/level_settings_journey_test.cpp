// A double tap on the level's settings button opens the settings once, without an error, and they close again.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

// Runs the game with drawing off and drives it by touch, finding its way through whatever is
// pressable at the time. The fixture starts the game on a level 12 save; the test then polls the
// interface, taps the centres of the elements it finds and steps frames so that each tap can take
// effect. Waits are counted in frames, 60 to a second.
constexpr int kSecond = 60;

class LevelSettingsJourney : public testing::Test {
 protected:
  LevelSettingsJourney()
      : game(
            {.game = {.engine = {.dataFolder = data.Path()}, .remoteFile = data.Write("remote.json", kQuietHomeRemote)},
             .now = DateTime(2030, 1, 7, 12, 0, 0),
             .store = {{"GameData", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 12})"},
                       {"SessionRemoveAdsCounter", 0},
                       {"Booster1Tutorial", 1},
                       {"Booster2Tutorial", 1},
                       {"Booster3Tutorial", 1},
                       {"Booster4Tutorial", 1},
                       {"Booster5Tutorial", 1},
                       {"IsPiggyBankActive", 1},
                       {"IsNotFirstPiggyBank", 1}},
             .canDraw = false}) {
    game.Step(3 * kSecond);
  }

  // Gives the centre of the first match, or nothing, so that loops can poll for an element that
  // has not appeared yet.
  std::optional<Vec2> Pressable(std::string_view name) const {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      if (node.pressable && node.name == name) return CentreOf(node);
    }
    return std::nullopt;
  }
  bool IsOpen(std::string_view screen) const {
    const std::vector<std::string> screens = game.Ui().screens;
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
  }
  std::string Describe() const {
    std::string shown;
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      if (node.pressable) shown += " " + node.name;
    }
    return shown;
  }
  // Down and up fall in separate frames. The tap goes to a point, not a name, so it needs no
  // element there.
  void TapAt(Vec2 at, int framesAfter) {
    game.Touch(TouchPhase::Down, at);
    game.Step();
    game.Touch(TouchPhase::Up, at);
    game.Step(framesAfter);
  }

  ErrorTrap log;
  // Must stay above `game`, whose initializer takes its folder and remote file from here.
  TempFolder data;
  PlaytestDriver game;
};

TEST_F(LevelSettingsJourney, ADoubleTapOnTheSettingsOpensThemOnce) {
  // The home tab's own popups close first.
  for (int tries = 0; tries < 6 && !Pressable("PlayLevel"); ++tries) {
    if (const std::optional<Vec2> close = Pressable("Close")) TapAt(*close, kSecond);
    if (const std::optional<Vec2> no = Pressable("NoThanks")) TapAt(*no, kSecond);
    game.Step(kSecond);
  }
  const std::optional<Vec2> play = Pressable("PlayLevel");
  ASSERT_TRUE(play) << Describe();
  TapAt(*play, 5 * kSecond);
  ASSERT_TRUE(game.Level());
  // The level's opening banner and its booster tutorial go first.
  for (int wait = 0; wait < 20 && !Pressable("Settings"); ++wait) {
    TapAt({270, 500}, kSecond / 2);
  }
  const std::optional<Vec2> settings = Pressable("Settings");
  ASSERT_TRUE(settings) << Describe();

  TapAt(*settings, 2);
  // Lands three frames after the first touch down (1 + 2), at the remembered point, without
  // looking the button up again.
  TapAt(*settings, kSecond);
  EXPECT_TRUE(IsOpen("SettingsNavBarScreenInGame"));

  // IsOpen cannot tell one copy from two, but a second one left open after this single Back would
  // fail the last check.
  game.Press(Key::Back);
  game.Step(kSecond);
  EXPECT_FALSE(IsOpen("SettingsNavBarScreenInGame"));
}

}  // namespace
}  // namespace popcomb
