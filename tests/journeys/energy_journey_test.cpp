// Energy in place of lives, as a player meets it by touch with energy switched on: the spend button as the only
// way to play, the retry that costs what the level cost, the clock that refills while the game was away, and the
// day's top-ups in the energy popup. Read only as the playtest driver reads the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "economy/energy_manager.h"
#include "engine/json/json.h"
#include "home/home_nav_bar_screen.h"
#include "levels/level_file.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

using testing::Contains;

const DateTime kNoon(2030, 1, 7, 12, 0, 0);
constexpr int kStartFrames = 120;
constexpr int kSecond = 60;
constexpr std::string_view kEnergyOn = R"({"Platform": {"rewardedVideo": "complete", "startDelay": 0},
    "EnergyConfig": {"EnergySystemEnabled": true}})";
// Four colours in turn along one row and two moves: nothing the shots build here can clear it.
constexpr std::string_view kTwoMoves = R"({ "shotsCount": 2, "avgMovesUsed": 1, "Grid_Width": 9, "Grid_Height": 1,
    "startingBubbles": [2, 3], "Tiles": [1, 2, 3, 4, 1, 2, 3, 4, 1] })";

// One run of the game on its own save, with the device clock held at noon.
class EnergyRun {
 public:
  explicit EnergyRun(const std::string& savedRecord = "", std::string_view remote = kEnergyOn)
      : game({.game = {.engine = {.dataFolder = data.Path()},
                       .remoteFile = data.Write("remote.json", std::string(remote)),
                       .lv5Levels = LevelList{ReadLevel(kTwoMoves).record, ReadLevel(kTwoMoves).record}},
              .now = kNoon,
              .store = Stored(savedRecord),
              .canDraw = false}) {
    game.HoldClock(true);
    game.Step(kStartFrames);
  }

  void Tap(std::string_view name, int framesAfter = kSecond) { game.Tap(name, framesAfter); }
  std::string Text(std::string_view screen, std::string_view name) const { return game.Ui().Text(screen, name); }
  bool Shows(std::string_view name) const {
    const PlaytestUi ui = game.Ui();
    return ui.HasNode(name) || ui.ShowsText(name);
  }
  bool CanTouch(std::string_view name) const { return game.Ui().CanTouch(name); }
  bool IsOpen(std::string_view screen) const { return game.Ui().IsOpen(screen); }
  template <class Check>
  bool WaitFor(Check isDone, int seconds) {
    for (int frame = 0; frame < seconds * kSecond && !isDone(); ++frame) game.Step();
    return isDone();
  }

  Json::Value Energy() const { return game.SaveRecord()["_EnergyData"]; }
  int Count() const { return Energy().value("currentEnergyCount", -2); }
  std::string Due() const { return Energy().value("dateOfNextEnergyRefill", std::string()); }
  std::vector<std::string> DesignEvents() {
    std::vector<std::string> names;
    for (const Json::Value& event : game.TakeEvents()) {
      if (event.value("type", "") == "design") names.push_back(event.value("name", ""));
    }
    return names;
  }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;

 private:
  static std::vector<Store::Entry> Stored(const std::string& savedRecord) {
    if (savedRecord.empty()) return {};
    std::vector<Store::Entry> entries{{"GameData", savedRecord}};
    for (int slot = 1; slot <= 5; ++slot) entries.push_back({fmt::format("Booster{}Tutorial", slot), 1});
    return entries;
  }
};

TEST(EnergyJourney, ANewPlayerStartsFullAndPlaysOnlyByTheSpendButton) {
  EnergyRun run;
  EXPECT_EQ(run.Text("InventoryPanel", "EnergyCount"), "40/40");
  EXPECT_FALSE(run.Shows("LivesButton"));
  EXPECT_FALSE(run.Shows("EnergyCountdown"));
  EXPECT_EQ(run.Text("HomeNavBarScreen", "PlayForEnergy"), "Play x5");
  EXPECT_FALSE(run.Shows("PlayLevel"));
  EXPECT_FALSE(run.CanTouch("Play"));
  // The city's views show and hide the play button: with energy on that is the spend button, never a free one.
  HomeNavBarScreen::Instance->ShowHidePlayButton(false);
  run.game.Step();
  EXPECT_FALSE(run.Shows("PlayForEnergy"));
  HomeNavBarScreen::Instance->ShowHidePlayButton(true);
  run.game.Step();
  EXPECT_TRUE(run.CanTouch("PlayForEnergy"));
  EXPECT_FALSE(run.Shows("PlayLevel"));
  EXPECT_FALSE(run.CanTouch("Play"));

  const Vec2 play = CentreOf(run.game.Ui().Node("PlayForEnergy"));
  run.Tap("PlayForEnergy", 1);
  // A second tap during the fade pays nothing more.
  run.game.Touch(TouchPhase::Down, play);
  run.game.Touch(TouchPhase::Up, play);
  run.game.Step();
  EXPECT_EQ(run.Count(), 35);
  EXPECT_EQ(run.Due(), "2030-01-07T12:02:00");
  EXPECT_EQ(run.game.SaveRecord().value("currentLives", -1), 5);
  ASSERT_TRUE(run.WaitFor([&] { return run.game.Ui().scene == "Game"; }, 5));
}

TEST(EnergyJourney, WithNoLifeLeftTheEnergyStillPlays) {
  EnergyRun run(R"({"currentLives": 0})");
  run.Tap("PlayForEnergy", 1);
  EXPECT_FALSE(run.IsOpen("MoreLivesNavBarScreen"));
  ASSERT_TRUE(run.WaitFor([&] { return run.game.Ui().scene == "Game"; }, 5));
  EXPECT_EQ(run.Count(), 35);
  EXPECT_EQ(run.game.SaveRecord().value("currentLives", -1), 0);
}

TEST(EnergyJourney, TheClockRefillsWhatItOwesWhileTheGameWasAway) {
  EnergyRun run(R"({"_EnergyData": {"currentEnergyCount": 10, "dateOfNextEnergyRefill": "2030-01-07T11:52:30"}})");
  EXPECT_EQ(run.Count(), 14);
  EXPECT_EQ(run.Due(), "2030-01-07T12:00:30");
  EXPECT_EQ(run.Text("InventoryPanel", "EnergyCount"), "14/40");
  EXPECT_EQ(run.Text("InventoryPanel", "EnergyCountdown"), "00:30");
  // Suspended on the home tab for nine minutes: a countdown that wakes late grants all it owes, not one refill.
  run.game.SetClock(DateTime(2030, 1, 7, 12, 9, 30));
  run.game.Step(2 * kSecond);
  EXPECT_EQ(run.Count(), 19);
  EXPECT_EQ(run.Due(), "2030-01-07T12:10:30");
}

TEST(EnergyJourney, TheCheatsBringTheNextRefillCloseOrAllOfThemAtOnce) {
  {
    EnergyRun run(R"({"_EnergyData": {"currentEnergyCount": 10, "dateOfNextEnergyRefill": "2030-01-07T12:01:30"}})");
    const Ref<EnergyManager> energy = EnergyManager::Instance;
    ASSERT_TRUE(energy);
    energy->SkipDateOfNextEnergyRefill(-1);
    run.game.Step();
    EXPECT_EQ(run.Due(), "2030-01-07T12:00:05");
    energy->SkipDateOfNextEnergyRefill(60);
    run.game.Step();
    EXPECT_EQ(run.Due(), "2030-01-07T11:59:05");
    // Decades back: the clock owes far more than a full tank, and fills it.
    energy->SkipDateOfNextEnergyRefill(std::numeric_limits<int>::max());
    run.game.Step(2 * kSecond);
    EXPECT_EQ(run.Count(), 40);
    EXPECT_EQ(run.Text("InventoryPanel", "EnergyCount"), "40/40");
  }
  // Skipped past the start of the calendar, the date stops there.
  EnergyRun run(R"({"_EnergyData": {"currentEnergyCount": 40, "dateOfNextEnergyRefill": "0001-01-01T00:10:00"}})");
  EnergyManager::Instance->SkipDateOfNextEnergyRefill(3600);
  run.game.Step();
  EXPECT_EQ(run.Due(), "0001-01-01T00:00:00");
  EXPECT_EQ(run.Count(), 40);
}

TEST(EnergyJourney, ARefillOfNothingStillMovesTheDueDateOn) {
  // Timed refills switched off by giving them no points: the clock keeps its rhythm and the game runs on.
  EnergyRun run(R"({"_EnergyData": {"currentEnergyCount": 10, "dateOfNextEnergyRefill": "2030-01-07T11:52:30"}})",
                R"({"Platform": {"startDelay": 0}, "EnergyConfig": {"EnergySystemEnabled": true,
                    "energyAmountPerTimeRefill": 0}})");
  EXPECT_EQ(run.Count(), 10);
  EXPECT_EQ(run.Due(), "2030-01-07T12:00:30");
  EXPECT_EQ(run.Text("InventoryPanel", "EnergyCountdown"), "00:30");
}

TEST(EnergyJourney, TheDaysTopUpsComeByVideoAndCoinsAndStartAgainTomorrow) {
  EnergyRun run(R"({"coins": 1100, "_EnergyData": {"currentEnergyCount": 38,
      "dateOfNextEnergyRefill": "2030-01-07T12:01:00"}})");
  run.Tap("EnergyButton");
  ASSERT_TRUE(run.IsOpen("MoreEnergyNavBarScreen"));
  EXPECT_EQ(run.Text("More Energy", "CoinAttempts"), "Remaining attempts: 3");
  EXPECT_EQ(run.Text("More Energy", "VideoAttempts"), "Remaining attempts: 2");
  run.DesignEvents();
  run.Tap("RefillByVideo", 4 * kSecond);
  EXPECT_EQ(run.Count(), 48);
  EXPECT_FALSE(run.IsOpen("MoreEnergyNavBarScreen"));
  EXPECT_THAT(run.DesignEvents(), Contains("Energy Refill Use:Level 1:RV"));
  // Past the maximum the clock stops: nothing counts down.
  run.game.Step(2 * kSecond);
  EXPECT_FALSE(run.Shows("EnergyCountdown"));

  for (const char* price : {"x150", "x300", "x600"}) {
    run.Tap("EnergyButton");
    EXPECT_EQ(run.Text("More Energy", "Value"), price);
    run.Tap("RefillByCoins");
  }
  EXPECT_EQ(run.Count(), 168);
  EXPECT_EQ(run.game.SaveRecord().value("coins", -1), 50);

  // The coin offer is used up: its price stays at the last one and a tap does nothing.
  run.Tap("EnergyButton");
  EXPECT_EQ(run.Text("More Energy", "Value"), "x600");
  EXPECT_EQ(run.Text("More Energy", "CoinAttempts"), "Remaining attempts: 0");
  EXPECT_FALSE(run.CanTouch("RefillByCoins"));
  EXPECT_FALSE(run.Shows("EnergyShop"));
  run.Tap("RefillByVideo", 4 * kSecond);
  EXPECT_EQ(run.Count(), 178);

  // Both used up: the popup leads to the shop instead.
  run.Tap("EnergyButton");
  EXPECT_TRUE(run.Shows("EnergyShop"));
  run.Tap("EnergyShop");
  EXPECT_FALSE(run.IsOpen("MoreEnergyNavBarScreen"));
  EXPECT_THAT(run.DesignEvents(), Contains("Shop From Energy Open:Level 1:Sagamap"));

  run.game.SetClock(DateTime(2030, 1, 8, 0, 0, 0));
  run.game.Step();
  run.Tap("EnergyButton");
  EXPECT_EQ(run.Text("More Energy", "Value"), "x150");
  EXPECT_EQ(run.Text("More Energy", "CoinAttempts"), "Remaining attempts: 3");
  EXPECT_TRUE(run.CanTouch("RefillByCoins"));
}

TEST(EnergyJourney, ShortOfCoinsTheTopUpSaysSoAndLeadsToTheShop) {
  EnergyRun run(R"({"coins": 100, "_EnergyData": {"currentEnergyCount": 20,
      "dateOfNextEnergyRefill": "2030-01-07T12:01:00"}})");
  run.Tap("EnergyButton");
  run.DesignEvents();
  run.Tap("RefillByCoins", 10);
  EXPECT_TRUE(run.Shows("Need More Coins"));
  EXPECT_THAT(run.DesignEvents(), Contains("Shop From Energy Open:Level 1:Sagamap"));
  run.game.Step(kSecond);
  EXPECT_FALSE(run.IsOpen("MoreEnergyNavBarScreen"));
  EXPECT_TRUE(run.CanTouch("CoinsVideo")) << "the shop tab is in front";
  EXPECT_EQ(run.Count(), 20);
  EXPECT_EQ(run.game.SaveRecord().value("coins", -1), 100);
  EXPECT_EQ(run.Energy().value("currentAttemptsUsedToRefillEnergyByCoins", -1), 0);
}

TEST(EnergyJourney, AVideoTopUpGivesNothingUnlessTheVideoIsWatched) {
  for (const std::string outcome : {"unavailable", "abandon"}) {
    SCOPED_TRACE(outcome);
    EnergyRun run(R"({"_EnergyData": {"currentEnergyCount": 20, "dateOfNextEnergyRefill": "2030-01-07T12:01:00"}})",
                  fmt::format(R"({{"Platform": {{"startDelay": 0, "rewardedVideo": "{}"}},
                      "EnergyConfig": {{"EnergySystemEnabled": true}}}})",
                              outcome));
    run.Tap("EnergyButton");
    run.Tap("RefillByVideo", 10);
    EXPECT_EQ(run.Shows("Try again Ads is loading"), outcome == "unavailable");
    run.game.Step(3 * kSecond);
    EXPECT_TRUE(run.IsOpen("MoreEnergyNavBarScreen"));
    EXPECT_EQ(run.Count(), 20);
    EXPECT_EQ(run.Energy().value("currentAttemptsUsedToRefillEnergyByRV", -1), 0);
  }
}

TEST(EnergyJourney, WithoutCoinPricesThereIsNoCoinTopUp) {
  EnergyRun run(R"({"coins": 500, "_EnergyData": {"currentEnergyCount": 20,
      "dateOfNextEnergyRefill": "2030-01-07T12:01:00"}})",
                R"({"Platform": {"startDelay": 0}, "EnergyConfig": {"EnergySystemEnabled": true,
                    "energyToAddByCoinsDailyRefillCosts": []}})");
  run.Tap("EnergyButton");
  ASSERT_TRUE(run.IsOpen("MoreEnergyNavBarScreen"));
  EXPECT_EQ(run.Text("More Energy", "Value"), "x0");
  EXPECT_EQ(run.Text("More Energy", "CoinAttempts"), "Remaining attempts: 0");
  EXPECT_FALSE(run.CanTouch("RefillByCoins"));
  EXPECT_TRUE(run.CanTouch("RefillByVideo"));
  EXPECT_EQ(run.Count(), 20);
  EXPECT_EQ(run.game.SaveRecord().value("coins", -1), 500);
}

TEST(EnergyJourney, ALostLevelIsRetriedAtItsPriceAndAnEmptyTankOpensThePopup) {
  EnergyRun run(R"({"coins": 200, "_EnergyData": {"currentEnergyCount": 10,
      "dateOfNextEnergyRefill": "2030-01-07T12:01:00"}})");
  // Fires to either side in turn until the out-of-moves offer has come in, and turns it down.
  auto loseTheLevel = [&run] {
    constexpr float kAcross[] = {-120, 120};
    int shots = 0;
    const bool isOffered = run.WaitFor(
        [&] {
          if (run.IsOpen("MoreMovesPopup")) return true;
          const std::optional<PlaytestLevel> level = run.game.Level();
          if (level && level->ready && level->moves > 0) {
            const Vec2 at = level->barrel + Vec2(kAcross[shots++ % 2], -300);
            run.game.Touch(TouchPhase::Down, at);
            run.game.Step();
            run.game.Touch(TouchPhase::Move, at);
            run.game.Step(2);
            run.game.Touch(TouchPhase::Up, at);
          }
          return false;
        },
        30);
    ASSERT_TRUE(isOffered);
    run.game.Step(kSecond);
    run.Tap("Close");
    EXPECT_TRUE(run.WaitFor([&] { return run.IsOpen("LevelFailPopUpEnergy"); }, 5));
    run.game.Step(kSecond);
  };
  run.Tap("PlayForEnergy", 1);
  loseTheLevel();
  EXPECT_EQ(run.Count(), 5);
  EXPECT_EQ(run.Text("Level Failed", "RetryForEnergy"), "Try Again x5");
  EXPECT_EQ(run.Text("Level Failed", "EnergyCount"), "5/40");
  run.DesignEvents();
  const Vec2 retry = CentreOf(run.game.Ui().Node("RetryForEnergy"));
  run.Tap("RetryForEnergy", 1);
  run.game.Touch(TouchPhase::Down, retry);
  run.game.Touch(TouchPhase::Up, retry);
  run.game.Step();
  EXPECT_EQ(run.Count(), 0);
  EXPECT_THAT(run.DesignEvents(), Contains("Zero Energy:Level 1"));
  ASSERT_TRUE(run.WaitFor([&] { return !run.IsOpen("LevelFailPopUpEnergy") && run.game.Level(); }, 5));

  loseTheLevel();
  run.DesignEvents();
  run.Tap("RetryForEnergy");
  EXPECT_EQ(run.Count(), 0);
  EXPECT_TRUE(run.IsOpen("MoreEnergyNavBarScreen"));
  const std::vector<std::string> designs = run.DesignEvents();
  EXPECT_THAT(designs, Contains("Spend Energy Fail:Level 1"));
  EXPECT_THAT(designs, Contains("Energy Refill Open:Level 1:InGame"));

  // The popup's own counter leads to the shop, which over a level shows the energy held but takes no tap on it.
  run.Tap("EnergyButton");
  EXPECT_TRUE(run.IsOpen("ShopNavBarScreen"));
  EXPECT_FALSE(run.IsOpen("MoreEnergyNavBarScreen"));
  EXPECT_EQ(run.Text("ShopNavBarScreen", "EnergyCount"), "0/40");
  EXPECT_FALSE(run.CanTouch("EnergyButton"));
  run.Tap("CloseShop");
  run.Tap("EnergyButton");
  ASSERT_TRUE(run.IsOpen("MoreEnergyNavBarScreen"));

  // Topped up in the level, the retry goes through.
  run.Tap("RefillByCoins", 3 * kSecond);
  EXPECT_EQ(run.Count(), 40);
  EXPECT_EQ(run.game.SaveRecord().value("coins", -1), 50);
  EXPECT_THAT(run.DesignEvents(), Contains("Energy Refill Use:Level 1:Coin"));
  EXPECT_EQ(run.Text("Level Failed", "EnergyCount"), "40/40");
  run.Tap("RetryForEnergy", 1);
  EXPECT_EQ(run.Count(), 35);
}

TEST(EnergyJourney, AShopPackGivesItsEnergyPastTheMaximumInPlaceOfInfiniteLives) {
  EnergyRun run;
  run.Tap("Shop");
  // The pack tells of energy, not of days of lives.
  EXPECT_TRUE(run.Shows("x200"));
  EXPECT_FALSE(run.Shows("6 Days"));
  run.Tap("Buy No Ads Pack", 4 * kSecond);
  EXPECT_EQ(run.Count(), 240);
  EXPECT_EQ(run.game.SaveRecord().value("dateToTurnOffInfiniteLives", std::string()), "0001-01-01T00:00:00");
  EXPECT_EQ(run.Text("InventoryPanel", "EnergyCount"), "240/40");
}

TEST(EnergyJourney, WithEnergyOffEveryEnergyButtonRemovesItself) {
  EnergyRun run("", R"({"Platform": {"startDelay": 0}})");
  EXPECT_FALSE(run.Shows("PlayForEnergy"));
  EXPECT_FALSE(run.Shows("Energy"));
  EXPECT_TRUE(run.CanTouch("PlayLevel"));
  EXPECT_TRUE(run.CanTouch("LivesButton"));
  EXPECT_EQ(run.Count(), -1);
}

}  // namespace
}  // namespace popcomb
