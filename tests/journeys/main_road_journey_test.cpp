// The main road as a player travels it, by touch from the home tab and read only as the playtest driver reads it
// (what the window shows, the level, the settings store and the events): the first win and its way back home, the
// loss that runs through revives, retries and every life until the clock brings them back, and the revive ladder
// of a level run out of moves five times.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/json/json.h"
#include "levels/level_file.h"
#include "tests/economy/piggy_bank_settled.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

using testing::Contains;
using testing::Not;

const DateTime kNoon(2030, 1, 7, 12, 0, 0);
constexpr int kStartFrames = 120;
constexpr int kSecond = 60;

// Two reds in the middle of one row of nine, and a red ball: one straight shot clears it.
constexpr std::string_view kOneShot = R"({ "shotsCount": 20, "avgMovesUsed": 15, "Grid_Width": 9, "Grid_Height": 1,
    "startingBubbles": [1], "Tiles": [0, 0, 0, 0, 1, 1, 0, 0, 0] })";
// Four colours in turn along one row and two moves: nothing the shots build here can clear it.
constexpr std::string_view kTwoMoves = R"({ "shotsCount": 2, "avgMovesUsed": 1, "Grid_Width": 9, "Grid_Height": 1,
    "startingBubbles": [2, 3], "Tiles": [1, 2, 3, 4, 1, 2, 3, 4, 1] })";

LevelList Levels(std::string_view record, int count) {
  LevelList levels;
  for (int i = 0; i < count; ++i) levels.push_back(ReadLevel(record).record);
  return levels;
}

// One run of the game on its own save and levels, with the device clock held at noon.
class Road {
 public:
  explicit Road(LevelList levels, const std::string& savedRecord = "")
      : game({.game = {.engine = {.dataFolder = data.Path()}, .lv5Levels = std::move(levels)},
              .now = kNoon,
              .store = Stored(savedRecord),
              .canDraw = false}) {
    game.HoldClock(true);
    game.Step(kStartFrames);
  }

  void Tap(std::string_view name, int framesAfter = kSecond) { game.Tap(name, framesAfter); }
  std::string Text(std::string_view screen, std::string_view name) const { return game.Ui().Text(screen, name); }
  bool Shows(std::string_view text) const { return game.Ui().ShowsText(text); }
  std::vector<std::string> Screens() const { return game.Ui().screens; }
  bool IsOpen(std::string_view screen) const { return game.Ui().IsOpen(screen); }

  // From the home tab into the level, once a shot would fire.
  void PlayFromHome() {
    Tap("PlayLevel", 1);
    WaitUntilReady();
  }
  bool WaitUntilReady(int seconds = 10) {
    for (int frame = 0; frame < seconds * kSecond; ++frame) {
      const std::optional<PlaytestLevel> level = game.Level();
      if (level && level->ready && level->state == GameState::InGame) return true;
      game.Step();
    }
    return false;
  }
  template <class Check>
  bool WaitFor(Check isDone, int seconds) {
    for (int frame = 0; frame < seconds * kSecond && !isDone(); ++frame) game.Step();
    return isDone();
  }

  // A finger held above the barrel, `across` pixels to the side, for two frames, then lifted there.
  void Fire(float across = 0) {
    const Vec2 at = game.Level()->barrel + Vec2(across, -300);
    game.Touch(TouchPhase::Down, at);
    game.Step();
    game.Touch(TouchPhase::Move, at);
    game.Step(2);
    game.Touch(TouchPhase::Up, at);
    game.Step();
  }
  // Fires to either side in turn until the out-of-moves offer opens and has come in; false when it never does.
  bool ShootUntilOutOfMoves() {
    constexpr float kAcross[] = {-120, 120, -60, 60};
    for (int wait = 0; wait < 60 * kSecond; ++wait) {
      if (IsOpen("MoreMovesPopup")) {
        game.Step(kSecond);
        return true;
      }
      const std::optional<PlaytestLevel> level = game.Level();
      if (!level) return false;
      if (level->ready && level->moves > 0) Fire(kAcross[shots++ % 4]);
      game.Step();
    }
    return false;
  }

  Json::Value SaveRecord() const { return game.SaveRecord(); }
  int Lives() const { return SaveRecord().value("currentLives", -1); }
  int StoreInt(std::string_view key) const {
    for (const Store::Entry& entry : game.StoreValues()) {
      if (entry.key == key && std::holds_alternative<int>(entry.value)) return std::get<int>(entry.value);
    }
    return -1;
  }

  // The events since the last call; `names` gets the analytics names of the design and custom ones.
  std::vector<Json::Value> Events() {
    std::vector<Json::Value> events = game.TakeEvents();
    for (const Json::Value& event : events) {
      const std::string type = event.value("type", "");
      if (type == "design" || type == "custom") names.push_back(event.value("name", ""));
    }
    return events;
  }
  std::vector<std::string> NamesStartingWith(std::string_view prefix) {
    Events();
    std::vector<std::string> found;
    for (const std::string& name : names) {
      if (name.starts_with(prefix)) found.push_back(name);
    }
    return found;
  }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
  std::vector<std::string> names;
  int shots = 0;

 private:
  // A player past the first levels has seen the booster bar's tutorials; a fresh save has nothing stored.
  static std::vector<Store::Entry> Stored(const std::string& savedRecord) {
    if (savedRecord.empty()) return {};
    std::vector<Store::Entry> entries{{"GameData", savedRecord}};
    for (int slot = 1; slot <= 5; ++slot) entries.push_back({fmt::format("Booster{}Tutorial", slot), 1});
    // The remove-ads offer has just been seen, so it does not open over the home tab.
    entries.push_back({"SessionRemoveAdsCounter", 0});
    for (Store::Entry& entry : PiggyBankSettled()) entries.push_back(std::move(entry));
    return entries;
  }
};

int CountOfType(const std::vector<Json::Value>& events, std::string_view type, std::string_view kind = "") {
  int count = 0;
  for (const Json::Value& event : events) {
    if (event.value("type", "") == type && event.value("kind", "").find(kind) != std::string::npos) ++count;
  }
  return count;
}

TEST(MainRoad, TheFirstWinShowsTheWeeklyBoardAndComesHomeAtLevelTwo) {
  Road road(Levels(kOneShot, 2));
  EXPECT_EQ(road.Text("HomeNavBarScreen", "PlayLevel"), "Level 1");
  EXPECT_EQ(road.Text("InventoryPanel", "LivesCount"), "5");
  road.Events();
  road.PlayFromHome();
  EXPECT_EQ(road.Lives(), 4);
  std::vector<Json::Value> events = road.Events();
  int starts = 0;
  for (const Json::Value& event : events) {
    if (event.value("type", "") != "gameStarted") continue;
    ++starts;
    EXPECT_EQ(event.value("level", ""), "1");
  }
  EXPECT_EQ(starts, 1);

  road.Fire();
  ASSERT_TRUE(road.WaitFor([&] { return road.IsOpen("LevelPass"); }, 30));
  EXPECT_EQ(road.game.Level()->state, GameState::Win);
  // The screen is open; an interstitial follows two seconds later, once.
  events = road.Events();
  road.game.Step(kSecond * 3 / 2);
  const std::vector<Json::Value> soon = road.Events();
  EXPECT_EQ(CountOfType(events, "ad", "nterstitial") + CountOfType(soon, "ad", "nterstitial"), 0);
  road.game.Step(kSecond);
  EXPECT_EQ(CountOfType(road.Events(), "ad", "nterstitial"), 1);
  int earned = 0;
  for (const Json::Value& event : events) {
    if (event.value("name", "") != "stars_earned") continue;
    ++earned;
    EXPECT_EQ(event["properties"].value("current_level", 0), 2) << "the win has advanced the level";
  }
  EXPECT_EQ(earned, 1);

  // The one move played and the other 19 thrown in the bonus stage, each for a star.
  road.game.Step(8 * kSecond);
  const std::vector<Json::Value> later = road.Events();
  for (const std::string& name : road.names) {
    EXPECT_FALSE(name.starts_with("Level Boosters")) << name;
    EXPECT_FALSE(name.starts_with("piggy")) << name;
  }
  EXPECT_THAT(road.names, Contains("Attempts:Level 1"));
  EXPECT_THAT(road.names, Contains("Moves Used:Level 1"));
  EXPECT_EQ(CountOfType(later, "ad", "nterstitial"), 0) << "one interstitial a screen";

  const Json::Value saved = road.SaveRecord();
  const int score = saved.value("leaderboardScore", -1);
  EXPECT_GE(score, 19);
  EXPECT_EQ(saved["_DioramaData"].value("currencyAvailableCount", -1), score);
  EXPECT_EQ(saved.value("stars", -1), 0);
  EXPECT_EQ(saved.value("currentlevel", -1), 2);
  EXPECT_EQ(saved.value("currentWinStreak", -1), 1);
  EXPECT_EQ(saved.value("currentLives", -1), 5);
  EXPECT_EQ(saved["past3LevelsAttempts"], Json::Value({2, 2, 1}));
  EXPECT_EQ(road.StoreInt("LevelAttempts"), 0);
  EXPECT_EQ(road.StoreInt("IsLastGameWon"), 1);
  EXPECT_EQ(road.StoreInt("GameWon"), 1);
  const int rank = road.StoreInt("PastRankLeaderboard");
  EXPECT_GE(rank, 900);
  EXPECT_LE(rank, 905);

  // The screen counts the stars won, and the weekly board shows the player's row with all of them at the rank it
  // settled on; each row reads rank, name, score.
  EXPECT_EQ(road.Text("Level Complete", "Stars"), std::to_string(score));
  EXPECT_TRUE(road.Shows("Weekly Stars"));
  const std::vector<UI::InspectedElement> nodes = road.game.Ui().nodes;
  const auto you = std::find_if(nodes.begin(), nodes.end(), [](const UI::InspectedElement& node) {
    return node.screen == "Level Complete" && node.name == "Name" && node.text == "You";
  });
  ASSERT_NE(you, nodes.end()) << "no row of the player's on the board";
  ASSERT_TRUE(you != nodes.begin() && you + 1 != nodes.end());
  EXPECT_EQ((you - 1)->name, "Rank");
  EXPECT_EQ((you - 1)->text, std::to_string(rank));
  EXPECT_EQ((you + 1)->name, "Score");
  EXPECT_EQ((you + 1)->text, std::to_string(score));

  road.Tap("Next", 3 * kSecond);
  EXPECT_EQ(road.game.Ui().scene, "MainMenu");
  // At level 2 the name introduction comes first.
  road.Tap("OK", 3 * kSecond);
  // Home opens on the city's build view with the stars won; once they are built in, the play button is back.
  EXPECT_EQ(road.Text("HomeNavBarScreen", "StarsToSpend"), std::to_string(score));
  road.Tap("Build", 30 * kSecond);
  EXPECT_EQ(road.Text("HomeNavBarScreen", "PlayLevel"), "Level 2");
  EXPECT_EQ(road.Text("InventoryPanel", "LivesCount"), "5");
  EXPECT_EQ(road.SaveRecord().value("currentlevel", -1), 2);
}

// Two moves a try: each try runs out, and the offer's close ends it.
TEST(MainRoad, ALossRevivesRetriesSpendsEveryLifeAndTheClockBringsThemBack) {
  Road road(Levels(kTwoMoves, 1));
  road.PlayFromHome();
  EXPECT_EQ(road.Lives(), 4);
  EXPECT_EQ(road.game.Level()->moves, 2);
  road.Events();

  ASSERT_TRUE(road.ShootUntilOutOfMoves());
  EXPECT_EQ(road.NamesStartingWith("Revive Open"), std::vector<std::string>{"Revive Open:Level 1:index:0"});
  EXPECT_TRUE(road.Shows("Keep going with more moves!"));
  road.Tap("Play On");
  ASSERT_TRUE(road.WaitUntilReady());
  EXPECT_EQ(road.game.Level()->moves, 5);
  EXPECT_THAT(road.Screens(), Not(Contains("MoreMovesPopup")));
  EXPECT_EQ(road.SaveRecord().value("usedFreeRevivesCount", -1), 1);

  // Play goes on until the five moves are spent too; this time the offer is closed.
  const int shotsBefore = road.shots;
  ASSERT_TRUE(road.ShootUntilOutOfMoves());
  EXPECT_EQ(road.shots - shotsBefore, 5);
  road.Tap("Close");
  EXPECT_THAT(road.Screens(), Contains("LevelFailPopUp"));
  EXPECT_THAT(road.Screens(), Not(Contains("MoreMovesPopup")));
  EXPECT_TRUE(road.Shows("Out of moves! Try again?"));
  EXPECT_TRUE(road.Shows("-1")) << "the fail popup names the life a retry costs";
  EXPECT_EQ(road.game.Level()->state, GameState::Lose);
  EXPECT_THAT(road.NamesStartingWith("Revive Cancel"), Contains("Revive Cancel:Level 1:index:1"));

  // Each retry takes a life and plays the level again from its start, until none is left.
  for (int lives = 3; lives >= 0; --lives) {
    road.Tap("Try Again", 1);
    ASSERT_TRUE(road.WaitUntilReady()) << "with " << lives << " lives";
    EXPECT_EQ(road.Lives(), lives);
    EXPECT_EQ(road.game.Level()->moves, 2);
    EXPECT_EQ(road.game.Level()->cells.size(), 9U);
    ASSERT_TRUE(road.ShootUntilOutOfMoves());
    road.Tap("Close");
    ASSERT_TRUE(road.IsOpen("LevelFailPopUp"));
  }
  // With no life the retry opens the lives popup over the fail popup and plays nothing.
  road.Tap("Try Again");
  EXPECT_THAT(road.Screens(), Contains("MoreLivesNavBarScreen"));
  EXPECT_THAT(road.Screens(), Contains("LevelFailPopUp"));
  EXPECT_EQ(road.game.Level()->state, GameState::Lose);
  EXPECT_TRUE(road.Shows("Out of lives!"));
  EXPECT_EQ(road.Text("More Lives", "Timer"), "30:00");
  EXPECT_EQ(road.Lives(), 0);
  EXPECT_THAT(road.NamesStartingWith("Zero Lives"), Contains("Zero Lives:Level 1"));

  // Home through both closes; the top bar counts down to the next life.
  road.Tap("Close");
  road.Tap("Close", 3 * kSecond);
  ASSERT_EQ(road.game.Ui().scene, "MainMenu");
  EXPECT_EQ(road.Text("InventoryPanel", "LivesCount"), "0");
  EXPECT_TRUE(road.Shows("30:00"));

  // A life every half hour from the first loss, at its rhythm however late the clock is looked at.
  road.game.SetClock(kNoon.AddMinutes(30).AddSeconds(1));
  road.game.Step(2 * kSecond);
  EXPECT_EQ(road.Text("InventoryPanel", "LivesCount"), "1");
  EXPECT_TRUE(road.Shows("29:59"));
  road.game.SetClock(kNoon.AddMinutes(119));
  road.game.Step(2 * kSecond);
  EXPECT_EQ(road.Text("InventoryPanel", "LivesCount"), "3");
  EXPECT_TRUE(road.Shows("01:00"));
  road.game.SetClock(kNoon.AddMinutes(151));
  road.game.Step(2 * kSecond);
  EXPECT_EQ(road.Text("InventoryPanel", "LivesCount"), "5");
  EXPECT_TRUE(road.Shows("FULL"));
  EXPECT_EQ(road.Lives(), 5);

  // And the play button takes one of them again.
  road.PlayFromHome();
  EXPECT_EQ(road.Lives(), 4);
}

// Level 12 with 400 coins, a streak of 7 and no free revive used, run out of moves five times.
TEST(MainRoad, TheReviveLadderGoesFreeFreeCoinsCoinsShop) {
  Road road(
      Levels(kTwoMoves, 12),
      R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 12, "currentlevelIndexInFolder": 11, "coins": 400,
                                       "currentWinStreak": 7, "currentLives": 5})");
  EXPECT_EQ(road.Text("HomeNavBarScreen", "PlayLevel"), "Level 12");
  // Level 12 offers the episode race first; this road declines it.
  road.Tap("NoThanks");
  road.PlayFromHome();
  road.Events();
  const auto saved = [&road](const char* field) { return road.SaveRecord().value(field, -1); };

  ASSERT_TRUE(road.ShootUntilOutOfMoves());
  EXPECT_FALSE(road.Shows("100")) << "a free revive shows no price";
  road.Tap("Play On");
  EXPECT_EQ(road.game.Level()->moves, 5);
  EXPECT_EQ(saved("currentWinStreak"), 5);
  ASSERT_TRUE(road.ShootUntilOutOfMoves());
  road.Tap("Play On");
  EXPECT_EQ(saved("usedFreeRevivesCount"), 2);
  EXPECT_EQ(saved("currentWinStreak"), 3);

  // The third costs 150 coins; no video is offered beside it.
  ASSERT_TRUE(road.ShootUntilOutOfMoves());
  EXPECT_TRUE(road.Shows("150"));
  road.Events();
  road.Tap("Continue");
  EXPECT_THAT(road.Screens(), Not(Contains("MoreMovesPopup")));
  EXPECT_EQ(saved("coins"), 250);
  EXPECT_EQ(saved("currentWinStreak"), 1);
  std::vector<Json::Value> spends;
  for (const Json::Value& event : road.Events()) {
    if (event.value("type", "") == "transaction") spends.push_back(event);
  }
  ASSERT_FALSE(spends.empty());
  EXPECT_EQ(spends.back().value("subPlacement", ""), "egp_step_3");
  EXPECT_EQ(spends.back()["level"], "13");
  EXPECT_EQ(spends.back().value("nbUnits", 0), 150);

  ASSERT_TRUE(road.ShootUntilOutOfMoves());
  EXPECT_TRUE(road.Shows("200"));
  road.Tap("Continue");
  EXPECT_EQ(saved("coins"), 50);
  EXPECT_EQ(saved("currentWinStreak"), 0);

  // Short of coins the fifth pay says so and opens the shop over the offer; closing the shop comes back to the
  // offer, and closing that loses.
  ASSERT_TRUE(road.ShootUntilOutOfMoves());
  road.Tap("Continue", 10);
  EXPECT_TRUE(road.Shows("Need More Coins"));
  road.game.Step(kSecond);
  EXPECT_EQ(saved("coins"), 50);
  EXPECT_TRUE(road.IsOpen("ShopNavBarScreen"));
  road.Tap("CloseShop", kSecond);
  EXPECT_FALSE(road.IsOpen("ShopNavBarScreen"));
  EXPECT_TRUE(road.IsOpen("MoreMovesPopup"));
  road.Tap("Close");
  EXPECT_THAT(road.Screens(), Contains("LevelFailPopUp"));
  EXPECT_EQ(road.NamesStartingWith("Revive Shop Opened"), std::vector<std::string>{"Revive Shop Opened:Level 12"});
  EXPECT_EQ(road.NamesStartingWith("Revive Cancel"), std::vector<std::string>{"Revive Cancel:Level 12:index:3"});
  EXPECT_EQ(road.NamesStartingWith("Revive Open"),
            (std::vector<std::string>{"Revive Open:Level 12:index:0", "Revive Open:Level 12:index:1",
                                      "Revive Open:Level 12:index:2", "Revive Open:Level 12:index:3",
                                      "Revive Open:Level 12:index:3"}));
}

}  // namespace
}  // namespace popcomb
