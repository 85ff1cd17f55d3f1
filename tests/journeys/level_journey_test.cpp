// A level played by touch from the home tab's play button: the first win of a fresh save, and the last move
// that either clears the grid or runs the moves out into the revive offer.
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/store/store.h"
#include "levels/level_lists.h"
#include "levels/level_manager.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/level_pass.h"
#include "play/more_moves_popup.h"
#include "services/save/game_data.h"
#include "tests/journeys/journey.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {
namespace {

// Plays small hand-made grids from the home tab and checks the outcome in the save record, the
// store and the events sent. A test builds a level with Record, and Play puts it in the library,
// enters it and fills `flow` and `data`, so Play comes before anything that uses them. FireUp then
// takes the shot and WaitFor steps the game until the expected screen shows.
constexpr int kColumns = 9;

// A record of `rows` rows of nine, with `red` cells red; odd rows end in their DUMMY.
std::shared_ptr<LevelInfo> Record(int rows, const std::vector<std::pair<int, int>>& red, BubbleType ball, int shots,
                                  int avgMoves) {
  auto level = std::make_shared<LevelInfo>();
  level->Grid_Width = kColumns;
  level->Grid_Height = rows;
  level->shotsCount = shots;
  level->avgMovesUsed = avgMoves;
  level->startingBubbles = {ball};
  // Row by row indexing: cell {3, 1} is 1 * 9 + 3 = 12. It may be called only after Tiles has been
  // given its size below.
  const auto tile = [&level](int c, int r) -> TileData& {
    const int index = r * kColumns + c;
    return level->Tiles[static_cast<size_t>(index)];
  };
  level->Tiles.assign(static_cast<size_t>(kColumns) * static_cast<size_t>(rows), TileData{});
  for (int r = 1; r < rows; r += 2) tile(kColumns - 1, r).BubbleType = BubbleType::DUMMY;
  // Reds are written after the dummies, so a red listed at column 8 of an odd row would replace
  // that row's DUMMY.
  for (const auto& [c, r] : red) tile(c, r).BubbleType = BubbleType::RED;
  return level;
}

class LevelJourney : public Journey {
 protected:
  void Play(std::shared_ptr<LevelInfo> level) {
    *LevelsLibraryManager::Instance->LV5Levels = {level, Record(1, {{4, 0}, {5, 0}}, BubbleType::RED, 20, 15)};
    // Emptied before the tap, so the events of entering the level, gameStarted among them, are
    // left for the test to take.
    game.TakeEvents();
    Tap("PlayLevel");
    for (int frames = 0; frames < 600 && !IsReady(); ++frames) game.Step();
    ASSERT_TRUE(IsReady());
    flow = GameManager::Instance;
    data = flow->_gameData;
  }
  // Steps only while the screen is hidden, and returns false if `frames` run out first; 60 * 30
  // allows thirty seconds.
  template <class Screen>
  bool WaitFor(int frames) {
    const Ref<Ombrelix::UIFrame> frame = InGameUIManager::sharedInstance->_uiFrame;
    for (int i = 0; i < frames && !frame->IsVisible<Screen>(); ++i) game.Step();
    return frame->IsVisible<Screen>();
  }
  static std::vector<std::string> Designs(const std::vector<Json::Value>& events, const std::string& prefix) {
    std::vector<std::string> names;
    for (const Json::Value& event : events) {
      const std::string name = event.value("name", "");
      // Searching backwards from position 0 can match only at the start, so "Revive Open" finds
      // "Revive Open:Level 1:index:0".
      if (event.value("type", "") == "design" && name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
  }
  // Value of the first event with exactly this name; -1 stands for no such event or no value.
  static float Design(const std::vector<Json::Value>& events, const std::string& name) {
    for (const Json::Value& event : events) {
      if (event.value("type", "") == "design" && event.value("name", "") == name) return event.value("value", -1.0F);
    }
    return -1;
  }

  Ref<GameManager> flow;
  Ref<GameData> data;
};

TEST_F(LevelJourney, TheFirstWinOfAFreshSave) {
  Play(Record(1, {{4, 0}, {5, 0}}, BubbleType::RED, 20, 15));
  EXPECT_EQ(data->GetCurrentLives(), 4);
  std::vector<Json::Value> events = game.TakeEvents();
  int starts = 0;
  for (const Json::Value& event : events) {
    if (event.value("type", "") == "gameStarted") {
      ++starts;
      EXPECT_EQ(event.value("level", ""), "1");
    }
  }
  EXPECT_EQ(starts, 1);

  FireUp();
  ASSERT_TRUE(WaitFor<LevelPass>(60 * 30));
  // One move played; the other 19 were fired in the bonus stage, each for a star.
  EXPECT_EQ(flow->MovesUsed, 1);
  EXPECT_GE(flow->myStars, 19);
  events = game.TakeEvents();
  EXPECT_EQ(Design(events, "Attempts:Level 1"), 1);
  EXPECT_EQ(Design(events, "Moves Used:Level 1"), 1);
  EXPECT_TRUE(Designs(events, "Level Boosters").empty());
  EXPECT_EQ(data->currentlevel, 2);
  EXPECT_EQ(data->currentWinStreak, 1);
  EXPECT_EQ(data->GetCurrentLives(), 5);
  EXPECT_EQ(data->past3LevelsAttempts, (std::vector<int>{2, 2, 1}));
  // The stored counter is back at 0 after the win, while the Attempts event above still carries
  // the 1.
  EXPECT_EQ(Store::GetInt(LevelManager::kLevelAttemptsKey), 0);
  EXPECT_EQ(Store::GetInt(GameManager::kIsLastGameWonKey), 1);
}

// Grid T: five reds hanging from the middle of the top row. One move left.
std::shared_ptr<LevelInfo> GridT(BubbleType ball) {
  // With a single shot the ball's colour decides the end: RED clears all five, BLUE leaves them
  // and runs out of moves.
  return Record(2, {{3, 0}, {4, 0}, {5, 0}, {3, 1}, {4, 1}}, ball, 1, 0);
}

TEST_F(LevelJourney, ALastMoveThatClearsTheGridWinsWithoutAnOffer) {
  Play(GridT(BubbleType::RED));
  FireUp();
  ASSERT_TRUE(WaitFor<LevelPass>(60 * 20));
  EXPECT_TRUE(Designs(game.TakeEvents(), "Revive Open").empty());
  EXPECT_EQ(flow->gameState, GameState::Win);
}

TEST_F(LevelJourney, ALastMoveThatMissesOpensTheOfferOnceAndAFreeReviveGivesFiveMoves) {
  Play(GridT(BubbleType::BLUE));
  FireUp();
  ASSERT_TRUE(WaitFor<MoreMovesPopup>(60 * 10));
  // Half a second more, so that a second opening of the offer would show up in the list too.
  game.Step(30);
  EXPECT_EQ(Designs(game.TakeEvents(), "Revive Open"), std::vector<std::string>{"Revive Open:Level 1:index:0"});
  InGameUIManager::sharedInstance->_uiFrame->GetScreen<MoreMovesPopup>()->OnClickFreeRevive();
  for (int frames = 0; frames < 300 && !IsReady(); ++frames) game.Step();
  EXPECT_EQ(ReadPlayedLevel()->moves, 5);
  EXPECT_EQ(data->usedFreeRevivesCount, 1);
  FireUp();
  game.Step(30);
  // The shot after the revive costs one of the five moves, and the level is still in play.
  EXPECT_EQ(ReadPlayedLevel()->moves, 4);
  EXPECT_EQ(flow->gameState, GameState::InGame);
}

}  // namespace
}  // namespace popcomb
