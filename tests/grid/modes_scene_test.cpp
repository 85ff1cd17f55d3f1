// The level's modes in the real level scene, reached from the main menu: a themes manager made before the level
// (as the saga map makes it) still dresses the level, and a finger that slides off a placement marker lets it go.
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/ui/ui_frame.h"
#include "grid/grid_manager.h"
#include "grid/themes_manager.h"
#include "levels/level_lists.h"
#include "play/in_game_ui_manager.h"
#include "services/localization/language_popup.h"
#include "services/remote/ab_manager.h"
#include "services/settings/settings_screens.h"
#include "shooting/bubble_manager.h"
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

// The ground a theme colours is the cannon's ramps, each theme in its own tint, while their gold edge stays gold.
TEST_F(ThemedLevel, EveryThemeColoursTheRampsAndWallsInItsOwnTint) {
  const Ref<ThemesManager> themes = ThemesManager::Instance;
  const Ref<Node> ramp = CannonManager::Instance->node->Find("Star Floor/Left Ramp");
  ASSERT_TRUE(ramp);
  const Ref<SpriteRenderer> body = ramp->Get<SpriteRenderer>();
  const Ref<SpriteRenderer> edge = ramp->Find("Edge")->Get<SpriteRenderer>();
  const Ref<SpriteRenderer> wall = GridManager::Instance->leftWall->Get<SpriteRenderer>();
  ASSERT_EQ(themes->allThemes.size(), 6U);
  std::vector<Color> grounds;
  for (const ThemeSOS& theme : themes->allThemes) {
    themes->isUseSpecificTheme = true;
    themes->specificTheme = theme;
    themes->ApplyLevelTheme();
    EXPECT_EQ(body->color, theme.groundMaterial) << theme.name;
    EXPECT_EQ(wall->color, theme.sideWallsMaterial) << theme.name;
    EXPECT_EQ(edge->color, kWhite) << theme.name;
    for (const Color& other : grounds) EXPECT_NE(other, theme.groundMaterial) << theme.name;
    grounds.push_back(theme.groundMaterial);
  }
  themes->isUseSpecificTheme = false;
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

TEST_F(MarkerLevel, AfterACancelledBoosterTheMarkersWearTheColourTheLoadedBallWasGiven) {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  const Ref<BubbleManager> loaded = cannon->currentBubbleToShootManager;
  ASSERT_TRUE(loaded);
  // No blue is left on the grid: once the booster is over, the loaded ball is made a colour that is.
  loaded->SwitchBubbleType(BubbleType::BLUE);
  cannon->LoadBomb();
  game.Step(10);
  cannon->CancelBooster();
  game.Step(60);
  ASSERT_NE(cannon->currentBubbleToShootManager->myBubbleType, BubbleType::BLUE);
  const Color wanted = cannon->GetCurrentBubbleToShootColor();
  const std::vector<Ref<BubblePlacement>>& spots = GridManager::Instance->gridActiveSpots;
  ASSERT_FALSE(spots.empty());
  for (const Ref<BubblePlacement>& spot : spots) {
    EXPECT_NEAR(spot->myColorSprite->color.r, wanted.r, 0.01F);
    EXPECT_NEAR(spot->myColorSprite->color.b, wanted.b, 0.01F);
  }
}

class TapLevel : public LevelScene {
 protected:
  TapLevel()
      : LevelScene([] {
          ABManager::_RemoteConfigSettings().TapMechanic = true;
          // A blue beside the reds keeps the grid from clearing when they pop.
          auto level = PlainLevel();
          level->Tiles[6].BubbleType = BubbleType::BLUE;
          *LevelsLibraryManager::Instance->LV5Levels = {level, PlainLevel()};
        }) {}
  ~TapLevel() override { ABManager::_RemoteConfigSettings().TapMechanic = false; }

  void TapAt(const Ref<Node>& node) {
    const Vec2 at = Screen::ToWindow(Vec2(Camera::Main()->WorldToScreen(node->Position())));
    game.Touch(TouchPhase::Down, at);
    game.Step();
    game.Touch(TouchPhase::Up, at);
    game.Step(60);
  }
};

TEST_F(TapLevel, ATapOnABubblePopsItsGroupButATapOnAPopupInFrontOfItDoesNothing) {
  const Ref<GridManager> grid = GridManager::Instance;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  const Ref<Node> bubble = grid->GetBubbleAtSpot(4, 0);
  ASSERT_TRUE(bubble);
  const int moves = cannon->movesCount;
  InGameUIManager::sharedInstance->OnClickSettings();
  game.Step(30);
  TapAt(bubble);
  EXPECT_EQ(cannon->movesCount, moves);
  EXPECT_EQ(grid->GetBubbleAtSpot(4, 0), bubble);
  // The touch went to the popup's option beneath the finger instead.
  InGameUIManager::sharedInstance->_uiFrame->Close<LanguagePopup>();
  InGameUIManager::sharedInstance->_uiFrame->Close<SettingsNavBarScreenInGame>();
  game.Step(30);
  TapAt(bubble);
  EXPECT_EQ(cannon->movesCount, moves - 1);
  EXPECT_FALSE(grid->GetBubbleAtSpot(4, 0));
  EXPECT_FALSE(grid->GetBubbleAtSpot(5, 0));
}

}  // namespace
}  // namespace popcomb
