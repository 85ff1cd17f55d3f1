// A shot in a real physics world: the aim line's path between walls and bubbles, the ball's crisp wall bounce at
// full speed, where it is set to land, and the rig the level scene gets.
#include <gtest/gtest.h>

#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/dotted_line.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "shooting/bounce_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/cannon_view.h"
#include "shooting/field_layers.h"
#include "shooting/field_triggers.h"
#include "shooting/hitter.h"
#include "shooting/projectile_reflection_emitter.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

constexpr float kWallX = 2.52F;
constexpr float kNear = 0.02F;

class CannonFlightTest : public EngineTest {
 protected:
  CannonFlightTest() {
    Physics2D::SetGravity({0, 0});
    for (const float side : {-1.0F, 1.0F}) {
      const Ref<Node> wall = NewNode(side < 0 ? "Left Wall" : "Right Wall");
      wall->SetPosition({side * (kWallX + 0.25F), 0, 0});
      wall->SetTag(FieldTag::kSideWall);
      wall->SetLayer(FieldLayer::kWall);
      wall->Add<BoxCollider2D>(Vec2{0.5F, 40});
    }
  }

  // A bubble resting in the grid.
  Ref<BubbleManager> GridBubble(Vec2 at, BubbleType kind = BubbleType::RED) {
    const Ref<Node> node = NewNode("Bubble");
    node->SetPosition({at, 0});
    node->SetTag(FieldTag::kBubble);
    node->SetLayer(FieldLayer::kGridBubble);
    node->Add<Body2D>(BodyType::Kinematic);
    const Ref<BubbleManager> bubble = node->Add<BubbleManager>();
    bubble->myBubbleType = kind;
    bubble->myCircleCollider = node->Add<CircleCollider2D>(0.25F);
    bubble->myGridMember = node->Add<GridMember>();
    return bubble;
  }

  // A ball in flight, with the cannon's flight components.
  Ref<BubbleManager> FlyingBall(Vec2 at) {
    const Ref<Node> node = NewNode("Ball");
    node->SetPosition({at, 0});
    node->SetTag(FieldTag::kCannonBubble);
    node->SetLayer(FieldLayer::kCannonBall);
    const Ref<BubbleManager> bubble = node->Add<BubbleManager>();
    bubble->myRigidbody2D = node->Add<Body2D>(BodyType::Dynamic);
    bubble->myRigidbody2D->SetContinuous(true);
    bubble->myCircleCollider = node->Add<CircleCollider2D>(0.125F);
    bubble->isBeingShot = true;
    node->Add<BounceManager>()->connectedBubbleManager = bubble;
    node->Add<Hitter>()->connectedBubbleManager = bubble;
    return bubble;
  }
};

TEST_F(CannonFlightTest, TheRigHasEveryPartTheLevelNeeds) {
  const Ref<CannonManager> cannon = BuildCannonRig(NewNode("Level"));
  Step();
  ASSERT_TRUE(cannon);
  int swapButtons = 0;
  for (const Ref<Node>& button : cannon->switchBubblesButtons) {
    ASSERT_TRUE(button);
    if (button->Name() == kSwitchBallButtonName) ++swapButtons;
  }
  EXPECT_EQ(swapButtons, 4);
  EXPECT_GE(cannon->projectileLogic->myLineRendererArray.size(), 6U);
  ASSERT_EQ(cannon->myCameras.size(), 2U);
  for (const Ref<Camera>& camera : cannon->myCameras) EXPECT_TRUE(camera->node->IsWithin(cannon->node));
  EXPECT_TRUE(cannon->shotLimiter->IsWithin(cannon->node));
  EXPECT_GE(cannon->winConfetti.size(), 2U);
  for (const Ref<Node>& part : {cannon->actualCannon, cannon->currentBallPosition, cannon->secondBallPosition,
                                cannon->myBubblesParent, cannon->rainbowBall, cannon->cannonSwitchBallNewBtn,
                                cannon->switchArrowsParent2, cannon->actualFinalBubblePoint}) {
    EXPECT_TRUE(part);
  }
  // The landing marker stays put when the cannon climbs.
  EXPECT_FALSE(cannon->actualFinalBubblePoint->IsWithin(cannon->node));
  EXPECT_EQ(CannonManager::Instance, cannon);
  EXPECT_EQ(ProjectileReflectionEmitter::Instance, cannon->projectileLogic);

  // A zone change throws a copy of the confetti that goes by itself.
  const int before = cannon->winConfetti[1]->Parent()->ChildCount();
  cannon->CreateConfetti();
  Step();
  EXPECT_EQ(cannon->winConfetti[1]->Parent()->ChildCount(), before + 1);
  StepSeconds(4.1);
  EXPECT_EQ(cannon->winConfetti[1]->Parent()->ChildCount(), before);
}

TEST_F(CannonFlightTest, TheAimLineEndsOnTheIdleBubbleAndReflectsOffWalls) {
  const Ref<CannonManager> cannon = BuildCannonRig(NewNode("Level"), {.cannonPosition = {0, -4, 0}, .topWallY = 6});
  const Ref<BubbleManager> target = GridBubble({0, 3});
  Step();
  const Ref<ProjectileReflectionEmitter> aim = cannon->projectileLogic;

  aim->DrawPredictedReflectionPattern2D();
  EXPECT_EQ(aim->currentAimedAtGridMember, target->myGridMember);
  EXPECT_NEAR(aim->lastLinePoint.y, 3 - 0.25F, kNear);
  EXPECT_EQ(aim->myLineRendererArray[0]->points.size(), 3U);
  EXPECT_FALSE(aim->IsMakingAReflectionShot());

  // Turned 30 degrees right, the line meets the right wall and comes back up the left half.
  cannon->actualCannon->SetLocalAngles({0, 0, -30});
  aim->DrawPredictedReflectionPattern2D();
  EXPECT_TRUE(aim->IsMakingAReflectionShot());
  EXPECT_NEAR(aim->myLineRendererArray[0]->points.back().x, kWallX, kNear);
  EXPECT_EQ(aim->myLineRendererArray[1]->points.front(), aim->myLineRendererArray[0]->points.back());

  // A bubble that is not resting in the grid, or the pivot, is no target, though the line still stops there.
  cannon->actualCannon->SetLocalAngles({0, 0, 0});
  target->myGridMember->state = GridBubbleState::FALL;
  aim->DrawPredictedReflectionPattern2D();
  EXPECT_FALSE(aim->currentAimedAtGridMember);
  target->myGridMember->state = GridBubbleState::IDLE;
  target->myBubbleType = BubbleType::ROTATOR_CENTER;
  aim->DrawPredictedReflectionPattern2D();
  EXPECT_FALSE(aim->currentAimedAtGridMember);
  EXPECT_NEAR(aim->lastLinePoint.y, 3 - 0.25F, kNear);

  // With nothing in the way it ends on the ceiling.
  DestroyNow(target->node);
  aim->DrawPredictedReflectionPattern2D();
  EXPECT_NEAR(aim->lastLinePoint.y, 6, kNear);
}

TEST_F(CannonFlightTest, AFlyingBallAheadIsSteppedOver) {
  const Ref<CannonManager> cannon = BuildCannonRig(NewNode("Level"), {.cannonPosition = {0, -4, 0}, .topWallY = 6});
  const Ref<BubbleManager> target = GridBubble({0, 3});
  const Ref<BubbleManager> ball = FlyingBall({0, -1});
  ball->myRigidbody2D->SetType(BodyType::Kinematic);
  Step();
  cannon->projectileLogic->DrawPredictedReflectionPattern2D();
  EXPECT_EQ(cannon->projectileLogic->currentAimedAtGridMember, target->myGridMember);
}

TEST_F(CannonFlightTest, AWallBounceMirrorsTheBallAndKeepsItsSpeed) {
  const Ref<BubbleManager> ball = FlyingBall({0, -3});
  ball->node->Get<Hitter>()->fakeFinalPoint = {-2, 30, 0};
  Step();
  const Vec2 velocity = Vec2(std::sin(Radians(40)), std::cos(Radians(40))) * 10.0F;
  ball->node->Get<BounceManager>()->Shoot(velocity, 10);
  for (int i = 0; i < 60 && ball->myRigidbody2D->Velocity().x > 0; ++i) Step();

  const Vec2 after = ball->myRigidbody2D->Velocity();
  EXPECT_NEAR(after.x, -velocity.x, 0.05F);
  EXPECT_NEAR(after.y, velocity.y, 0.05F);
  StepSeconds(0.1);
  EXPECT_NEAR(glm::length(ball->myRigidbody2D->Velocity()), 10, 0.05F);
  EXPECT_LT(ball->node->Position().x, kWallX);
}

TEST_F(CannonFlightTest, AnAimedBallIsSetToLandTouchingWhatTheLineTouched) {
  const Ref<BubbleManager> target = GridBubble({0.5F, 3});
  const Ref<BubbleManager> ball = FlyingBall({0, -3});
  Step();
  const Ref<Hitter> hitter = ball->node->Get<Hitter>();
  // The contact below and left of the bubble's centre: the ball's centre ends one grid radius further out.
  const Vec2 contact = Vec2(0.5F, 3) + Normalized(Vec2(-1, -1)) * 0.25F;
  hitter->SetFakeDestination({contact, 0});
  const Vec2 expected = Vec2(0.5F, 3) + Normalized(Vec2(-1, -1)) * 0.5F;
  EXPECT_NEAR(hitter->fakeFinalPoint.x, expected.x, 1e-3F);
  EXPECT_NEAR(hitter->fakeFinalPoint.y, expected.y, 1e-3F);
  // Against the ceiling or nothing at all, it lands a grid radius below the line's end.
  hitter->SetFakeDestination({-1, 6, 0});
  EXPECT_NEAR(hitter->fakeFinalPoint.y, 5.75F, 1e-3F);
  EXPECT_NEAR(hitter->fakeFinalPoint.x, -1, 1e-3F);
  (void)target;
}

TEST_F(CannonFlightTest, TheBoundaryZoneEndsOnlyAFlightThatIsUnderway) {
  const Ref<Node> flow = NewNode("Flow");
  flow->SetActive(false);
  const Ref<GameManager> game = flow->Add<GameManager>();
  GameManager::Instance = game;
  game->gameState = GameState::InGame;
  const Ref<Node> zone = NewNode("Boundary Zone");
  zone->SetPosition({0, 2, 0});
  zone->Add<Body2D>(BodyType::Static);
  zone->Add<BoxCollider2D>(Vec2{10, 1})->SetTrigger(true);
  zone->Add<CannonBallNegativeDetector>();
  // A bubble dropped from the grid carries the cannon's tag but no flight; a ball may wait unfired.
  const Ref<Node> falling = NewNode("Falling");
  falling->SetPosition({-1.5F, 0, 0});
  falling->SetTag(FieldTag::kCannonBubble);
  falling->SetLayer(FieldLayer::kFallingBubble);
  falling->Add<Body2D>(BodyType::Dynamic)->SetVelocity({0, 10});
  falling->Add<CircleCollider2D>(0.25F);
  const Ref<BubbleManager> waiting = FlyingBall({1.5F, 0});
  waiting->isBeingShot = false;
  const Ref<BubbleManager> flying = FlyingBall({0, 0});
  Step();
  for (const Ref<BubbleManager>& ball : {waiting, flying}) ball->myRigidbody2D->SetVelocity({0, 10});
  StepSeconds(0.4);

  EXPECT_TRUE(falling);
  EXPECT_FALSE(waiting->node->Get<Hitter>()->reachedGridDestination);
  EXPECT_FALSE(flying);  // Its flight ended there; with no grid to take it the ball is gone.
  GameManager::Instance = {};
}

}  // namespace
}  // namespace popcomb
