// Boosters under placement control, played by touch: the bomb hops onto a marker and the steel volley flies from
// a tap on one. Either way the booster is spent once, no move is taken, the bar comes back and play goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "levels/level_file.h"
#include "tests/economy/piggy_bank_settled.h"
#include "tests/journeys/journey.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {
namespace {

const DateTime kNoon(2030, 1, 7, 12, 0, 0);
constexpr int kSecond = 60;
constexpr int kLevel = 15;
// Columns short of the last, which an odd row does not have.
constexpr int kInnerColumns = 8;

// Three full rows of four colours in turn; the cells of row 3 are free, so they carry markers.
constexpr std::string_view kRows = R"({ "shotsCount": 20, "avgMovesUsed": 18, "Grid_Width": 9, "Grid_Height": 3,
    "startingBubbles": [1, 2], "Tiles": [1, 2, 3, 4, 1, 2, 3, 4, 1,  2, 3, 4, 1, 2, 3, 4, 1, 7,
                                         3, 4, 1, 2, 3, 4, 1, 2, 3] })";

class PlacedBoosters : public testing::Test {
 protected:
  PlacedBoosters()
      : remote(data.Write("remote.json", R"({ "Platform": { "startDelay": 0, "showAds": false },
                                              "RemoteSettingsConfig": { "PlacementMechanic": true } })")),
        game({.game = {.engine = {.dataFolder = data.Path()}, .remoteFile = remote, .lv5Levels = Levels()},
              .now = kNoon,
              .store = Stored(),
              .canDraw = false}) {
    game.HoldClock(true);
    game.Step(2 * kSecond);
    Tap(Pressable("PlayLevel"));
    WaitFor([this] {
      const std::optional<PlaytestLevel> level = game.Level();
      return level && level->ready && level->state == GameState::InGame;
    });
  }

  static LevelList Levels() {
    LevelList levels;
    for (int i = 0; i < kLevel; ++i) levels.push_back(ReadLevel(kRows).record);
    return levels;
  }
  static std::vector<Store::Entry> Stored() {
    std::vector<Store::Entry> entries{
        {"GameData",
         fmt::format(
             R"({{"playerData": {{"NameIntroductionPanelShown": true}}, "currentlevel":{},"booster1Count":1,"booster3Count":1}})",
             kLevel)}};
    for (int slot = 1; slot <= 5; ++slot) entries.push_back({fmt::format("Booster{}Tutorial", slot), 1});
    // The remove-ads offer has just been seen, so it does not open over the home tab.
    entries.push_back({"SessionRemoveAdsCounter", 0});
    for (Store::Entry& entry : PiggyBankSettled()) entries.push_back(std::move(entry));
    return entries;
  }

  void Tap(Vec2 at) {
    game.Touch(TouchPhase::Down, at);
    game.Step(3);
    game.Touch(TouchPhase::Up, at);
    game.Step(3);
  }
  template <class Check>
  bool WaitFor(Check isDone, int seconds = 15) {
    for (int frame = 0; frame < seconds * kSecond && !isDone(); ++frame) game.Step();
    return isDone();
  }
  // The centre of the first pressable node of that name, or nothing.
  std::optional<Vec2> PressableAt(std::string_view name, int index = 0) const {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      if (node.name == name && node.pressable && index-- == 0) return CentreOf(node);
    }
    return std::nullopt;
  }
  Vec2 Pressable(std::string_view name, int index = 0) const {
    const std::optional<Vec2> at = PressableAt(name, index);
    EXPECT_TRUE(at) << name << " " << index;
    return at.value_or(Vec2{});
  }
  // The slot's button on the bar (its unlocked face).
  Vec2 Slot(int slot) const { return Pressable("Unlocked", slot); }
  bool IsBarBack() const { return PressableAt("Unlocked", 2).has_value(); }

  int Count(std::string_view key) const {
    for (const Store::Entry& entry : game.StoreValues()) {
      if (entry.key == "GameData") {
        return Json::Parse(std::get<std::string>(entry.value), "the save record").value(std::string(key), -1);
      }
    }
    return -1;
  }
  int Moves() const { return game.Level()->moves; }
  int Shots() {
    int shots = 0;
    for (const Json::Value& event : game.TakeEvents()) {
      if (event.value("type", "") == "sound" && event.value("name", "") == "shoot") ++shots;
    }
    return shots;
  }
  // A marker on a free cell below the rows.
  Vec2 Marker() const { return CellPixel(4, 3).value_or(Vec2{}); }

  // The next tap on a marker is a normal placement: it plays and costs one move.
  void ExpectPlayGoesOn() {
    const int moves = Moves();
    ASSERT_TRUE(WaitFor([this] { return game.Level()->ready; }));
    // The free cell below the lowest bubble still has its marker.
    const std::vector<PlaytestCell> cells = game.Level()->cells;
    const auto lowest = std::find_if(cells.rbegin(), cells.rend(),
                                     [](const PlaytestCell& cell) { return cell.c > 0 && cell.c < kInnerColumns; });
    ASSERT_NE(lowest, cells.rend());
    Tap(CellPixel(lowest->c, lowest->r + 1).value_or(Vec2{}));
    game.Step(2 * kSecond);
    EXPECT_EQ(Moves(), moves - 1);
  }

  ErrorTrap log;
  TempFolder data;
  std::string remote;
  PlaytestDriver game;
};

TEST_F(PlacedBoosters, ATapOnAMarkerSetsTheSteelVolleyOffAndPlayGoesOnAfterIt) {
  const int moves = Moves();
  Tap(Slot(2));
  EXPECT_EQ(Count("booster3Count"), 0) << "the volley is spent when it is chosen";
  game.TakeEvents();
  Tap(Marker());
  ASSERT_TRUE(WaitFor([this] { return IsBarBack(); })) << "the bar comes back once the volley is over";
  EXPECT_EQ(Shots(), 10);
  EXPECT_EQ(Moves(), moves);
  ExpectPlayGoesOn();
}

TEST_F(PlacedBoosters, APlacedBombIsSpentOnceAndTheBarComesBackAfterItsBlast) {
  const int moves = Moves();
  Tap(Slot(0));
  Tap(Marker());
  Tap(Marker());
  ASSERT_TRUE(WaitFor([this] { return IsBarBack(); }));
  EXPECT_EQ(Count("booster1Count"), 0);
  EXPECT_EQ(Moves(), moves);
  ExpectPlayGoesOn();
}

}  // namespace
}  // namespace popcomb
