/*
 * Drops popped bubbles onto the floor of a running level and checks what a landing earns in each
 * game state: a star and haptics in play, a star alone in the bonus stage, nothing once the level
 * is won.
 */
#include "play/fake_collider_detector.h"

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "shooting/bubble_manager.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"
#include "tests/play/level_scene.h"

namespace popcomb {
namespace {

class FloorStars : public LevelScene {
 protected:
  // A popped bubble let go above the left ramp, as it is once it has fallen below the grid.
  Ref<BubbleManager> DropBall() {
    const Vec3 above = CannonManager::Instance->node->Position() + Vec3(-1.6F, 2.5F, 0);
    const Ref<Node> ball = Instantiate(BubbleTemplate(BubbleType::RED), above);
    ball->SetTag(FieldTag::kCannonBubble);
    ball->SetLayer(FieldLayer::kFallingBubble);
    const Ref<BubbleManager> bubble = ball->Get<BubbleManager>();
    // A solid collider on a dynamic body under gravity makes the ball hit the ramp and floor and
    // bounce, where a trigger would pass through.
    bubble->myCircleCollider->SetTrigger(false);
    bubble->myRigidbody2D->SetType(BodyType::Dynamic);
    bubble->myRigidbody2D->SetGravityScale(1);
    return bubble;
  }
  int Haptics() {
    int count = 0;
    for (const Json::Value& event : game.TakeEvents()) count += event.value("type", "") == "haptic" ? 1 : 0;
    return count;
  }
};

TEST_F(FloorStars, ABallThatLandsOnTheFloorEarnsOneStarHoweverOftenItBounces) {
  ASSERT_EQ(flow->gameState, GameState::InGame);
  const Ref<BubbleManager> ball = DropBall();
  game.Step(150);
  // This flag on the ball limits it to one star, however many contacts follow in the 150 steps.
  EXPECT_TRUE(ball->isGaveExtraStar);
  EXPECT_EQ(flow->myStars, 1);
  EXPECT_GE(Haptics(), 1);
}

TEST_F(FloorStars, TheBonusStageStillGivesStarsWithoutHapticsAndTheWinGivesNone) {
  flow->gameState = GameState::Bonus;
  DropBall();
  game.Step(150);
  EXPECT_EQ(flow->myStars, 1);
  EXPECT_EQ(Haptics(), 0);
  flow->gameState = GameState::Win;
  DropBall();
  game.Step(150);
  // Still the 1 star from the bonus ball: the second ball added none.
  EXPECT_EQ(flow->myStars, 1);
}

}  // namespace
}  // namespace popcomb
