// The level's modes in the real level scene, reached from the main menu: a themes manager made before the level
// (as the saga map makes it) still dresses the level, and a finger that slides off a placement marker lets it go.
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "grid/grid_manager.h"
#include "grid/themes_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_placement.h"
#include "shooting/cannon_manager.h"
#include "tests/play/level_scene.h"

namespace popcomb {
namespace {

class ThemedLevel : public LevelScene {
 protected:
  ThemedLevel()
      : LevelScene([] {
          ABManager::_ThemesConfig().ThemesConfigEnabled = true;
          // The saga map makes the run's manager before any level does.
          NewNode("ThemesManager")->Add<ThemesManager>();
        }) {}
  ~ThemedLevel() override {
    ABManager::_ThemesConfig().ThemesConfigEnabled = false;
    ThemesManager::Instance = {};
  }
};

TEST_F(ThemedLevel, AThemesSkyEffectShowsUnderTheCannonWhenTheManagerCameFromTheMap) {
  const Ref<ThemesManager> themes = ThemesManager::Instance;
  ASSERT_TRUE(themes);
  const auto sky = std::find_if(themes->allThemes.begin(), themes->allThemes.end(),
                                [](const ThemeSOS& theme) { return theme.skyParticleEffect.has_value(); });
  ASSERT_NE(sky, themes->allThemes.end());
  themes->isUseSpecificTheme = true;
  themes->specificTheme = *sky;
  themes->ApplyLevelTheme();
  themes->isUseSpecificTheme = false;
  bool isShown = false;
  for (const Ref<Node>& child : CannonManager::Instance->node->Children()) isShown |= child->Name() == "Sky Effect";
  EXPECT_TRUE(isShown);
}

class MarkerLevel : public LevelScene {
 protected:
  MarkerLevel() : LevelScene([] { ABManager::_RemoteConfigSettings().PlacementMechanic = true; }) {}
  ~MarkerLevel() override { ABManager::_RemoteConfigSettings().PlacementMechanic = false; }

  static Vec2 WindowPointOf(const Ref<Node>& node) {
    return Screen::ToWindow(Vec2(Camera::Main()->WorldToScreen(node->Position())));
  }
};

TEST_F(MarkerLevel, AFingerThatSlidesOffAMarkerLightsItAgainAndFiresNothing) {
  const Ref<GridManager> grid = GridManager::Instance;
  ASSERT_FALSE(grid->gridActiveSpots.empty());
  const Ref<BubblePlacement> spot = grid->gridActiveSpots.front();
  const int moves = CannonManager::Instance->movesCount;
  const Vec2 at = WindowPointOf(spot->node);
  const Vec2 away{at.x, at.y + 400};
  game.Touch(TouchPhase::Down, at);
  game.Step(20);
  ASSERT_LT(spot->mySprite->color.r, 0.1F);
  // Still held, but no longer over the marker: it is lit again at once.
  game.Touch(TouchPhase::Move, away);
  game.Step(20);
  EXPECT_GT(spot->mySprite->color.r, 0.9F);
  game.Touch(TouchPhase::Up, away);
  game.Step(60);
  EXPECT_GT(spot->mySprite->color.r, 0.9F);
  EXPECT_EQ(CannonManager::Instance->movesCount, moves);
}

}  // namespace
}  // namespace popcomb
