// The level scene as the play button reaches it: behind the fade, from the main menu.
#include "engine/scene/scenes.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "services/startup/blackout_fader.h"
#include "services/startup/main_scene.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

class GameScene : public Journey {};

TEST_F(GameScene, LoadsBehindTheFadeWithTheLevelsFlowAndItsDisplay) {
  ASSERT_TRUE(MainScene::Instance);
  const Ref<BlackoutFader> fader = FindComponents<BlackoutFader>().front();
  fader->GoToScene("Game");
  game.Step(180);
  EXPECT_EQ(game.Ui().scene, "Game");
  ASSERT_TRUE(GameManager::Instance);
  ASSERT_TRUE(InGameUIManager::sharedInstance);
  // A new player plays the first saga level.
  EXPECT_EQ(GameManager::Instance->currentLevel, 1);
  EXPECT_TRUE(GameManager::Instance->_LevelInfo);
  EXPECT_EQ(game.Ui().Node("Stars").text, "0");
  EXPECT_TRUE(game.Ui().Node("Settings").pressable);
}

}  // namespace
}  // namespace popcomb
