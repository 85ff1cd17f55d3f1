// The cannon's queue and shots in a field with a real grid: which balls come first, when a load waits, how a swap
// trades balls, and that a release fires only a ball that has not left yet.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "grid/grid_manager.h"
#include "grid/grid_view.h"
#include "play/game_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "shooting/cannon_view.h"
#include "shooting/hitter.h"
#include "shooting/projectile_reflection_emitter.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using enum BubbleType;

constexpr float kNear = 0.01F;

class CannonQueueTest : public EngineTest {
 protected:
  CannonQueueTest() {
    const Ref<Node> level = NewNode("Level");
    grid = BuildGridRig(level);
    // A tall field: the cannon between the side walls, the ceiling well above it.
    cannon = BuildCannonRig(level, {.cannonPosition = {0, -2, 0}, .topFrame = grid->topFrame});
    grid->topFrame->SetY(8);
    // The flow's fields as a level start leaves them; the flow itself is not run.
    const Ref<Node> flowNode = NewNode("GameManager");
    flowNode->SetActive(false);
    game = flowNode->Add<GameManager>();
    GameManager::Instance = game;
    game->_LevelInfo = std::make_shared<LevelInfo>();
    game->_LevelInfo->shotsCount = 20;
    game->bubblesDictionary = BubbleTemplates();
    game->bubblesAvailableForCannon = {RED, BLUE};
    game->gameState = GameState::InGame;
    Step();
    // As the level start takes it.
    cannon->shotLimiterScreenPosition = Camera::Main()->WorldToScreen(cannon->shotLimiter->Position());
  }

  BubbleType Loaded() const { return cannon->currentBubbleToShootManager->myBubbleType; }
  BubbleType Next() const { return cannon->secondBubbleToShoot->Get<BubbleManager>()->myBubbleType; }

  // A touch held for two frames `degrees` to the left of straight above the barrel, then lifted.
  void Fire(float degrees = 0) {
    const Vec3 above =
        cannon->actualCannon->Position() + Vec3(-std::sin(Radians(degrees)), std::cos(Radians(degrees)), 0) * 3.0F;
    const Vec2 pixel = Screen::ToWindow(Vec2(Camera::Main()->WorldToScreen(above)));
    Input::PushTouch(TouchPhase::Down, pixel);
    Step(3);
    Input::PushTouch(TouchPhase::Up, pixel);
    Step();
  }

  Ref<GridManager> grid;
  Ref<CannonManager> cannon;
  Ref<GameManager> game;
};

TEST_F(CannonQueueTest, TheLevelsStartingBallsComeFirstInOrder) {
  grid->startingBubbles = {GREEN, YELLOW, CYAN};
  cannon->LoadBall(true, 0.2F, 0.1F);
  StepSeconds(0.2);
  EXPECT_EQ(Loaded(), GREEN);
  EXPECT_EQ(Next(), YELLOW);
  cannon->currentBubbleToShootManager->isBeingShot = true;
  cannon->LoadBall(true, 0.2F, 0.1F);
  StepSeconds(0.2);
  EXPECT_EQ(Loaded(), YELLOW);
  EXPECT_EQ(Next(), CYAN);
  EXPECT_TRUE(grid->startingBubbles.empty());
}

TEST_F(CannonQueueTest, ALoadWaitsForEveryPendingEffectAndThenLoadsOnce) {
  cannon->ModifyDelayShotCounter(2);
  for (int i = 0; i < 3; ++i) cannon->LoadBall(true, 0.2F, 0.1F);
  StepSeconds(0.5);
  EXPECT_FALSE(cannon->currentBubbleToShoot);
  cannon->ModifyDelayShotCounter(-1);
  StepSeconds(0.5);
  EXPECT_FALSE(cannon->currentBubbleToShoot);
  cannon->ModifyDelayShotCounter(-1);
  cannon->ModifyDelayShotCounter(-1);  // Never below 0.
  EXPECT_EQ(cannon->delayShotCounter, 0);
  StepSeconds(0.5);
  ASSERT_TRUE(cannon->currentBubbleToShoot);
  EXPECT_EQ(cannon->myBubblesParent->ChildCount(), 2);  // The loaded ball and the next one, nothing more.
}

TEST_F(CannonQueueTest, TwoSwapsRestoreTheOrderAndAFlyingBallIsNeverSwapped) {
  grid->startingBubbles = {RED, BLUE};
  cannon->LoadBall(true, 0.2F, 0.1F);
  StepSeconds(0.3);
  cannon->OnClickSwitchBall(2);
  EXPECT_EQ(Loaded(), BLUE);
  EXPECT_EQ(Next(), RED);
  cannon->OnClickSwitchBall(2);
  EXPECT_EQ(Loaded(), RED);
  EXPECT_EQ(cannon->movesCount, 0);  // A swap spends no move.

  cannon->currentBubbleToShootManager->isBeingShot = true;
  cannon->OnClickSwitchBall(2);
  EXPECT_EQ(Loaded(), RED);
  EXPECT_EQ(Next(), BLUE);
}

TEST_F(CannonQueueTest, ASecondReleaseWhileTheBallFliesSpendsNothing) {
  grid->startingBubbles = {RED, BLUE};
  cannon->movesCount = 20;
  cannon->LoadBall(true, 0.2F, 0.1F);
  StepSeconds(0.3);
  Fire(60);  // A bank shot, long in the air.
  ASSERT_TRUE(cannon->currentBubbleToShootManager->isBeingShot);
  EXPECT_EQ(cannon->movesCount, 19);
  const Ref<Node> flying = cannon->currentBubbleToShoot;

  StepSeconds(0.55);
  ASSERT_TRUE(flying);
  Fire(60);
  EXPECT_EQ(cannon->movesCount, 19);
  EXPECT_EQ(cannon->count, 1);
  EXPECT_EQ(cannon->currentBubbleToShoot, flying);
}

TEST_F(CannonQueueTest, HidingTheQueueLeavesABallInFlightOnItsWay) {
  grid->startingBubbles = {RED, BLUE};
  cannon->movesCount = 20;
  cannon->LoadBall(true, 0.2F, 0.1F);
  StepSeconds(0.3);
  Fire(60);
  const Ref<BubbleManager> flying = cannon->currentBubbleToShootManager;
  ASSERT_TRUE(flying->isBeingShot);
  const Ref<BubbleManager> next = cannon->secondBubbleToShoot->Get<BubbleManager>();
  const float slotY = cannon->secondBallPosition->LocalPosition().y;
  const float flyingY = flying->node->Position().y;

  cannon->ShowHideNormalBubbles(false);
  StepSeconds(0.15);
  EXPECT_GT(flying->node->Position().y, flyingY + 0.5F);
  EXPECT_TRUE(flying->myCircleCollider->IsEnabled());
  EXPECT_NEAR(next->node->LocalPosition().y, slotY - 4, kNear);
  EXPECT_FALSE(next->myCircleCollider->IsEnabled());

  cannon->ShowHideNormalBubbles(true);
  StepSeconds(0.15);
  EXPECT_NEAR(next->node->LocalPosition().y, slotY, kNear);
  EXPECT_TRUE(next->myCircleCollider->IsEnabled());
}

TEST_F(CannonQueueTest, ATouchBelowTheLimiterFiresNothing) {
  grid->startingBubbles = {RED, BLUE};
  cannon->movesCount = 20;
  cannon->LoadBall(true, 0.2F, 0.1F);
  StepSeconds(0.3);
  const Vec3 below = cannon->shotLimiter->Position() - Vec3(1, 0.3F, 0);
  const Vec2 pixel = Screen::ToWindow(Vec2(Camera::Main()->WorldToScreen(below)));
  Input::PushTouch(TouchPhase::Down, pixel);
  Step(3);
  Input::PushTouch(TouchPhase::Up, pixel);
  Step();
  EXPECT_FALSE(cannon->currentBubbleToShootManager->isBeingShot);
  EXPECT_EQ(cannon->movesCount, 20);
}

TEST_F(CannonQueueTest, TheLastMoveOffersMoreOnlyOnceItsBallHasLanded) {
  grid->startingBubbles = {RED, BLUE};
  cannon->movesCount = 1;
  cannon->LoadBall(true, 0.2F, 0.1F);
  StepSeconds(0.3);
  Fire(60);
  ASSERT_EQ(cannon->movesCount, 0);
  // Past the check's first second the bank shot is still in the air: no offer yet.
  StepSeconds(1.3);
  ASSERT_TRUE(cannon->currentBubbleToShootManager->isBeingShot);
  ASSERT_FALSE(cannon->currentBubbleToShootManager->node->Get<Hitter>()->reachedGridDestination);
  EXPECT_TRUE(cannon->isCanShoot);
  // Once it has landed the offer opens and shooting waits for its answer.
  StepSeconds(1.5);
  EXPECT_FALSE(cannon->isCanShoot);
  cannon->AddMoreMovesRevive(5);
  Step(2);
  EXPECT_TRUE(cannon->isCanShoot);
  EXPECT_EQ(cannon->movesCount, 5);
}

TEST_F(CannonQueueTest, TheBonusStageFiresOneBallForEveryMoveLeft) {
  grid->startingBubbles = {RED, BLUE};
  cannon->LoadBall(true, 0.2F, 0.1F);
  StepSeconds(0.3);
  // The clearing shot loaded nothing after it: the stage must load its first ball itself.
  cannon->currentBubbleToShootManager->isBeingShot = true;
  cannon->movesCount = 5;
  ABManager::_DynamicDifficulty().dynamicDifficultyEnabled = false;
  game->gameState = GameState::Bonus;
  cannon->StartBonusStage();
  // Five throws 0.1 s apart; the win itself comes half a second after the last and is the flow's.
  StepSeconds(0.7);
  int fired = 0;
  for (const Ref<Node> ball : cannon->myBubblesParent->Children()) {
    const Ref<BubbleManager> bubble = ball->Get<BubbleManager>();
    if (bubble && bubble->isBeingShot && !ball->Get<Hitter>()->IsEnabled()) ++fired;
  }
  EXPECT_EQ(fired, 5);
  EXPECT_EQ(cannon->movesCount, 0);
}

TEST_F(CannonQueueTest, ABallOfAColourGoneFromAFewBubbleGridTakesALiveColour) {
  for (const int bubbles : {21, 20}) {
    DestroyChildren(grid->bubblesParent);
    DestroyChildren(cannon->myBubblesParent);
    cannon->currentBubbleToShoot = nullptr;
    cannon->secondBubbleToShoot = nullptr;
    Step();
    for (int i = 0; i < bubbles; ++i) Instantiate(BubbleTemplate(i % 2 == 0 ? RED : BLUE_CYAN), grid->bubblesParent);
    grid->startingBubbles = {YELLOW, YELLOW};
    cannon->LoadBall(true, 0.2F, 0.1F);
    StepSeconds(0.3);
    cannon->CheckUselessBubbles();
    const BubbleType loaded = Loaded();
    if (bubbles > ABManager::_GeneralSettingsConfig().maxthresholdToApplyUselessBubblesLogic) {
      EXPECT_EQ(loaded, YELLOW) << bubbles << " bubbles";
    } else {
      // Red and the blue of the two-colour bubbles are live; yellow and cyan (not a cannon colour here) are not.
      EXPECT_TRUE(loaded == RED || loaded == BLUE) << bubbles << " bubbles: " << static_cast<int>(loaded);
      EXPECT_TRUE(Next() == RED || Next() == BLUE) << bubbles << " bubbles";
    }
  }
}

TEST_F(CannonQueueTest, TheCeilingAndTheZoneAboveItMoveWithTheGridsTopLine) {
  const Ref<Node> topWall = grid->topFrame->Find("Top Wall");
  const Ref<Node> boundary = grid->topFrame->Find("Boundary Zone");
  ASSERT_TRUE(topWall);
  ASSERT_TRUE(boundary);
  EXPECT_NEAR(topWall->Position().y - 0.3F, grid->topFrame->Position().y + kTopWallAboveTopFrame, 1e-4F);
  EXPECT_GT(boundary->Position().y, topWall->Position().y);
}

}  // namespace
}  // namespace popcomb
