// The level-complete screen reached by touch: a fresh save wins its first level with one shot, sees its stars
// climb the weekly leaderboard, and the next button brings it home at level 2.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/store/store.h"
#include "levels/level_lists.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/leaderboard.h"
#include "play/level_pass.h"
#include "services/save/game_data.h"
#include "tests/journeys/journey.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {
namespace {

class LevelCompleteJourney : public Journey {
 protected:
  // The events since the last call, with the sounds among them counted by name.
  std::vector<Json::Value> Events() {
    std::vector<Json::Value> events = game.TakeEvents();
    for (const Json::Value& event : events) {
      if (event.value("type", "") == "sound") ++sounds[event.value("name", "")];
    }
    return events;
  }
  static int Interstitials(const std::vector<Json::Value>& events) {
    int count = 0;
    for (const Json::Value& event : events) {
      if (event.value("type", "") == "ad" && event.value("kind", "").find("nterstitial") != std::string::npos) ++count;
    }
    return count;
  }

  std::map<std::string, int> sounds;
};

TEST_F(LevelCompleteJourney, TheFirstWinClimbsTheWeeklyBoardAndLeadsHomeAtLevelTwo) {
  *LevelsLibraryManager::Instance->LV5Levels = {OneShotLevel(), OneShotLevel()};
  Tap("PlayLevel");
  for (int frames = 0; frames < 600 && !IsReady(); ++frames) game.Step();
  ASSERT_TRUE(IsReady());
  const Ref<GameManager> flow = GameManager::Instance;
  const Ref<GameData> data = flow->_gameData;
  game.TakeEvents();

  FireUp();
  const Ref<Ombrelix::UIFrame> frame = InGameUIManager::sharedInstance->_uiFrame;
  for (int i = 0; i < 60 * 30 && !frame->IsVisible<LevelPass>(); ++i) game.Step();
  ASSERT_TRUE(frame->IsVisible<LevelPass>());
  // What the screen itself sounds from here on.
  std::vector<Json::Value> events = Events();
  sounds.clear();
  game.Step(60);
  const int stars = flow->myStars;
  EXPECT_GE(stars, 19);
  EXPECT_EQ(data->leaderboardScore, stars);
  EXPECT_EQ(data->_DioramaData.currencyAvailableCount, stars);
  EXPECT_EQ(data->stars, 0);
  const int rank = Store::GetInt(LB_Main::kRankKey);
  EXPECT_GE(rank, 900);
  EXPECT_LE(rank, 905);
  EXPECT_EQ(Store::GetInt(LevelPass::kGameWonKey), 1);
  const std::vector<Json::Value> later = Events();
  events.insert(events.end(), later.begin(), later.end());
  EXPECT_EQ(Interstitials(events), 0);
  int starsEarned = 0;
  for (const Json::Value& event : events) {
    if (event.value("type", "") != "custom" || event.value("name", "") != "stars_earned") continue;
    ++starsEarned;
    EXPECT_EQ(event["properties"].value("current_level", 0), 2);
  }
  EXPECT_EQ(starsEarned, 1);
  game.Step(90);
  EXPECT_EQ(Interstitials(Events()), 1);

  // The player's row settles on its new rank, with every star won; the stars chime as they fly, the board ticks
  // as it scrolls and stops with a sound of its own.
  game.Step(60 * 8);
  Events();
  EXPECT_GE(sounds["star"], stars);
  EXPECT_GE(sounds["leaderboard_scroll"], 20);
  EXPECT_EQ(sounds["leaderboard_stop"], 1);
  const Ref<LB_Main> board = frame->GetScreen<LevelPass>()->leader2;
  ASSERT_TRUE(board->m_PlayerSlot);
  EXPECT_EQ(board->m_PlayerSlot->m_Rank, rank);
  EXPECT_EQ(board->m_PlayerSlot->m_TextScore->text, std::to_string(stars));

  Tap("Next");
  game.Step(60 * 3);
  EXPECT_EQ(game.Ui().scene, "MainMenu");
  EXPECT_EQ(data->currentlevel, 2);
}

}  // namespace
}  // namespace popcomb
