// The elimination race as a player meets it by touch with a race switched on: offered on arrival, started, a won
// level that moves the player on, a level left by ending the game that counts as lost, and the prize that stays paid
// when the game ends on the win screen. Read only as the playtest driver reads the game.
#include <gmock/gmock.h>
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

const DateTime kFridayEvening(2025, 3, 7, 20, 0, 0);
constexpr int kSecond = 60;
// A race from level 2, every day, with four players out per step; the other home popups are off.
constexpr std::string_view kRaceOn = R"({"Platform": {"startDelay": 0, "rewardedVideo": "complete"},
    "QuestsConfig": {"WeeklyQuests": false}, "AvatarSystemConfig": {"avatarSystemUnlockLevel": 1000},
    "DailyGiftConfig": {"dailyGiftEnabled": false}, "PiggyBankConfig": {"PiggyBankFeatureStartLevel": 1000},
    "BRRaceConfig": [{"BRRaceEnabled": true, "unlockLevel": 2, "weekDaysAvailability": [1, 1, 1, 1, 1, 1, 1],
                      "minPlayersToRemovePerLevel": 4, "maxPlayersToRemovePerLevel": 4}]})";
// Two red bubbles and a red ball: one shot wins.
constexpr std::string_view kOneShot = R"({ "shotsCount": 20, "avgMovesUsed": 15, "Grid_Width": 9, "Grid_Height": 1,
    "startingBubbles": [1], "Tiles": [0, 0, 0, 0, 1, 1, 0, 0, 0] })";

// One run of the game on a save kept in `data` across runs, with the clock held.
class RaceRun {
 public:
  RaceRun(const TempFolder& data, DateTime now, const std::string& savedRecord = "")
      : game({.game = {.engine = {.dataFolder = data.Path()},
                       .remoteFile = data.Write("remote.json", std::string(kRaceOn)),
                       .lv5Levels = LevelList{ReadLevel(kOneShot).record, ReadLevel(kOneShot).record,
                                              ReadLevel(kOneShot).record, ReadLevel(kOneShot).record,
                                              ReadLevel(kOneShot).record, ReadLevel(kOneShot).record}},
              .now = now,
              .store = Stored(savedRecord),
              .canDraw = false}) {
    game.HoldClock(true);
    WaitFor([this] { return game.Ui().scene == "MainMenu"; }, 10);
    game.Step(3 * kSecond);
  }

  void Tap(std::string_view name, int framesAfter = kSecond) { game.Tap(name, framesAfter); }
  void TouchAnywhere() {
    game.Touch(TouchPhase::Down, {270, 500});
    game.Step(3);
    game.Touch(TouchPhase::Up, {270, 500});
    game.Step(3 * kSecond);
  }
  bool IsOpen(std::string_view screen) const { return game.Ui().IsOpen(screen); }
  template <class Check>
  bool WaitFor(Check isDone, int seconds) {
    for (int frame = 0; frame < seconds * kSecond && !isDone(); ++frame) game.Step();
    return isDone();
  }
  Json::Value SaveRecord() const { return game.SaveRecord(); }
  Json::Value Race() const { return SaveRecord()["_BRRaceData"]; }
  std::vector<std::string> DesignEvents() {
    std::vector<std::string> names;
    for (const Json::Value& event : game.TakeEvents()) {
      if (event.value("type", "") == "design") names.push_back(event.value("name", ""));
    }
    return names;
  }

  PlaytestDriver game;

 private:
  static std::vector<Store::Entry> Stored(const std::string& savedRecord) {
    if (savedRecord.empty()) return {};
    std::vector<Store::Entry> entries{{"GameData", savedRecord}};
    for (int slot = 1; slot <= 5; ++slot) entries.push_back({fmt::format("Booster{}Tutorial", slot), 1});
    return entries;
  }
};

// A race that runs until tomorrow morning, with the player on race level `levelInRace` among `players`.
std::string Racing(int sagaLevel, int levelInRace, int players, std::string_view extra = "") {
  return fmt::format(
      R"({{"currentlevel": {}, "_BRRaceData": {{"isFirstTimeBRRaceData": false, "currentRemainingPlayers": {},
         "currentLevelInRace": {}, "dateOfCurrentRaceEnd": "2025-03-08T10:00:00",
         "dateOfNextRaceStart": "2025-03-07T00:00:00", "dateToResetEvent": "2025-03-10T00:00:00",
         "isStartedEvent": true, "isFinishedTutorial": true{}}}}})",
      sagaLevel, players, levelInRace, extra);
}

TEST(RaceJourney, TheRaceIsOfferedOnArrivalStartedByTouchAndAWonLevelMovesThePlayerOn) {
  TempFolder data;
  RaceRun run(data, kFridayEvening, R"({"currentlevel": 3})");
  ASSERT_TRUE(run.IsOpen("BRRaceStartPopup")) << "the start popup opens by itself";
  run.DesignEvents();
  run.Tap("Start", 3 * kSecond);
  EXPECT_THAT(run.DesignEvents(), testing::Contains("Vevid AdodoridoEvent Start:Level 3"));
  ASSERT_TRUE(run.WaitFor([&] { return run.IsOpen("BRRaceFindingPlayersPopup"); }, 5));
  EXPECT_TRUE(run.Race()["isStartedEvent"].get<bool>());
  run.game.Step(3 * kSecond);
  run.Tap("Let's Go!", 2 * kSecond);
  for (int tap = 0; tap < 3; ++tap) run.TouchAnywhere();
  ASSERT_TRUE(run.WaitFor([&] { return run.IsOpen("BRRaceTutorialPopup"); }, 5));
  run.Tap("Got It!");
  run.Tap("Exit", 3 * kSecond);
  ASSERT_EQ(run.game.Ui().scene, "MainMenu");
  EXPECT_FALSE(run.IsOpen("BRRaceStartPopup")) << "a running race opens nothing by itself";

  run.Tap("PlayLevel", 4 * kSecond);
  ASSERT_EQ(run.game.Ui().scene, "Game");
  EXPECT_TRUE(run.Race()["queuedLose"].get<bool>()) << "a race level counts as lost until it is won";
  EXPECT_EQ(run.game.Autoplay().result, "won");
  run.game.Step(3 * kSecond);
  EXPECT_TRUE(run.Race()["queuedWin"].get<bool>());
  run.Tap("Next", 3 * kSecond);
  ASSERT_EQ(run.game.Ui().scene, "BRRace");
  EXPECT_THAT(run.DesignEvents(), testing::Contains("Vevid Adodorido Win:Level 1"));
  const Json::Value race = run.Race();
  EXPECT_EQ(race["currentLevelInRace"].get<int>(), 2);
  EXPECT_EQ(race["currentRemainingPlayers"].get<int>(), 96);
  EXPECT_FALSE(race["queuedWin"].get<bool>());
}

TEST(RaceJourney, ALevelLeftByEndingTheGameCountsAsLostWhenTheRaceSceneNextOpens) {
  TempFolder data;
  {
    RaceRun run(data, kFridayEvening, Racing(8, 5, 60));
    run.Tap("PlayLevel", 4 * kSecond);
    ASSERT_EQ(run.game.Ui().scene, "Game");
  }
  RaceRun again(data, kFridayEvening.AddMinutes(10));
  // The race button presses itself and the race scene applies the loss.
  ASSERT_TRUE(again.WaitFor([&] { return again.game.Ui().scene == "BRRace"; }, 5));
  const Json::Value race = again.Race();
  EXPECT_EQ(race["currentLevelInRace"].get<int>(), 6) << "the others move on to the next island";
  EXPECT_EQ(race["currentRemainingPlayers"].get<int>(), 56);
  EXPECT_FALSE(race["queuedLose"].get<bool>());
  EXPECT_FALSE(race["isStartedEvent"].get<bool>());
  EXPECT_EQ(race["dateOfNextRaceStart"].get<std::string>().substr(0, 19), "2025-03-07T20:40:00");
}

TEST(RaceJourney, ThePrizeIsPaidOnceEvenWhenTheGameEndsOnTheWinScreen) {
  TempFolder data;
  {
    RaceRun run(data, kFridayEvening, Racing(30, 25, 17, R"(, "queuedWin": true)"));
    ASSERT_TRUE(run.WaitFor([&] { return run.IsOpen("BRRaceWinScreen"); }, 10));
    EXPECT_EQ(run.SaveRecord()["coins"].get<int>(), 385);
  }
  RaceRun again(data, kFridayEvening.AddMinutes(5));
  EXPECT_EQ(again.SaveRecord()["coins"].get<int>(), 385);
  EXPECT_EQ(again.game.Ui().scene, "MainMenu") << "nothing is left to apply";
  EXPECT_TRUE(again.Race()["isWonEvent"].get<bool>());
}

}  // namespace
}  // namespace popcomb
