/*
 * Runs real physics on a built pool board and checks what its pieces do to the balls: scoring,
 * damping, pocket attraction, the soccer look and the sliding hole. Balls and pockets communicate
 * through one shared PoolMatchState, which the fixture resets before each test and the tests read
 * for the score. Settings such as the tutorial flag or the board type are written before the balls
 * are made. Pushes are given as forces, and the outcome is read after a few simulated seconds.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "minigames/pool/ball_controller.h"
#include "minigames/pool/game_manager_vozoz_azur.h"
#include "minigames/pool/pool_table_parts.h"
#include "minigames/pool/pool_table_view.h"
#include "minigames/pool/table_pieces.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// One board of the match with balls on it, and the match state that the balls read.
class PoolTableTest : public EngineTest {
 protected:
  PoolTableTest() { Reset(); }

  // The match state is shared and outlives a single test, so it is cleared completely before the
  // values needed here are set. Without this, a score or a tutorial flag from an earlier test
  // would carry over.
  void Reset() {
    PoolMatchState& match = GameManagerVozozAzur::Shared();
    match = {};
    match.IsPlaying = true;
    match.TargetScore = 3;
  }

  Ref<BoardController> Board(BoardVariant variant = BoardVariant::Open) {
    // As the match makes it: from a template, so that its pieces wake once it is whole.
    const Ref<Node> root = Instantiate([variant](Ref<Node> board) { BuildPoolBoard(board, {.variant = variant}); });
    return root->Get<BoardController>();
  }

  // The side is set right after the ball is made and before any frame runs, so the physics steps
  // already see the right owner.
  static Ref<BallController> Ball(Vec3 at, bool isPlayer) {
    const Ref<Node> node = Instantiate(PoolBallTemplate, at);
    const Ref<BallController> ball = node->Get<BallController>();
    ball->IsPlayerBall = isPlayer;
    return ball;
  }

  // Sixty steps make one second. The product is cut to a whole number, so 0.1 seconds gives six
  // steps.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Step();
  }
};

// Covers both directions of scoring. An opponent's ball that goes down is a point for the player,
// and a player's own ball is a point for the opponent, even when it leaves over the frame instead
// of through a pocket.
TEST_F(PoolTableTest, ABallAtRestReadsItsFullHeightAndRollsIntoAPocketAndScores) {
  Board();
  const Ref<BallController> resting = Ball({-2, 0.5F, -4}, true);
  const Ref<BallController> opponents = Ball({0, 0.5F, 0}, false);
  Run(1);
  // The ball is placed at a height of 0.5 and must neither sink into the felt nor be pushed up
  // noticeably during the first second.
  EXPECT_GE(resting->node->Position().y, 0.5F);
  EXPECT_LT(resting->node->Position().y, 0.56F);

  // Straight into the right middle pocket: the opponent's ball is the player's point, once.
  opponents->node->Get<Body3D>()->AddForce({400, 0, 0});
  Run(3);
  const PoolMatchState& match = GameManagerVozozAzur::Shared();
  // A Ref to a destroyed object tests as false, so this checks that the ball itself was removed
  // and not merely hidden.
  EXPECT_FALSE(opponents) << "a scored ball is gone";
  EXPECT_EQ(match.PlayerScore, 1);
  EXPECT_EQ(match.OpponentScore, 0);

  // A player's own ball jumping the frame still counts, for the opponent.
  resting->node->Get<Body3D>()->AddForce({-300, 700, 0});
  Run(3);
  EXPECT_FALSE(resting);
  EXPECT_EQ(match.OpponentScore, 1);
}

// The ball and its board are made before ScoringBoard changes, so the pot belongs to a board that
// no longer counts. The ball must still be removed, but the score has to stay at 0.
TEST_F(PoolTableTest, TheOldBoardsBallsStopScoringOnceTheNextRoundIsSetUp) {
  Board();
  const Ref<BallController> late = Ball({3.9F, 0.5F, 0}, false);
  late->node->Get<Body3D>()->AddForce({150, 0, 0});
  // The round was decided while the ball still rolled; the next board's set-up leaves it behind.
  GameManagerVozozAzur::Shared().ScoringBoard = 1;
  Run(3);
  EXPECT_FALSE(late) << "it still goes";
  EXPECT_EQ(GameManagerVozozAzur::Shared().PlayerScore, 0);
}

TEST_F(PoolTableTest, InTheTutorialAPlayersBallComesBackAndAnOpponentsScoresOnce) {
  // Set before the board and the balls exist, so that they are in the tutorial from their first
  // frame.
  GameManagerVozozAzur::Shared().IsTutorialLevel = true;
  Board();
  const Ref<BallController> mine = Ball({4, 0.5F, 0}, true);
  const Ref<BallController> theirs = Ball({-1, 0.5F, 0}, false);
  mine->node->Get<Body3D>()->AddForce({200, 0, 0});
  theirs->node->Get<Body3D>()->AddForce({-400, 0, 0});
  Run(3);
  ASSERT_TRUE(mine);
  EXPECT_NEAR(mine->node->Position().x, 4, 0.6F) << "back where it started";
  EXPECT_FALSE(theirs);
  // The player's own ball went down as well, yet the opponent gets nothing for it. In a normal
  // match that would have been a point.
  EXPECT_EQ(GameManagerVozozAzur::Shared().PlayerScore, 1);
  EXPECT_EQ(GameManagerVozozAzur::Shared().OpponentScore, 0);
}

// Calls the ball's physics step by hand and compares the speed before and after. Inside the band
// the speed is divided by 1.01, so 3 would become about 2.97; outside it the speed must not
// change.
TEST_F(PoolTableTest, SlowBallsAreDampedOnlyWithinTheirSpeedBand) {
  for (const float speed : {3.0F, 5.0F, 0.005F}) {
    // The fixture's constructor runs once per test, not once per speed, so the engine and the
    // match state are both renewed here.
    Restart();
    Reset();
    GameManagerVozozAzur::Shared().IsPlaying = false;
    // The ball floats high up with no board, gravity or drag, which leaves the damping as the one
    // thing that can change its speed.
    const Ref<BallController> ball = Ball({0, 40, 0}, true);
    const Ref<Body3D> body = ball->node->Get<Body3D>();
    body->SetGravityScale(0);
    body->SetLinearDrag(0);
    body->SetVelocity({speed, 0, 0});
    Physics3D::Step();
    const float expected =
        speed > BallController::MINIMUM_IDLE_VELOCITY && speed < BallController::MAXIMUM_IDLE_VELOCITY ? speed / 1.01F
                                                                                                       : speed;
    ball->OnPhysicsStep();
    // The tolerance is a thousandth of the speed while the damping is about a hundredth, so a
    // missing or unwanted damping cannot slip through.
    EXPECT_NEAR(glm::length(body->Velocity()), expected, expected * 1e-3F) << speed;
  }
}

// The two balls lie at the same x and at mirrored z, 0.9 to either side, so only their owner can
// explain why one is pulled and the other is not.
TEST_F(PoolTableTest, APocketPullsOnlyTheOpponentsBallsAndForgetsOnesThatAreGone) {
  Board();
  const Ref<BallController> mine = Ball({3.2F, 0.5F, 0.9F}, true);
  const Ref<BallController> theirs = Ball({3.2F, 0.5F, -0.9F}, false);
  // A few frames are enough for the field to notice the ball, but too few for it to be potted
  // before the list is read.
  Run(0.1F);
  std::vector<Ref<HoleAttractionFieldController>> fields = FindComponents<HoleAttractionFieldController>();
  Ref<HoleAttractionFieldController> near;
  for (const Ref<HoleAttractionFieldController>& field : fields) {
    if (!field->AttractedBodies.empty()) near = field;
  }
  ASSERT_TRUE(near);
  // Exactly one entry shows that the player's ball, just as near, was not taken in.
  ASSERT_EQ(near->AttractedBodies.size(), 1U);
  EXPECT_EQ(near->AttractedBodies[0], theirs->node->Get<Body3D>());
  Run(3);
  EXPECT_FALSE(theirs) << "drawn in";
  ASSERT_TRUE(mine);
  EXPECT_NEAR(mine->node->Position().x, 3.2F, 0.05F) << "left alone";
  // The potted ball has been destroyed by now. The field has to drop its entry, or it would go on
  // pulling a body that is gone.
  EXPECT_TRUE(near->AttractedBodies.empty());
}

// The board type is set before the ball is made, and the look is checked without running a frame,
// so the ball must choose its meshes as it is created.
TEST_F(PoolTableTest, ASoccerBoardsBallsShowTheSoccerLook) {
  GameManagerVozozAzur::Shared().BoardType = 1;
  const Ref<BallController> ball = Ball({0, 0.5F, 0}, true);
  EXPECT_EQ(ball->node->Get<MeshRenderer>()->mesh, ball->SoccerBallMain);
  EXPECT_EQ(ball->node->Find("Ball Decoration")->Get<MeshRenderer>()->mesh, ball->SoccerBallDecoration);
  // Without this, the decoration check above would also pass if both looks shared one mesh.
  EXPECT_NE(ball->SoccerBallDecoration, ball->SolidBallDecoration);
}

TEST_F(PoolTableTest, TheSlidingHoleRunsBetweenItsAnchorsAndTheFeltFillsTheRest) {
  const Ref<BoardController> board = Board(BoardVariant::MovingHole);
  const Ref<MovingHoleController> mover = board->node->Get<MovingHoleController>();
  ASSERT_TRUE(mover);
  // The limits start far outside the table on the wrong side, so the first sample replaces both of
  // them.
  float lowest = 10;
  float highest = -10;
  for (int i = 0; i < 60 * 20; ++i) {
    Step();
    const float x = mover->Hole->Position().x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    // The planes reach from the felt's edges to the hole's edges, a hole two wide between them.
    const float leftEdge = mover->LeftPlane->Position().x + 2 * mover->LeftPlane->LocalScale().x;
    EXPECT_NEAR(leftEdge, x - 1, 0.02F);
  }
  // Twenty seconds must take the hole close to both ends; a hole that stood still or moved one way
  // would fail one of these.
  EXPECT_LT(lowest, -2.4F);
  EXPECT_GT(highest, 2.4F);
}

}  // namespace
}  // namespace popcomb
