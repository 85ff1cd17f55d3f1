// The tower bot gives up, rather than tapping for ever, when its taps fire nothing: here the level's settings are
// open over the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "minigames/tower/tower_game_manager.h"
#include "services/startup/blackout_fader.h"
#include "services/startup/scene_type.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

class TowerAutoplayJourney : public Journey {};

TEST_F(TowerAutoplayJourney, TapsTakenByTheSettingsLeaveTheBotStuck) {
  FindComponents<BlackoutFader>().front()->GoToScene(std::string(kTowerMinigameSceneName));
  game.Step(kSettleFrames);
  ASSERT_TRUE(TowerGameManager::Instance);
  for (int wait = 0; wait < 20 && !IsReady(); ++wait) game.Step(30);
  Tap("Settings");
  game.Step(60);
  const std::vector<std::string> screens = game.Ui().screens;
  ASSERT_NE(std::find(screens.begin(), screens.end(), "SettingsNavBarScreenInGame"), screens.end());

  EXPECT_EQ(game.Autoplay().result, "stuck");
}

}  // namespace
}  // namespace popcomb
