/*
 * Plays the swap, party ball and placement tutorials inside the level scene and checks when their
 * panels, nodes and hands are active. The tests set the config switches and the level, call the
 * tutorial's Init method, step the game and look at the result. The config sits behind ABManager's
 * static accessors, so the fixtures reset it when a test ends.
 */
#include "play/tutorials.h"

#include "engine/store/store.h"
#include "play/in_game_ui_manager.h"
#include "play/mechanic_tutorial_popup.h"
#include "services/remote/ab_manager.h"
#include "shooting/cannon_manager.h"
#include "tests/play/level_scene.h"

namespace popcomb {
namespace {

class Tutorials : public LevelScene {
 protected:
  // Both copies are taken after the LevelScene base is built, so they hold the config as its
  // set-up left it.
  Tutorials() : remote(ABManager::_RemoteConfigSettings()), nero(ABManager::BWSettingsConfig()) {}
  ~Tutorials() override {
    ABManager::_RemoteConfigSettings() = remote;
    ABManager::BWSettingsConfig() = nero;
  }
  const RemoteSettingsConfig remote;
  const BWSettingsConfig nero;
};

TEST_F(Tutorials, TheSwapTutorialWaitsForAPlayerPastLevelTenAndGoesForGoodOnceTheySwap) {
  const Ref<SwapBallTutorialManager> tutorial = SwapBallTutorialManager::Instance;
  ABManager::_RemoteConfigSettings().DifficultyTune = true;
  flow->currentLevel = 10;
  tutorial->InitSwapBallTutorialManager();
  game.Step(6 * 60);
  EXPECT_FALSE(tutorial->tutorialPanel->IsActiveSelf());

  flow->currentLevel = 11;
  tutorial->InitSwapBallTutorialManager();
  // Hidden after 240 steps and shown by 360, so the delay lies between; the 360 steps at level 10
  // were long enough to prove the panel stays away.
  game.Step(4 * 60);
  EXPECT_FALSE(tutorial->tutorialPanel->IsActiveSelf());
  game.Step(2 * 60);
  EXPECT_TRUE(tutorial->tutorialPanel->IsActiveSelf());
  tutorial->SwapPressed();
  game.Step(30);
  EXPECT_FALSE(tutorial->tutorialPanel->IsActiveSelf());
  EXPECT_EQ(Store::GetInt(tutorial->swapTutorialKey), 1);

  tutorial->InitSwapBallTutorialManager();
  game.Step(6 * 60);
  EXPECT_FALSE(tutorial->tutorialPanel->IsActiveSelf());
}

TEST_F(Tutorials, ThePartyBallTutorialShowsItsClipAndNeverComesBackOnceTheBallIsFilled) {
  const Ref<NeroOrbTutorialManager> tutorial = NeroOrbTutorialManager::Instance;
  ABManager::BWSettingsConfig().BWEnabled = true;
  flow->currentLevel = 9;
  flow->_LevelInfo->isBWLevel = true;
  tutorial->InitNeroOrbTutorialManager();
  game.Step(30);
  EXPECT_TRUE(tutorial->node->IsActive());
  EXPECT_TRUE(InGameUIManager::sharedInstance->_uiFrame->IsVisible<MechanicTutorialPopup>());
  tutorial->NeroFillPressed();
  game.Step(30);
  EXPECT_FALSE(tutorial->node->IsActive());

  tutorial->InitNeroOrbTutorialManager();
  game.Step(6 * 60);
  EXPECT_FALSE(tutorial->node->IsActive());
  EXPECT_FALSE(tutorial->tutorialPanel->IsActiveSelf());
}

class PlacementLevel : public LevelScene {
 protected:
  // The switch goes in through the base constructor's callback, because the base is already
  // complete when this body runs.
  PlacementLevel() : LevelScene([] { ABManager::_RemoteConfigSettings().PlacementMechanic = true; }) {}
  ~PlacementLevel() override { ABManager::_RemoteConfigSettings().PlacementMechanic = false; }
};

TEST_F(PlacementLevel, HandsFollowTheFirstThreeBallsOfTheFirstLevel) {
  ASSERT_EQ(flow->_ControlMode, ControlMode::Placement);
  const Ref<PlacementTutorialManager> tutorial = PlacementTutorialManager::Instance;
  ASSERT_TRUE(tutorial);
  const Ref<Node> hands[] = {tutorial->hand1, tutorial->hand2, tutorial->hand3};
  for (int placed = 0; placed < 3; ++placed) {
    game.Step(2);
    for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(hands[hand]->IsActiveSelf(), hand == placed) << placed;
    // Lowering the move count stands for a placed ball: counts of 0, 1 and 2 placed light hand1,
    // hand2 and hand3, and after the third none is lit.
    --CannonManager::Instance->movesCount;
    game.Step(30);
  }
  for (const Ref<Node>& hand : hands) EXPECT_FALSE(hand->IsActiveSelf());

  // Any other way of playing has no placement tutorial.
  flow->_ControlMode = ControlMode::Shooting;
  // Running Init in another control mode clears the static Instance, so the check reads that and
  // not the local Ref.
  tutorial->InitPlacementTutorialManager();
  game.Step();
  EXPECT_FALSE(PlacementTutorialManager::Instance);
}

}  // namespace
}  // namespace popcomb
