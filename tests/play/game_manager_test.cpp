// The level's flow in the real level scene, reached from the main menu: how a level ends and what its end
// credits, reports and resets.
#include "play/game_manager.h"

#include "engine/render/sprite_renderer.h"
#include "engine/store/store.h"
#include "framework/ui/ui_frame.h"
#include "grid/zoning_images_manager.h"
#include "levels/level_lists.h"
#include "levels/level_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/level_pass.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "services/settings/settings_screens.h"
#include "shooting/cannon_manager.h"
#include "tests/play/level_scene.h"

namespace popcomb {
namespace {

using LevelFlow = LevelScene;

TEST_F(LevelFlow, AWinAdvancesTheLevelReportsItOnceAndGivesTheLifeBack) {
  ASSERT_TRUE(flow);
  ASSERT_EQ(flow->_LevelManager->GetCurrentLevelNumber(false), 1);
  // One life is taken first, so that the life given back by the win can be seen; with all lives in
  // hand a win that returned nothing would pass too.
  data->AddLives(-1);
  flow->StartGame(false);
  flow->ShotDone();
  flow->Win(0);
  // The second call finds the level already won and must change nothing: the level number stops at
  // 2 rather than 3, the streak at 1, and one gameFinished event goes out.
  flow->Win(0);
  game.Step(90);

  EXPECT_EQ(flow->gameState, GameState::Win);
  EXPECT_EQ(flow->_LevelManager->GetCurrentLevelNumber(false), 2);
  EXPECT_EQ(data->currentWinStreak, 1);
  EXPECT_EQ(data->GetCurrentLives(), GameData::GetMaxLives());
  EXPECT_EQ(data->past3LevelsAttempts.back(), 1);
  EXPECT_EQ(Store::GetInt(GameManager::kIsLastGameWonKey), 1);
  const std::vector<Json::Value> events = game.TakeEvents();
  EXPECT_EQ(Count(events, "gameFinished"), 1);
  EXPECT_EQ(Design(events, "Attempts:Level 1"), std::vector<float>{1});
  // The single ShotDone above is the one move reported.
  EXPECT_EQ(Design(events, "Moves Used:Level 1"), std::vector<float>{1});
  // Boosters are reported from level 5 on.
  EXPECT_TRUE(Design(events, "Level Boosters :Level 1:1").empty());
}

TEST_F(LevelFlow, SagaLevelsFromFiveHundredOnAreWonWithoutAFinishReport) {
  // 499 is the last level whose win is reported and 500 the first without; the level number and
  // the streak advance for both.
  for (const int level : {499, 500}) {
    data->currentlevel = level;
    // The win before left the state at Win, in which a further Win is ignored, so play has to be
    // reopened for the second level.
    flow->gameState = GameState::InGame;
    flow->Win(0);
    const std::vector<Json::Value> events = game.TakeEvents();
    EXPECT_EQ(Count(events, "gameFinished"), level < 500 ? 1 : 0) << level;
    // Levels beyond the list send no per-level events either way.
    EXPECT_TRUE(Design(events, "Moves Used:Level " + std::to_string(level)).empty()) << level;
    EXPECT_EQ(data->currentlevel, level + 1) << level;
  }
  EXPECT_EQ(data->currentWinStreak, 2);
}

TEST_F(LevelFlow, TheLevelsSettingsCloseAtTheWinAndStayClosedUntilTheLevelCompleteScreen) {
  const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance;
  flow->StartGame(false);
  ui->OnClickSettings();
  game.Step(30);
  ASSERT_TRUE(ui->_uiFrame->IsVisible<SettingsNavBarScreenInGame>());
  flow->Win(0);
  game.Step(30);
  EXPECT_FALSE(ui->_uiFrame->IsVisible<SettingsNavBarScreenInGame>());
  // A click after the win must not bring the settings back. The frames stepped afterwards give a
  // wrongly opened screen time to show.
  ui->OnClickSettings();
  game.Step(30);
  EXPECT_FALSE(ui->_uiFrame->IsVisible<SettingsNavBarScreenInGame>());
}

TEST_F(LevelFlow, ALossReportsOnceBreaksTheStreaksAndTellsOfZeroLives) {
  data->ForceSetWinStreak(3);
  // Leaves no lives, the condition for the Zero Lives event checked at the end.
  data->AddLives(-GameData::GetMaxLives());
  flow->StartGame(false);
  flow->Lose();
  flow->Lose();
  // The first ending stands: a win that comes after the loss neither changes the state nor
  // advances the level.
  flow->Win(0);

  EXPECT_EQ(flow->gameState, GameState::Lose);
  // A loss lowers the streak by one, 3 to 2, rather than clearing it.
  EXPECT_EQ(data->currentWinStreak, 2);
  EXPECT_EQ(data->currentLoseStreak, 1);
  EXPECT_EQ(flow->_LevelManager->GetCurrentLevelNumber(false), 1);
  EXPECT_EQ(Store::GetInt(GameManager::kIsLastGameWonKey), 0);
  const std::vector<Json::Value> events = game.TakeEvents();
  EXPECT_EQ(Count(events, "gameFinished"), 1);
  // The event's value is itself 0, so the list with one entry is what proves it was sent; without
  // the event Design returns an empty list.
  EXPECT_EQ(Design(events, "Zero Lives:Level 1"), std::vector<float>{0});
}

TEST_F(LevelFlow, EveryReviveLowersTheStreakTwiceAsMuchAsALossUnlessOnlyTheFirstCounts) {
  DynamicDifficultyConfig& difficulty = ABManager::_DynamicDifficulty();
  // The reference leads to settings shared with the running game, so the test changes them in
  // place and needs this copy to put them back.
  const DynamicDifficultyConfig original = difficulty;
  data->ForceSetWinStreak(7);
  flow->StartGame(false);
  flow->ReviveAndAddMoves(5, InGameBooster::booster1, 0);
  flow->ReviveAndAddMoves(5, InGameBooster::booster1, 0);
  // Two revives at two each: 7 - 2 - 2 = 3.
  EXPECT_EQ(data->currentWinStreak, 3);
  EXPECT_TRUE(flow->isWatchedExtraMovesRV);
  EXPECT_EQ(flow->gameState, GameState::InGame);

  difficulty.isSingleSkillDeductPerTrial = true;
  // Clears the mark left by the earlier revives, so that the next one counts as the first again.
  // With the single deduction on, that one takes 3 to 1 and the one after it takes nothing.
  flow->isWatchedExtraMovesRV = false;
  flow->ReviveAndAddMoves(5, InGameBooster::booster1, 0);
  flow->ReviveAndAddMoves(5, InGameBooster::booster1, 0);
  EXPECT_EQ(data->currentWinStreak, 1);
  difficulty = original;
}

TEST_F(LevelFlow, AWinAfterTheLastZoneReadsTheBaseRecord) {
  // The last zone is done: no current record. The base record is a nero-orb level, which keeps the streak.
  flow->_OriginalLevelInfo->isBWLevel = true;
  // With this pointer null, Win has to take its level data from _OriginalLevelInfo.
  flow->_LevelInfo = nullptr;
  flow->StartGame(false);
  flow->Win(0);
  EXPECT_EQ(flow->gameState, GameState::Win);
  // An ordinary win would raise the streak to 1. It stays at 0 because of isBWLevel, which was set
  // on the base record alone, so this also proves which record was read.
  EXPECT_EQ(data->currentWinStreak, 0);
  EXPECT_EQ(flow->_LevelManager->GetCurrentLevelNumber(false), 2);
}

TEST_F(LevelFlow, PlayStartsAfterTheIntroAndAClearedGridLeadsThroughTheBonusStageToTheWin) {
  EXPECT_EQ(flow->gameState, GameState::InGame);
  flow->BubbleGridFinished();
  EXPECT_EQ(flow->gameState, GameState::Bonus);
  // Once the bonus stage runs, neither a loss nor a second start may disturb it; the state is
  // checked after both calls.
  flow->Lose();
  flow->StartBonus();
  EXPECT_EQ(flow->gameState, GameState::Bonus);
  // Nothing calls Win here: the bonus stage has to reach it by itself within these frames.
  game.Step(1200);
  EXPECT_EQ(flow->gameState, GameState::Win);
  EXPECT_EQ(flow->_LevelManager->GetCurrentLevelNumber(false), 2);
}

TEST_F(LevelFlow, AClearingShotThatLandsAfterTheLoseCheckClosedShootingStillReachesTheWinPanel) {
  // The lose check closed shooting while the last ball flew; that ball then cleared the grid.
  CannonManager::Instance->isCanShoot = false;
  // Finishing the grid must not depend on isCanShoot, or the level would hang with the grid empty
  // and no panel.
  flow->BubbleGridFinished();
  game.Step(1200);
  EXPECT_EQ(flow->gameState, GameState::Win);
  EXPECT_TRUE(InGameUIManager::sharedInstance->_uiFrame->IsVisible<LevelPass>());
}

TEST_F(LevelFlow, TheMoveCutFollowsTheStreakFromItsFirstLevel) {
  DynamicDifficultyConfig& difficulty = ABManager::_DynamicDifficulty();
  const DynamicDifficultyConfig original = difficulty;
  data->ForceSetWinStreak(2);
  EXPECT_EQ(flow->CalculatePlayerSkillLevel(), 2);
  EXPECT_EQ(flow->GetDynamicDifficultyMovesToDeduct(), -6);
  // The player is on level 1, so raising the first affected level to 2 switches the cut off
  // although the streak is still 2.
  difficulty.minLevelToActivateDynamicDifficulty = 2;
  EXPECT_EQ(flow->GetDynamicDifficultyMovesToDeduct(), 0);
  difficulty = original;
}

TEST_F(LevelFlow, TheMoveCutSparesTheBoosterTutorialAndCanStopWhileTheBarIsOpen) {
  DynamicDifficultyConfig& difficulty = ABManager::_DynamicDifficulty();
  const DynamicDifficultyConfig original = difficulty;
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  ASSERT_TRUE(bar);
  data->ForceSetWinStreak(2);
  data->booster1Count = 2;
  // The streak of 2 alone gives -6, as in the test before; the two boosters in stock deepen the
  // cut to -8.
  EXPECT_EQ(flow->GetDynamicDifficultyMovesToDeduct(), -8);
  bar->hasTutorial = true;
  // During the booster tutorial the stock is left out of the sum, which brings the cut back to -6.
  EXPECT_EQ(flow->GetDynamicDifficultyMovesToDeduct(), -6);
  bar->hasTutorial = false;
  bar->inUse = true;
  // An open bar changes nothing by itself. It stops the cut just when isTurnOffInTutorialLevels is
  // on as well, and the cut returns as soon as the bar closes.
  EXPECT_EQ(flow->GetDynamicDifficultyMovesToDeduct(), -8);
  difficulty.isTurnOffInTutorialLevels = true;
  EXPECT_EQ(flow->GetDynamicDifficultyMovesToDeduct(), 0);
  bar->inUse = false;
  EXPECT_EQ(flow->GetDynamicDifficultyMovesToDeduct(), -8);
  difficulty = original;
}

class TapAndPlacementLevel : public LevelScene {
 protected:
  TapAndPlacementLevel()
      : LevelScene([] {
          // Both switches are set before the scene is loaded, since the control mode is already
          // chosen when the base constructor returns.
          ABManager::_RemoteConfigSettings().TapMechanic = true;
          ABManager::_RemoteConfigSettings().PlacementMechanic = true;
        }) {}
  ~TapAndPlacementLevel() override {
    // The switches live outside the fixture, so they are turned off here to keep them from
    // reaching the next test's level.
    ABManager::_RemoteConfigSettings().TapMechanic = false;
    ABManager::_RemoteConfigSettings().PlacementMechanic = false;
  }
};

TEST_F(TapAndPlacementLevel, PlaysByTapWhenBothAreSwitchedOn) { EXPECT_EQ(flow->_ControlMode, ControlMode::Tap); }

class PuzzleLevel : public LevelScene {
 protected:
  PuzzleLevel()
      : LevelScene([] {
          auto puzzle = std::make_shared<LevelInfo>();
          puzzle->isPuzzleLevel = true;
          // The phases are copies held by value inside the container record, whose own grid and
          // tiles stay at their defaults.
          puzzle->levelPhases = {*PlainLevel(), *PlainLevel()};
          puzzle->levelPhases[1].shotsCount = 7;
          *LevelsLibraryManager::Instance->LV5Levels = {puzzle, PlainLevel()};
        }) {}
};

TEST_F(PuzzleLevel, PlaysItsPhasesInOrderNeverItsContainerAndThenTheBonusStage) {
  ASSERT_TRUE(flow->isPuzzleLevel);
  // Compares addresses, not contents: the running record points into the container's vector.
  // Adding or removing phases during play could move the elements and leave this pointer dangling.
  EXPECT_EQ(flow->_LevelInfo.get(), &flow->_OriginalLevelInfo->levelPhases[0]);
  flow->BubbleGridFinished();
  game.Step(60);
  EXPECT_EQ(flow->gameState, GameState::InGame);
  // The index lags behind the record here: it is still 0 while levelPhases[1] is being played, so
  // it does not name the running phase.
  EXPECT_EQ(flow->GetCurrentPhaseIndex(), 0);
  EXPECT_EQ(flow->_LevelInfo.get(), &flow->_OriginalLevelInfo->levelPhases[1]);
  flow->BubbleGridFinished();
  // Kept to two frames so that the state is read while the bonus stage is still on. From here
  // _LevelInfo is null, and code that needs level data must use the base record.
  game.Step(2);
  EXPECT_EQ(flow->_LevelInfo, nullptr);
  EXPECT_EQ(flow->gameState, GameState::Bonus);
}

TEST_F(LevelFlow, AZonedLevelShowsOnePictureAPhaseAndHidesTheSlotsBeyond) {
  const Ref<ZoningImagesManager> images = ZoningImagesManager::Instance;
  ASSERT_TRUE(images);
  ASSERT_EQ(images->mySpriteRenderers.size(), 5U);
  auto zoned = std::make_shared<LevelInfo>(*PlainLevel());
  zoned->isZoningLevel = true;
  zoned->myLevelImage = "modes/zone_1";
  zoned->levelPhases = {*PlainLevel(), *PlainLevel(), *PlainLevel()};
  // The first and third pictures differ from the container's own modes/zone_1, so a slot filled
  // from the container instead of its phase would show.
  const char* const pictures[] = {"modes/zone_2", "modes/zone_1", "modes/zone_2"};
  for (size_t i = 0; i < 3; ++i) zoned->levelPhases[i].myLevelImage = pictures[i];
  zoned->levelPhasesYPosition = {10, 20, 30};
  zoned->levelPhasesScales = {0.5F, 0.6F, 0.7F};
  flow->_OriginalLevelInfo = zoned;
  // The scene was loaded with a plain level, so the pictures have to be read again after the base
  // record is replaced.
  images->ReadImages();
  for (size_t i = 0; i < 5; ++i) {
    const Ref<SpriteRenderer> picture = images->mySpriteRenderers[i];
    const bool isPhase = i < 3;
    EXPECT_EQ(picture->node->IsActiveSelf(), isPhase) << i;
    EXPECT_EQ(images->myZoningFakeWallAdaptor[i]->node->IsActiveSelf(), isPhase) << i;
    // Slots 3 and 4 have no picture, position or scale, and the lists below hold three entries
    // each, so the loop must leave before indexing them.
    if (!isPhase) continue;
    EXPECT_EQ(picture->sprite, Sprite(pictures[i])) << i;
    EXPECT_FLOAT_EQ(picture->node->LocalPosition().y, zoned->levelPhasesYPosition[i]) << i;
    EXPECT_FLOAT_EQ(picture->node->LocalScale().x, zoned->levelPhasesScales[i]) << i;
  }
}

TEST(GameManagerLayers, ALayerMaskNamesItsHighestLayer) {
  // Bits 3 and 5 are set and the higher one is the answer.
  EXPECT_EQ(GameManager::Layermask_to_layer((1U << 3) | (1U << 5)), 5);
  EXPECT_EQ(GameManager::Layermask_to_layer(1U), 0);
  EXPECT_EQ(GameManager::Layermask_to_layer(0), -1);
  // Bit 31 gives the same -1 as an empty mask, so a caller cannot tell the two apart by the
  // result.
  EXPECT_EQ(GameManager::Layermask_to_layer(1U << 31), -1);
}

}  // namespace
}  // namespace popcomb
