// A bubble's life after it leaves its cell: the jump of a pop, the fall, the count line, the kill line.
#include "grid/grid_member.h"

#include <memory>

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "grid/grid_manager.h"
#include "grid/grid_view.h"
#include "play/game_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using enum BubbleType;

class GridMemberTest : public EngineTest {
 protected:
  Ref<GameManager> game;
  Ref<GridManager> grid;
  Ref<CannonManager> cannon;

  GridMemberTest() {
    const Ref<Node> flow = NewNode("Flow");
    flow->SetActive(false);
    game = flow->Add<GameManager>();
    GameManager::Instance = game;
    game->bubblesDictionary = BubbleTemplates();
    game->gameState = GameState::InGame;
    grid = BuildGridRig(NewNode("Level"), {.minYLineY = 0, .initialKillBubbleY = 4});
    // The cannon's height is all the kill line needs of it.
    const Ref<Node> cannonNode = NewNode("Cannon");
    cannonNode->SetPosition({0, -3, 0});
    cannonNode->SetActive(false);
    cannon = cannonNode->Add<CannonManager>();
    CannonManager::Instance = cannon;
    Step();
  }
  ~GridMemberTest() override {
    GameManager::Instance = {};
    CannonManager::Instance = {};
  }

  Ref<GridMember> Bubble(BubbleType kind, Vec3 position) {
    const Ref<Node> bubble = Instantiate(BubbleTemplate(kind), position, grid->bubblesParent);
    const Ref<GridMember> member = bubble->Get<GridMember>();
    member->connectedBubbleManager = bubble->Get<BubbleManager>();
    member->connectedBubbleManager->myGridMember = member;
    return member;
  }
};

TEST_F(GridMemberTest, TenPopsCascadeAndEachIsCountedOnceUntilItPassesTheCountLine) {
  std::vector<Ref<GridMember>> members;
  for (int i = 0; i < 10; ++i) members.push_back(Bubble(RED, {-2.0F + 0.4F * static_cast<float>(i), 4, 0}));
  for (int i = 0; i < 10; ++i) members[static_cast<size_t>(i)]->Pop(i, 10, 0);
  EXPECT_EQ(grid->totalBallsToFall, 10);
  // The last jump starts 0.18 s after the first.
  StepSeconds(0.17);
  EXPECT_EQ(members.back()->node->Position().z, 0);
  StepSeconds(0.03);
  EXPECT_LT(members.back()->node->Position().z, 0);
  // The jump ends in an immediate release; none is counted twice.
  StepSeconds(0.4);
  EXPECT_EQ(grid->totalBallsToFall, 10);
  EXPECT_EQ(grid->currentFallingBubbles, 10);
  for (const auto& member : members) EXPECT_EQ(member->state, GridBubbleState::FALL);
  grid->ballsFalling = true;
  StepSeconds(5);
  // All passed the count line and then the kill line, below the cannon.
  EXPECT_EQ(grid->totalBallsToFall, 0);
  EXPECT_FALSE(grid->ballsFalling);
  EXPECT_EQ(grid->currentFallingBubbles, 0);
  for (const auto& member : members) EXPECT_FALSE(member);
}

TEST_F(GridMemberTest, ADroppedBubbleWaitsForTheCascadeAndABubbleThatLostItsBodyStillFalls) {
  const Ref<GridMember> dropped = Bubble(BLUE, {0, 4, 0});
  dropped->Explode(10, false);
  EXPECT_EQ(dropped->state, GridBubbleState::POP);
  StepSeconds(0.78);
  EXPECT_EQ(dropped->state, GridBubbleState::POP);
  StepSeconds(0.04);
  EXPECT_EQ(dropped->state, GridBubbleState::FALL);

  // A bomb's 3D throw has taken the 2D body and collider already.
  const Ref<GridMember> thrown = Bubble(GREEN, {1, 4, 0});
  const Ref<BubbleManager> bubble = thrown->connectedBubbleManager;
  RemoveComponentNow(bubble->myCircleCollider);
  RemoveComponentNow(bubble->myRigidbody2D);
  thrown->Explode(0, true);
  EXPECT_EQ(thrown->state, GridBubbleState::FALL);
  EXPECT_EQ(thrown->node->Tag(), "CannonBubble");
  StepSeconds(2);  // its stuck check runs without a collider
  EXPECT_TRUE(thrown);
}

// A popped bubble comes to rest on the two bubbles below it in the grid: after one check interval it flashes, is
// lifted out of the physics and falls through them past the count line.
TEST_F(GridMemberTest, APopThatLandsOnTheRowBelowFlashesAndThenFallsThroughIt) {
  const Ref<GridMember> left = Bubble(GREEN, {-0.28F, 3.5F, 0});
  const Ref<GridMember> right = Bubble(GREEN, {0.28F, 3.5F, 0});
  const Ref<GridMember> popped = Bubble(RED, {0, 4, 0});
  const Ref<BubbleManager> bubble = popped->connectedBubbleManager;
  grid->countAsDestroyedPosition->SetPosition({0, 2, 0});
  popped->Pop(0, 1, 0);
  StepSeconds(0.9);
  // Held up by the row below, not yet past the count line.
  EXPECT_GT(popped->node->Position().y, 3.6F);
  EXPECT_FALSE(popped->isCountedAsDestroyed);
  StepSeconds(0.5);
  EXPECT_TRUE(popped->isStuck);
  EXPECT_FALSE(bubble->myCircleCollider->IsEnabled());
  EXPECT_GT(bubble->mySpriteRenderer->flash, 0);
  StepSeconds(1.5);
  EXPECT_LT(popped->node->Position().y, 2);
  EXPECT_TRUE(popped->isCountedAsDestroyed);
  // What held it stays where it is.
  EXPECT_EQ(left->node->Position().y, 3.5F);
  EXPECT_EQ(right->node->Position().y, 3.5F);
}

TEST_F(GridMemberTest, TheLowestRestingBubbleIsFoundWhereverItStandsAmongTheChildren) {
  LevelInfo level;
  level.Grid_Width = 3;
  level.Grid_Height = 1;
  game->_LevelInfo = std::make_shared<LevelInfo>(level);
  grid->InitGridManager(false);
  const Ref<GridMember> low = Bubble(RED, {0, 1, 0});
  low->row = -5;
  const Ref<GridMember> high = Bubble(RED, {0, 2, 0});
  high->row = -1;
  const Ref<GridMember> falling = Bubble(RED, {0, 0, 0});
  falling->row = -7;
  falling->state = GridBubbleState::POP;
  EXPECT_EQ(grid->GetMostNearBubbleAccuratly(), low->node);
  EXPECT_EQ(grid->bubblesParent->Child(grid->bubblesParent->ChildCount() - 1), low->node);
}

}  // namespace
}  // namespace popcomb
