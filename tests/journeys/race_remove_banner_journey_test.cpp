// The No Ads button under the banner sells the remove-ads pack in each scene that shows it, the race scene too,
// whose frame has no shop: the pack is granted and the button leaves, without an error.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/sdk/orvane.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

constexpr int kSecond = 60;

constexpr std::string_view kRaceOn = R"({"Platform": {"startDelay": 0, "showAds": false},
    "DioramaConfig": {"DioramaEnabled": false}, "EpisodeRaceConfig": {"EpisodeRace": false},
    "BRRaceConfig": [{"BRRaceEnabled": true, "unlockLevel": 1, "weekDaysAvailability": [1, 1, 1, 1, 1, 1, 1]}]})";

class RaceRemoveBannerJourney : public testing::Test {
 protected:
  RaceRemoveBannerJourney()
      : game({.game = {.engine = {.dataFolder = data.Path()}, .remoteFile = data.Write("remote.json", kRaceOn)},
              .now = DateTime(2030, 1, 13, 18, 0, 0),
              .store = {{"GameData", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 12})"}},
              .canDraw = false}) {
    game.Step(3 * kSecond);
  }

  std::optional<Vec2> Pressable(std::string_view name) const {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      if (node.pressable && (node.name == name || node.text == name)) return CentreOf(node);
    }
    return std::nullopt;
  }

  // Taps the button (by its name or its text) when a touch would reach it; false when none would.
  bool Tap(std::string_view name, int framesAfter = kSecond) {
    const std::optional<Vec2> at = Pressable(name);
    if (!at) return false;
    game.Touch(TouchPhase::Down, *at);
    game.Step();
    game.Touch(TouchPhase::Up, *at);
    game.Step(framesAfter);
    return true;
  }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
};

TEST_F(RaceRemoveBannerJourney, BuysTheRemoveAdsPackInTheRaceScene) {
  // The race's offer and its search for players lead to its scene.
  for (int wait = 0; wait < 12 && game.Ui().scene != "BRRace"; ++wait) {
    if (!Tap("Start") && !Tap("Let's Go!")) game.Step(kSecond);
  }
  ASSERT_EQ(game.Ui().scene, "BRRace");
  // The scene's tour and its tutorial come first.
  for (int wait = 0; wait < 12 && !Pressable("RemoveBannerButton"); ++wait) {
    if (!Tap("Got It!") && !Tap("Close")) game.Step(2 * kSecond);
  }
  ASSERT_FALSE(Orvane::IsNoAdsActive());

  ASSERT_TRUE(Tap("RemoveBannerButton", 2 * kSecond));

  EXPECT_TRUE(Orvane::IsNoAdsActive());
  EXPECT_FALSE(Pressable("RemoveBannerButton"));
}

}  // namespace
}  // namespace popcomb
