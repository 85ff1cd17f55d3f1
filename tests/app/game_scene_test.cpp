// The level scene as the play button reaches it: behind the fade, from the main menu, and framed to the window.
#include <algorithm>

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

TEST(GameSceneShape, TheFieldFillsTheWidthOfEveryWindowFromNineByTwentyOneToThreeByFour) {
  // The first level's top row runs from wall to wall; its outer bubbles must be whole and near the edges.
  for (const Vec2i& window : {Vec2i(450, 1050), Vec2i(540, 960), Vec2i(600, 800)}) {
    ErrorTrap log;
    TempFolder data;
    PlaytestDriver game({.game = {.engine = {.dataFolder = data.Path(), .windowPixels = window}}, .canDraw = false});
    game.Step(240);
    const Vec2 play = CentreOf(game.Ui().Node("PlayLevel"));
    game.Touch(TouchPhase::Down, play);
    game.Step(2);
    game.Touch(TouchPhase::Up, play);
    game.Step(5 * 60);
    const std::vector<PlaytestCell> cells = game.Level().value().cells;
    ASSERT_FALSE(cells.empty());
    const auto [left, right] = std::minmax_element(cells.begin(), cells.end(),
                                                   [](const auto& a, const auto& b) { return a.pixel.x < b.pixel.x; });
    const float width = static_cast<float>(window.x);
    // Half a bubble is about a twentieth of the field's width.
    const float margin = width / 20;
    EXPECT_GE(left->pixel.x, margin * 0.8F) << window.x << "x" << window.y;
    EXPECT_LE(right->pixel.x, width - margin * 0.8F) << window.x << "x" << window.y;
    // A 3:4 window shows the backdrop beside the field; the others are filled by it.
    if (window.x * 4 != window.y * 3) {
      EXPECT_LE(left->pixel.x, margin * 2) << window.x << "x" << window.y;
    }
  }
}

}  // namespace
}  // namespace popcomb
