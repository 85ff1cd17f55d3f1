// Journeys play the real game from its first scene through the playtest driver, as a player would: they touch what
// the window shows and read what it shows back. No window opens; drawing works where a GL context can be had.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "framework/injection/project_context.h"
#include "levels/level_info.h"
#include "services/save/game_data.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {

// A remote file under which nothing opens over the home tab by itself: no ads, no daily gift, no episode race.
inline constexpr std::string_view kQuietHomeRemote = R"({"Platform": {"startDelay": 0, "showAds": false},
    "DailyGiftConfig": {"dailyGiftEnabled": false}, "EpisodeRaceConfig": {"EpisodeRace": false}})";

// One row of nine with two reds in the middle (three with `reds` 3) and a red ball: one straight shot clears it.
inline std::shared_ptr<LevelInfo> OneShotLevel(int reds = 2) {
  auto level = std::make_shared<LevelInfo>();
  level->Grid_Width = 9;
  level->Grid_Height = 1;
  level->shotsCount = 20;
  level->avgMovesUsed = 15;
  level->startingBubbles = {BubbleType::RED};
  level->Tiles.assign(9, TileData{});
  for (int column = reds == 3 ? 3 : 4; column <= 5; ++column) level->Tiles[column].BubbleType = BubbleType::RED;
  return level;
}

// The save record of the game being played.
inline Ref<GameData> PlayedRecord() { return Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>(); }

// In a level: a touch held straight above the barrel for two frames, then released.
inline void FireUp(PlaytestDriver& game) {
  const Vec2 barrel = ReadPlayedLevel()->barrel;
  const Vec2 above{barrel.x, barrel.y - 300};
  game.Touch(TouchPhase::Down, above);
  game.Step();
  game.Touch(TouchPhase::Move, above);
  game.Step();
  game.Touch(TouchPhase::Up, above);
  game.Step();
}

// In a level: a shot would fire now.
inline bool IsLevelReady() {
  const std::optional<PlaytestLevel> level = ReadPlayedLevel();
  return level && level->ready;
}

class Journey : public testing::Test {
 protected:
  // Lets the first scene load and its popups settle.
  static constexpr int kSettleFrames = 90;

  Journey() : game({.game = {.engine = {.dataFolder = data.Path()}}}) { game.Step(kSettleFrames); }

  // Puts a finger on the node's centre for a few frames and returns how the node looks meanwhile.
  UI::InspectedElement Hold(std::string_view name) {
    game.Touch(TouchPhase::Down, CentreOf(game.Ui().Node(name)));
    game.Step(kHoldFrames);
    return game.Ui().Node(name);
  }

  // Lifts the finger where it went down and lets the frames after it run.
  void Lift(std::string_view name) {
    game.Touch(TouchPhase::Up, CentreOf(game.Ui().Node(name)));
    game.Step(kHoldFrames);
  }

  static constexpr int kHoldFrames = 6;

  // A finger down on the node's centre for a frame, then up.
  void Tap(std::string_view name) {
    const Vec2 centre = CentreOf(game.Ui().Node(name));
    game.Touch(TouchPhase::Down, centre);
    game.Step();
    game.Touch(TouchPhase::Up, centre);
    game.Step();
  }
  void FireUp() { popcomb::FireUp(game); }
  static bool IsReady() { return IsLevelReady(); }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
};

}  // namespace popcomb
