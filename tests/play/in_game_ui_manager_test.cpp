/*
 * Drives the in-level display in the loaded level scene and reads back what the player would see.
 * A test typically calls a display method, steps the game so that tweens, timed hides and node
 * removal can run, then checks labels, scales and active flags. Frame counts therefore matter: too
 * few and the effect has not happened yet, too many and a passing effect is already over. Tests
 * that change the shared remote settings save a copy first and write it back at the end.
 */
#include "play/in_game_ui_manager.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/slider.h"
#include "levels/level_manager.h"
#include "play/fake_collider_detector.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/more_moves_popup.h"
#include "play/tutorials.h"
#include "services/remote/ab_manager.h"
#include "tests/play/level_scene.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class LevelDisplay : public LevelScene {
 protected:
  // Member initializers run after the base constructor, which has loaded the level scene by then,
  // so the shared instance already exists.
  Ref<InGameUIManager> ui = InGameUIManager::sharedInstance;
};

TEST_F(LevelDisplay, EachQualityButtonSwitchesTheGridToItsQuality) {
  const std::vector<std::pair<void (InGameUIManager::*)(), std::string>> buttons{
      {&InGameUIManager::OnClickLowQuality, "switch to: high:False mid:False low:True"},
      {&InGameUIManager::OnClickMidQuality, "switch to: high:False mid:True low:False"},
      {&InGameUIManager::OnClickHighQuality, "switch to: high:True mid:False low:False"},
  };
  for (const auto& [click, line] : buttons) {
    // A new trap for each click, so that the count of 1 covers that button's line alone.
    ErrorTrap log;
    ((*ui).*click)();
    EXPECT_EQ(log.CountLines(line), 1) << line;
  }
}

TEST_F(LevelDisplay, WarnsOfTheLastMovesOnceAndStopsAtZeroOrAfterARevive) {
  // Six moves is the highest count tried here that gives no warning; five starts it.
  ui->UpdateMovesText(6);
  EXPECT_FALSE(IsTweening(ui->movesText->node));
  ui->UpdateMovesText(5);
  game.Step(20);
  const Vec3 grown = ui->movesText->node->LocalScale();
  EXPECT_GT(grown.x, 1);
  // A second low count keeps the running warning rather than starting another from the grown scale.
  ui->UpdateMovesText(5);
  game.Step(40);
  // A second tween started from the grown scale would climb past this limit. The 0.001 allows for
  // float rounding.
  EXPECT_LE(ui->movesText->node->LocalScale().x, 1 + InGameUIManager::kWarningScaleUp + 0.001F);
  // 0 stands for running out and 10 for a revive. Both interrupt a warning that is ten frames
  // under way, so the label has to be brought back to scale 1 and not just left where the tween
  // stopped.
  for (const int after : {0, 10}) {
    ui->UpdateMovesText(4);
    game.Step(10);
    ui->UpdateMovesText(after);
    game.Step(30);
    EXPECT_FALSE(IsTweening(ui->movesText->node)) << after;
    EXPECT_FLOAT_EQ(ui->movesText->node->LocalScale().x, 1) << after;
    EXPECT_EQ(ui->movesText->text, std::to_string(after));
    // The booster bar's own moves label says the same.
    EXPECT_EQ(InGameBoostersUIManager::sharedInstance->movesText->text, std::to_string(after));
  }
}

TEST_F(LevelDisplay, AFloatingTextShowsAtItsPlaceInTheFieldAndGoesAfterTwoSeconds) {
  const Ref<Node> texts = ui->textEffectIngame->Parent();
  const int before = texts->ChildCount();
  ui->MakeInGameTextEffect("x3", {1.5F, 2, 0});
  game.Step();
  ASSERT_EQ(texts->ChildCount(), before + 1);
  // A new child goes to the end of the list, so the old count is the index of the copy.
  const Ref<Node> copy = texts->Child(before);
  EXPECT_TRUE(copy->IsActive());
  EXPECT_FLOAT_EQ(copy->Position().x, 1.5F);
  EXPECT_EQ(copy->GetInChildren<Label>()->text, "x3");
  // With the single step above this makes 126 frames, just past two seconds at 60 frames a second.
  game.Step(125);
  EXPECT_EQ(texts->ChildCount(), before);
}

TEST_F(LevelDisplay, ShowsAZoneOfNothingToCollectAsFull) {
  // Zero of zero has no ratio, so the slider needs a value of its own: full, since nothing is left
  // to collect. The ordinary case below is 6 / 24 = 0.25.
  ui->UpdateZoningSliderText(0, 0);
  EXPECT_EQ(ui->zoningFillerText->text, "0/0");
  EXPECT_FLOAT_EQ(ui->zoningSlider->Value(), 1);
  ui->UpdateZoningSliderText(6, 24);
  EXPECT_FLOAT_EQ(ui->zoningSlider->Value(), 0.25F);
}

TEST_F(LevelDisplay, AStarFliesToItsCounter) {
  flow->StartGame(false);
  flow->AddStars(1, Vec3(0), false);
  game.Step(120);
  EXPECT_EQ(flow->myStars, 1);
  EXPECT_EQ(game.Ui().Node("Stars").text, "1");
}

TEST_F(LevelDisplay, ShowsOnlyTheObjectiveOfTheLevelsGoal) {
  EXPECT_TRUE(ui->clearTheBubblesPanel->IsActiveSelf());
  EXPECT_FALSE(ui->collectTheGemsPanel->IsActiveSelf());
  EXPECT_FALSE(ui->leadThePlanePanel->IsActiveSelf());
  // The objective and its dim go by themselves.
  game.Step(240);
  EXPECT_FALSE(ui->startObjectivesPanel->IsActive());
  EXPECT_FALSE(ui->startObjectivesDim->IsActive());
}

TEST_F(LevelDisplay, OffersTheLongerAimFromLevelTwoOnlyAtTheStartAndTakesItAfterTheVideo) {
  RemoteSettingsConfig& remote = ABManager::_RemoteConfigSettings();
  const RemoteSettingsConfig original = remote;
  remote.DifficultyTune = true;
  remote.LongProjectileRV = true;
  // Both switches are on, but the player is still on level 1, so the offer stays hidden.
  ui->InitInGameUIManager(false);
  EXPECT_FALSE(ui->longProjectileBtn->IsActiveSelf());

  flow->_LevelManager->NextLevel(false);
  // On level 2 the argument decides: true keeps the offer hidden, false shows it.
  ui->InitInGameUIManager(true);
  EXPECT_FALSE(ui->longProjectileBtn->IsActiveSelf());
  ui->InitInGameUIManager(false);
  EXPECT_TRUE(ui->longProjectileBtn->IsActiveSelf());
  // The big cup is for zoned levels.
  EXPECT_FALSE(ui->bigCupBtn->IsActiveSelf());
  // The click has to come before the offer leaves by itself, which the next test finds done after
  // 540 frames.
  game.Step(150);
  ui->OnClickLongProjectileRV();
  game.Step(180);
  EXPECT_FALSE(ui->longProjectileBtn->IsActiveSelf());
  EXPECT_TRUE(flow->isLongProjectileActive);
  remote = original;
}

TEST_F(LevelDisplay, LetsAnOfferSlideAwayByItself) {
  RemoteSettingsConfig& remote = ABManager::_RemoteConfigSettings();
  const RemoteSettingsConfig original = remote;
  remote.DifficultyTune = true;
  remote.LongProjectileRV = true;
  flow->_LevelManager->NextLevel(false);
  ui->InitInGameUIManager(false);
  game.Step(60 * 9);
  EXPECT_FALSE(ui->longProjectileBtn->IsActiveSelf());
  // An offer that times out must not grant the longer aim.
  EXPECT_FALSE(flow->isLongProjectileActive);
  remote = original;
}

TEST_F(LevelDisplay, OpensTheOutOfMovesOfferAsItsFirstOpeningInTheLevel) {
  ui->ShowMoreMovesPopup();
  game.Step(30);
  EXPECT_TRUE(ui->_uiFrame->IsVisible<MoreMovesPopup>());
  EXPECT_EQ(ui->currentMoreMovesOpenedCount, 1);
}

TEST_F(LevelDisplay, KeepsTheDecorationOfTheLevelsDifficultyAndNothingForAnUnknownOne) {
  const Ref<ArtDifficultCustomizer> decoration = ui->node->Get<ArtDifficultCustomizer>();
  // A new player's first level is an ordinary one.
  game.Step();
  EXPECT_TRUE(decoration->normal.front()->IsActiveSelf());
  // The sets of the other difficulties are destroyed, not hidden: the vector keeps its entry, but
  // the Ref in it now tests false.
  EXPECT_FALSE(decoration->hard.front());
  EXPECT_FALSE(decoration->supper_hard.front());

  const Ref<Node> sets = NewNode("Sets");
  const Ref<ArtDifficultCustomizer> other = sets->Add<ArtDifficultCustomizer>();
  for (std::vector<Ref<Node>>* set : {&other->normal, &other->hard, &other->supper_hard}) {
    set->push_back(NewNode("Decoration", sets));
    // Starts hidden, so that a set switched on by Setup can be told from one it left alone.
    set->back()->SetActive(false);
  }
  // The value 7 matches no difficulty. Setup must then neither show nor destroy a set, which is
  // why all three Refs still hold afterwards.
  other->Setup(static_cast<LevelDifficultyTypes>(7));
  game.Step();
  for (const std::vector<Ref<Node>>* set : {&other->normal, &other->hard, &other->supper_hard}) {
    ASSERT_TRUE(set->front());
    EXPECT_FALSE(set->front()->IsActiveSelf());
  }
  // The same component can be set up again because the unknown value left all its sets in place.
  other->Setup(LevelDifficultyTypes::SuperHard);
  game.Step();
  EXPECT_FALSE(other->normal.front());
  EXPECT_FALSE(other->hard.front());
  EXPECT_TRUE(other->supper_hard.front()->IsActiveSelf());
}

TEST_F(LevelDisplay, ASecondCopyOfALevelComponentGoesAndTheFirstStays) {
  const Ref<Node> copies = NewNode("Copies");
  NewNode("Display", copies)->Add<InGameUIManager>();
  NewNode("Flow", copies)->Add<GameManager>();
  NewNode("Swap", copies)->Add<SwapBallTutorialManager>();
  NewNode("Floor", copies)->Add<FakeColliderDetector>();
  // The copies are gone after one step, node and all, which the child count of 0 shows.
  game.Step();
  EXPECT_EQ(copies->ChildCount(), 0);
  EXPECT_EQ(InGameUIManager::sharedInstance, ui);
  EXPECT_EQ(GameManager::Instance, flow);
  EXPECT_TRUE(SwapBallTutorialManager::Instance);
  EXPECT_TRUE(FakeColliderDetector::Instance);
}

}  // namespace
}  // namespace popcomb
