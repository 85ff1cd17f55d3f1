// Tap and placement control in a real level rig: what a tap pops and costs, what it refuses, the markers that
// placement shows, and the ghost's hold on the next shot.
#include <gtest/gtest.h>

#include <memory>

#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "grid/grid_view.h"
#include "grid/modes_view.h"
#include "play/game_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/bubble_placement.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "shooting/special_bubble_handlers_view.h"
#include "tests/support/engine_test.h"
#include "tests/support/grid_records.h"

namespace popcomb {
namespace {

using enum BubbleType;

class ModeControlsTest : public EngineTest {
 protected:
  Ref<GameManager> game;
  Ref<GridManager> grid;
  Ref<CannonManager> cannon;

  explicit ModeControlsTest(ControlMode mode = ControlMode::Tap) {
    game = SleepingFlow();
    game->_ControlMode = mode;
    // The cannon is held asleep too: only its counters and gate are read.
    const Ref<Node> cannonNode = NewNode("Cannon");
    cannonNode->SetActive(false);
    cannon = cannonNode->Add<CannonManager>();
    CannonManager::Instance = cannon;
    cannon->movesCount = 10;
    grid = BuildGridRig(NewNode("Level"));
    grid->placementSpotTemplate = PlacementSpotTemplate();
    Step();
  }
  ~ModeControlsTest() override {
    GameManager::Instance = {};
    CannonManager::Instance = {};
  }

  void Load(const LevelInfo& level) {
    game->_LevelInfo = std::make_shared<LevelInfo>(level);
    game->_OriginalLevelInfo = game->_LevelInfo;
    grid->InitGridManager(false);
    Step();
  }

  Ref<BubbleManager> At(int c, int r) const {
    const Ref<Node> bubble = grid->GetBubbleAtSpot(c, r);
    return bubble ? bubble->Get<BubbleManager>() : Ref<BubbleManager>();
  }

  void StepSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Step();
  }
};

TEST_F(ModeControlsTest, ATapPopsTheBubblesGroupAndCostsOneMove) {
  Load(RecordOfKinds(9, {{RED, RED, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE}}));
  cannon->ShootByTap(At(0, 0));
  StepSeconds(1);
  EXPECT_EQ(cannon->movesCount, 9);
  EXPECT_FALSE(grid->GetBubbleAtSpot(0, 0));
  EXPECT_FALSE(grid->GetBubbleAtSpot(1, 0));
  EXPECT_TRUE(grid->GetBubbleAtSpot(2, 0));
}

TEST_F(ModeControlsTest, ATapIsRefusedWhileEffectsRunOnNothingAndOnABubbleThatLeftItsCell) {
  Load(RecordOfKinds(9, {{RED, RED, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE}}));
  cannon->ModifyDelayShotCounter(1);
  cannon->ShootByTap(At(0, 0));
  cannon->ModifyDelayShotCounter(-1);
  cannon->ShootByTap({});
  // A bubble already popping no longer starts a group from the cell it had.
  const Ref<BubbleManager> leaving = At(3, 0);
  leaving->myGridMember->state = GridBubbleState::POP;
  cannon->ShootByTap(leaving);
  StepSeconds(0.5);
  EXPECT_EQ(cannon->movesCount, 10);
  EXPECT_TRUE(grid->GetBubbleAtSpot(0, 0));
  EXPECT_TRUE(grid->GetBubbleAtSpot(4, 0));
}

class PlacementTest : public ModeControlsTest {
 protected:
  PlacementTest() : ModeControlsTest(ControlMode::Placement) {}

  int ShownMarkers() const {
    int shown = 0;
    for (int c = 0; c < grid->columns; ++c) {
      for (int r = 0; r < grid->rows; ++r) {
        const Ref<BubblePlacement> spot = grid->gridPlacementSpots.At(c, r);
        shown += spot && spot->node->IsActiveSelf() ? 1 : 0;
      }
    }
    return shown;
  }
};

TEST_F(PlacementTest, MarkersShowOnTheFreeCellsBesideAndBelowTheBubbles) {
  Load(RecordOfKinds(9, {{EMPTY, EMPTY, EMPTY, EMPTY, RED}}));
  Step();
  // Beside (3, 0) and (5, 0), below (3, 1) and (4, 1).
  EXPECT_EQ(ShownMarkers(), 4);
  EXPECT_TRUE(grid->gridPlacementSpots.At(3, 1)->node->IsActiveSelf());
  EXPECT_FALSE(grid->gridPlacementSpots.At(4, 2)->node->IsActiveSelf());
  EXPECT_EQ(grid->gridPlacementSpots.At(3, 1)->row, 1);
  EXPECT_EQ(grid->gridPlacementSpots.At(3, 1)->col, 3);
}

TEST_F(PlacementTest, ATapOnAMarkerWithNoBallToHopCostsNoMove) {
  Load(RecordOfKinds(9, {{EMPTY, EMPTY, EMPTY, EMPTY, RED}}));
  ASSERT_FALSE(cannon->currentBubbleToShoot);
  cannon->isCanShoot = true;
  cannon->ShootByPlacement(1, 3);
  EXPECT_EQ(cannon->movesCount, 10);
}

class GhostTest : public ModeControlsTest {
 protected:
  GhostTest() : ModeControlsTest(ControlMode::Shooting) {}
};

TEST_F(GhostTest, StoppingASearchMidwayGivesBackItsHoldOnTheNextShot) {
  // A closed-in hole in row 2 that the search tries, fails and waits a frame after; an open one in row 3.
  std::vector<BubbleType> holed(9, BLUE);
  holed[0] = EMPTY;
  std::vector<BubbleType> open(8, BLUE);
  open[7] = EMPTY;
  LevelInfo level = RecordOfKinds(9, {std::vector<BubbleType>(9, BLUE), std::vector<BubbleType>(8, BLUE), holed, open});
  level.gameMode = GameMode::LEAD_THE_GHOST;
  game->gameMode = GameMode::LEAD_THE_GHOST;
  Load(level);
  // However often the search restarts before it ends, the counter comes back to 0 once all has settled.
  StepSeconds(4);
  // Back at its start below the grid, it searches again and is stopped by the next shot's search.
  grid->InitGhostMode();
  grid->GhostReadyToWalk();
  ASSERT_TRUE(grid->GetIsGhostCalculatingPath());
  grid->GhostReadyToWalk();
  StepSeconds(4);
  EXPECT_EQ(cannon->GetDelayShotCounter(), 0);
  EXPECT_FALSE(grid->GetIsGhostCalculatingPath());
  EXPECT_FALSE(grid->GetIsGhostMoving());
}

TEST_F(GhostTest, TheFirstClimbWaitsThenFliesOneStepATenthOfASecond) {
  // Two full rows: from (5, 4) the ghost takes the highest open row, 2, straight above it, a path of 3 cells.
  LevelInfo level = RecordOfKinds(9, {std::vector<BubbleType>(9, BLUE), std::vector<BubbleType>(8, BLUE)});
  level.gameMode = GameMode::LEAD_THE_GHOST;
  game->gameMode = GameMode::LEAD_THE_GHOST;
  Load(level);
  ASSERT_TRUE(grid->ghostNode);
  EXPECT_EQ(grid->ghostNode->r, 2);
  EXPECT_EQ(grid->ghostNode->c, 5);
  // 0.75 s, 0.85 s more, then 3 x 0.1 s of flight: 1.9 s, holding the next shot meanwhile.
  StepSeconds(1.8);
  EXPECT_TRUE(grid->GetIsGhostMoving());
  EXPECT_EQ(cannon->GetDelayShotCounter(), 1);
  StepSeconds(0.2);
  EXPECT_FALSE(grid->GetIsGhostMoving());
  EXPECT_EQ(cannon->GetDelayShotCounter(), 0);
}

TEST_F(GhostTest, TheGhostTakesTheNearestReachableCellOfTheHighestOpenRowLeftFirst) {
  // Row 1 has holes at (4, 1) and (6, 1), equally far from the ghost at (5, 4); in the second grid (4, 1) is
  // closed in from below.
  struct Case {
    const char* name;
    bool isLeftSealed;
    int column;
  };
  for (const Case& test : {Case{"tie", false, 4}, Case{"sealed", true, 6}}) {
    std::vector<BubbleType> holes(8, BLUE);
    holes[4] = EMPTY;
    holes[6] = EMPTY;
    std::vector<BubbleType> below(9, EMPTY);
    if (test.isLeftSealed) below[4] = below[5] = BLUE;
    LevelInfo level = RecordOfKinds(9, {std::vector<BubbleType>(9, BLUE), holes, below});
    level.gameMode = GameMode::LEAD_THE_GHOST;
    game->gameMode = GameMode::LEAD_THE_GHOST;
    Load(level);
    StepSeconds(3);
    ASSERT_TRUE(grid->ghostNode) << test.name;
    EXPECT_EQ(grid->ghostNode->r, 1) << test.name;
    EXPECT_EQ(grid->ghostNode->c, test.column) << test.name;
    EXPECT_EQ(cannon->GetDelayShotCounter(), 0) << test.name;
  }
}

TEST_F(GhostTest, AnEscapingGhostTakesTheWebsDownWithTheGrid) {
  // An open column on the right lets the ghost straight up; a webbed bubble and its neighbour hang below the top
  // row.
  LevelInfo level = RecordOfKinds(9, {{BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, EMPTY}, {BLUE, BLUE}});
  level.Tiles[9].isSpiderWeb = true;
  level.gameMode = GameMode::LEAD_THE_GHOST;
  game->gameMode = GameMode::LEAD_THE_GHOST;
  game->spiderWebOverlay = SpiderWebOverlayTemplate();
  Load(level);
  ASSERT_EQ(grid->listOfSpiderWebBubbles.size(), 1U);
  const Ref<BubbleManager> webbed = At(0, 1);
  StepSeconds(8);
  EXPECT_TRUE(grid->listOfSpiderWebBubbles.empty());
  EXPECT_FALSE(grid->GetBubbleAtSpot(0, 1));
  EXPECT_FALSE(webbed && webbed->myGridMember && webbed->myGridMember->state == GridBubbleState::IDLE);
}

}  // namespace
}  // namespace popcomb
