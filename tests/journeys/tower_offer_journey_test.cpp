// The tower minigame as the home tab offers it, played by touch: the play button names the minigame on the first
// level, opens its start popup, and the popup plays it, skips it plainly or after a video, or closes; with energy
// on the price is paid at the popup's own play button, so a skipped or closed offer costs nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "levels/level_file.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

// Both counts are in frames stepped by the driver, so start-up gets 120 frames, two of the
// 60-frame seconds below.
constexpr int kStartFrames = 120;
constexpr int kSecond = 60;
// Tiles lists Grid_Width times Grid_Height entries, here 9 x 1 = 9, so a change to either size
// needs a list to match.
constexpr std::string_view kOneRow = R"({ "shotsCount": 20, "avgMovesUsed": 15, "Grid_Width": 9, "Grid_Height": 1,
    "startingBubbles": [1], "Tiles": [0, 0, 0, 0, 1, 1, 0, 0, 0] })";
constexpr std::string_view kTowerOn = R"({"Platform": {"rewardedVideo": "complete", "startDelay": 0},
    "TowerMinigameConfig": {"isUseTowerMinigame": true}})";
// Differs from kTowerOn in two fields: isSkipLevelByRV swaps the popup's SkipTower button for
// SkipTowerByVideo, and booster2Reward gives the "x2" label.
constexpr std::string_view kTowerOnBySkipVideo = R"({"Platform": {"rewardedVideo": "complete", "startDelay": 0},
    "TowerMinigameConfig": {"isUseTowerMinigame": true, "isSkipLevelByRV": true, "booster2Reward": 2}})";
constexpr std::string_view kTowerAndEnergyOn = R"({"Platform": {"rewardedVideo": "complete", "startDelay": 0},
    "TowerMinigameConfig": {"isUseTowerMinigame": true}, "EnergyConfig": {"EnergySystemEnabled": true}})";

class TowerOfferRun {
 public:
  // The driver's options take the folder path and the written remote file from data, so data has
  // to be built before game. The frames stepped here bring the home tab up before a test's first
  // tap.
  explicit TowerOfferRun(std::string_view remote)
      : game({.game = {.engine = {.dataFolder = data.Path()},
                       .remoteFile = data.Write("remote.json", std::string(remote)),
                       .lv5Levels = LevelList{ReadLevel(kOneRow).record, ReadLevel(kOneRow).record}},
              .canDraw = false}) {
    game.Step(kStartFrames);
  }

  void Tap(std::string_view name, int framesAfter = kSecond) { game.Tap(name, framesAfter); }
  // Gives the text of the first node that matches both screen and name exactly. "(none)" marks a
  // missing node, which an empty text would not tell apart from a blank label.
  std::string Text(std::string_view screen, std::string_view name) const {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      if (node.screen == screen && node.name == name) return node.text;
    }
    return "(none)";
  }
  // Matches a node by its name or by its text, so the same check finds a button such as SkipTower
  // and a visible title.
  bool Shows(std::string_view screen, std::string_view name) const {
    const std::vector<UI::InspectedElement> nodes = game.Ui().nodes;
    return std::any_of(nodes.begin(), nodes.end(), [&](const UI::InspectedElement& node) {
      return node.screen == screen && (node.name == name || node.text == name);
    });
  }
  bool IsOpen(std::string_view screen) const { return game.Ui().IsOpen(screen); }
  // The fallback of -2 keeps a record without the count from passing for a real balance such as 40
  // or 35.
  int Energy() const { return game.SaveRecord()["_EnergyData"].value("currentEnergyCount", -2); }

  // Members are built in this order and destroyed in reverse: the driver goes first, while its
  // data folder and the error trap still exist.
  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
};

TEST(TowerOfferJourney, TheFirstLevelOffersTheTowerAndAPlainSkipPutsTheLevelBack) {
  TowerOfferRun run(kTowerOn);
  EXPECT_EQ(run.Text("HomeNavBarScreen", "PlayLevel"), "Zodiz Erovavaz");
  run.Tap("PlayLevel");
  ASSERT_TRUE(run.IsOpen("TowerStartGamePopup"));
  // The offer opens over the home tab, with no scene change.
  EXPECT_EQ(run.game.Ui().scene, "MainMenu");
  EXPECT_TRUE(run.Shows("Tower Start", "Zodiz Erovavaz"));
  EXPECT_TRUE(run.Shows("Tower Start", "SkipTower"));
  EXPECT_FALSE(run.Shows("Tower Start", "SkipTowerByVideo"));
  // The default reward: 50 coins and no boosters.
  EXPECT_EQ(run.Text("Tower Start", "CoinsCount"), "50");
  // A booster with no reward has no count node at all, rather than one reading zero.
  EXPECT_FALSE(run.Shows("Tower Start", "Booster1Count"));
  EXPECT_EQ(run.game.SaveRecord().value("currentLives", -1), 5);

  // Closing asks again on the next press.
  run.Tap("Close");
  EXPECT_FALSE(run.IsOpen("TowerStartGamePopup"));
  // Closing saves no skip, so the button still names the minigame; after SkipTower sets
  // isSkippedTowerMinigame it reads "Level 1".
  EXPECT_EQ(run.Text("HomeNavBarScreen", "PlayLevel"), "Zodiz Erovavaz");
  run.Tap("PlayLevel");
  run.Tap("SkipTower");
  EXPECT_FALSE(run.IsOpen("TowerStartGamePopup"));
  EXPECT_TRUE(run.game.SaveRecord().value("isSkippedTowerMinigame", false));
  EXPECT_EQ(run.Text("HomeNavBarScreen", "PlayLevel"), "Level 1");
  EXPECT_EQ(run.game.SaveRecord().value("currentLives", -1), 5);
  // Skipped, the button plays the saga level.
  run.Tap("PlayLevel", 3 * kSecond);
  EXPECT_EQ(run.game.Ui().scene, "Game");
}

TEST(TowerOfferJourney, TheVideoSkipSkipsOnceTheVideoIsWatched) {
  TowerOfferRun run(kTowerOnBySkipVideo);
  run.Tap("PlayLevel");
  ASSERT_TRUE(run.IsOpen("TowerStartGamePopup"));
  EXPECT_FALSE(run.Shows("Tower Start", "SkipTower"));
  EXPECT_EQ(run.Text("Tower Start", "Booster2Count"), "x2");
  EXPECT_FALSE(run.Shows("Tower Start", "Booster1Count"));
  // Three seconds leave time for the video, set to complete in the remote config, to end and the
  // popup to close.
  run.Tap("SkipTowerByVideo", 3 * kSecond);
  EXPECT_FALSE(run.IsOpen("TowerStartGamePopup"));
  EXPECT_TRUE(run.game.SaveRecord().value("isSkippedTowerMinigame", false));
}

TEST(TowerOfferJourney, WithEnergyOnOnlyThePopupsPlayButtonCharges) {
  TowerOfferRun run(kTowerAndEnergyOn);
  EXPECT_FALSE(run.Shows("Tower Start", "PlayTower"));
  run.Tap("PlayForEnergy");
  ASSERT_TRUE(run.IsOpen("TowerStartGamePopup"));
  // The home button names energy but only opens the popup, so the balance stays at 40.
  EXPECT_EQ(run.Energy(), 40);
  EXPECT_FALSE(run.Shows("Tower Start", "PlayTower"));
  run.Tap("Close");
  EXPECT_EQ(run.Energy(), 40);

  run.Tap("PlayForEnergy");
  // One frame only, so that the balance is read right after the press.
  run.Tap("PlayTowerForEnergy", 1);
  // Paid at once, before the fade.
  EXPECT_EQ(run.Energy(), 35);
  EXPECT_EQ(run.game.SaveRecord().value("currentLives", -1), 5);
}

}  // namespace
}  // namespace popcomb
