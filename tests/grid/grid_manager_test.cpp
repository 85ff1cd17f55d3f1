// The grid in its rig, laying out records, taking landed balls, popping and dropping, as a level plays it.
#include "grid/grid_manager.h"

#include <memory>

#include "grid/grid_member.h"
#include "grid/grid_randomization_system.h"
#include "grid/grid_view.h"
#include "play/game_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_triggers.h"
#include "tests/support/engine_test.h"
#include "tests/support/grid_records.h"

namespace popcomb {
namespace {

using enum BubbleType;

constexpr float kNear = 1e-3F;
constexpr float kMinLine = 3;

// The level's flow as the grid reads it, with the scene's templates, and the grid's rig.
class GridTest : public EngineTest {
 protected:
  Ref<GameManager> game;
  Ref<GridManager> grid;

  GridTest() {
    game = SleepingFlow();
    grid = BuildGridRig(NewNode("Level"), {.minYLineY = kMinLine});
    Step();
  }
  ~GridTest() override { GameManager::Instance = {}; }

  void Load(const LevelInfo& level) {
    game->_LevelInfo = std::make_shared<LevelInfo>(level);
    game->_OriginalLevelInfo = game->_LevelInfo;
    grid->InitGridManager(false);
    Step();
  }

  int CountBubbles() const {
    int count = 0;
    for (int c = 0; c < grid->columns; ++c) {
      for (int r = 0; r < grid->rows; ++r) count += grid->grid.At(c, r) ? 1 : 0;
    }
    return count;
  }

  Ref<BubbleManager> At(int c, int r) const {
    const Ref<Node> bubble = grid->GetBubbleAtSpot(c, r);
    return bubble ? bubble->Get<BubbleManager>() : Ref<BubbleManager>();
  }

  // A ball of `kind` that lands at the centre of (c, r).
  Ref<Node> Land(BubbleType kind, int c, int r) {
    const Vec3 point = grid->GetPositionAtSpot(c, r);
    const Ref<Node> ball = Instantiate(BubbleTemplate(kind), point);
    TileData tile = Tile(kind);
    return grid->Create(Vec2(point), tile, true, ball);
  }
};

TEST_F(GridTest, AFullRecordIsLaidOutBetweenTheWallsDownToTheMinimumLine) {
  Load(Record(9, {Row(9, RED), Row(8, BLUE), Row(9, GREEN), Row(8, YELLOW)}));

  EXPECT_EQ(CountBubbles(), 34);
  EXPECT_EQ(grid->GetTotalBubblesInPhase(), 34);
  EXPECT_EQ(grid->rows, 14);
  EXPECT_EQ(grid->currentNearRowToCannon, 4);
  const Vec3 first = grid->GetBubbleAtSpot(0, 0)->Position();
  EXPECT_NEAR(first.x, -2.24F, kNear);
  EXPECT_NEAR(first.y, kMinLine + 0.85F, kNear);
  const Vec3 odd = grid->GetBubbleAtSpot(7, 1)->Position();
  EXPECT_NEAR(odd.x, 1.96F, kNear);
  EXPECT_NEAR(odd.y, kMinLine + 0.35F, kNear);
  EXPECT_NEAR(grid->GetBubbleAtSpot(4, 3)->Position().y, kMinLine - 0.65F, kNear);
  EXPECT_NEAR(grid->minYLine->Position().y, kMinLine - 0.65F, kNear);
  EXPECT_NEAR(grid->leftWall->Position().x, -2.52F, kNear);
  EXPECT_NEAR(grid->RightWall->Position().x, 2.52F, kNear);
  // Every bubble knows its cell, its row as a row number.
  const Ref<GridMember> member = grid->GetBubbleAtSpot(7, 1)->Get<GridMember>();
  EXPECT_EQ(member->row, -1);
  EXPECT_EQ(member->column, 7);
}

TEST_F(GridTest, TheNeroOrbShiftLowersTheMinimumLineForEveryZoneAnOrdinaryShiftOnlyForTheFirst) {
  ABManager::BWSettingsConfig().BWEnabled = true;
  Load(Record(9, {Row(9, RED)}));
  const float first = grid->minYLine->Position().y;
  EXPECT_NEAR(first, kMinLine - ABManager::BWSettingsConfig().gridDownShift, kNear);
  grid->InitGridManager(true);
  EXPECT_NEAR(grid->minYLine->Position().y, first - ABManager::BWSettingsConfig().gridDownShift, kNear);
  ABManager::BWSettingsConfig().BWEnabled = false;
  const float second = grid->minYLine->Position().y;
  grid->InitGridManager(true);
  EXPECT_NEAR(grid->minYLine->Position().y, second, kNear);
}

TEST_F(GridTest, APuzzleTakesItsBoundaryZoneAlongWithTheCannon) {
  const Ref<Node> cannonNode = NewNode("Cannon");
  cannonNode->SetActive(false);
  CannonManager::Instance = cannonNode->Add<CannonManager>();
  const Ref<Node> boundary = NewNode("Boundary Zone");
  CannonBallNegativeDetector::Instance = boundary->Add<CannonBallNegativeDetector>();
  for (const bool isPuzzle : {false, true}) {
    LevelInfo level = Record(9, {Row(9, RED)});
    level.isPuzzleLevel = isPuzzle;
    Load(level);
    EXPECT_EQ(boundary->Parent() == cannonNode, isPuzzle) << isPuzzle;
    // The ceiling line goes on puzzles.
    EXPECT_EQ(grid->topFrame->IsActiveSelf(), !isPuzzle) << isPuzzle;
  }
  CannonBallNegativeDetector::Instance = {};
  CannonManager::Instance = {};
}

TEST_F(GridTest, StartingBallsLoseWhatCannotBeFired) {
  LevelInfo level = Record(9, {Row(9, RED)});
  level.startingBubbles = {EMPTY, DUMMY, RED, ROTATOR_CENTER, BLUE};
  Load(level);
  EXPECT_EQ(grid->startingBubbles, (std::vector<BubbleType>{RED, BLUE}));
}

TEST_F(GridTest, AShotCompletesAClusterUnlocksALockThawsIceAndDropsWhatHungFromIt) {
  std::vector<TileData> top = Row(9, GREEN);
  top[3] = Tile(RED_LOCK);
  top[4] = Tile(RED_BLACK);
  std::vector<TileData> second(8);
  second[2] = Tile(BLUE, true);
  second[3] = Tile(RED);
  std::vector<TileData> third(9);
  third[4] = Tile(BLUE);
  Load(Record(9, {top, second, third}));
  ASSERT_TRUE(At(3, 0)->GetIsLocked());
  ASSERT_TRUE(At(2, 1)->GetIsIced());
  const Ref<GridMember> hanging = grid->GetBubbleAtSpot(4, 2)->Get<GridMember>();
  const Ref<GridMember> locked = grid->GetBubbleAtSpot(3, 0)->Get<GridMember>();
  const Ref<GridMember> below = grid->GetBubbleAtSpot(3, 1)->Get<GridMember>();
  const Ref<GridMember> twoColour = grid->GetBubbleAtSpot(4, 0)->Get<GridMember>();

  const Ref<Node> shot = Land(RED, 3, 2);
  ASSERT_TRUE(shot);
  const Ref<GridMember> shotMember = shot->Get<GridMember>();
  const float restZ = shot->Position().z;
  grid->DestroyChain(shotMember, nullptr, false, true, true, true);

  // The shot, (3,1) and (4,0) pop, a step apart in that order; the lock comes off and its bubble stays.
  EXPECT_EQ(shotMember->state, GridBubbleState::POP);
  EXPECT_EQ(below->state, GridBubbleState::POP);
  EXPECT_EQ(twoColour->state, GridBubbleState::POP);
  EXPECT_EQ(locked->state, GridBubbleState::IDLE);
  EXPECT_FALSE(At(3, 0)->GetIsLocked());
  EXPECT_FALSE(At(2, 1)->GetIsIced());
  EXPECT_EQ(At(2, 1)->myBubbleType, RED);
  EXPECT_EQ(CountBubbles(), 9);
  StepSeconds(0.03);
  EXPECT_LT(shot->Position().z, restZ);
  EXPECT_LT(below->node->Position().z, restZ);
  EXPECT_NEAR(twoColour->node->Position().z, restZ, kNear);

  // The blue that hung from (3,1) waits for the cascade of four (the lock counts) before it falls: 0.68 s.
  StepSeconds(0.62);
  EXPECT_EQ(hanging->state, GridBubbleState::POP);
  StepSeconds(0.06);
  EXPECT_EQ(hanging->state, GridBubbleState::FALL);
}

TEST_F(GridTest, TwoTouchingBubblesDoNotPopAndIceStaysWithoutACascade) {
  std::vector<TileData> top = Row(9, GREEN);
  top[4] = Tile(RED);
  top[5] = Tile(BLUE, true);
  Load(Record(9, {top}));
  const Ref<Node> shot = Land(RED, 4, 1);
  grid->DestroyChain(shot->Get<GridMember>(), nullptr, false, false, true, true);
  EXPECT_EQ(CountBubbles(), 10);
  EXPECT_EQ(shot->Get<GridMember>()->state, GridBubbleState::IDLE);
  EXPECT_TRUE(At(5, 0)->GetIsIced());
}

TEST_F(GridTest, OnAMutationLevelAShotThatPopsNothingTurnsTheClusterItTouchesIntoItsColour) {
  std::vector<TileData> second(8);
  second[0] = Tile(GREEN);
  LevelInfo level = Record(9, {Row(9, BLUE), second});
  level.isMutationLevel = true;
  Load(level);
  // The red lands under the blue row, touching two of its bubbles, and pops nothing.
  const Ref<Node> shot = Land(RED, 4, 1);
  grid->DestroyChain(shot->Get<GridMember>(), nullptr, false, true, true, true);
  // The two it touches turn at once; the other eight of their cluster each a step later than the one before.
  EXPECT_EQ(grid->mutateCount, 8);
  StepSeconds(0.5);
  for (int c = 0; c < 9; ++c) EXPECT_EQ(At(c, 0)->myBubbleType, RED) << c;
  EXPECT_EQ(At(0, 1)->myBubbleType, GREEN);
  // The shot itself goes.
  EXPECT_FALSE(shot);
  EXPECT_EQ(CountBubbles(), 10);
}

TEST_F(GridTest, TapControlPopsATappedBubbleAloneAndKeepsWhatHangsUnlessBridgesAreOn) {
  for (const bool isBridgeMode : {false, true}) {
    game->_ControlMode = ControlMode::Tap;
    game->isUseBridgeModeInTapMechanic = isBridgeMode;
    std::vector<TileData> second(8);
    second[4] = Tile(YELLOW);
    std::vector<TileData> third(9);
    third[4] = Tile(BLUE);
    std::vector<TileData> top = Row(9, GREEN);
    top[4] = Tile(RED);
    top[5] = Tile(RED);
    Load(Record(9, {top, second, third}));
    const Ref<GridMember> tapped = grid->GetBubbleAtSpot(4, 1)->Get<GridMember>();
    grid->DestroyChain(tapped, nullptr, false, false, true, true);
    EXPECT_EQ(tapped->state, GridBubbleState::POP) << isBridgeMode;
    // The blue below it lost its only hold.
    EXPECT_EQ(static_cast<bool>(grid->GetBubbleAtSpot(4, 2)), !isBridgeMode) << isBridgeMode;
    for (const Ref<Node> child : grid->bubblesParent->Children()) Destroy(child);
    Step();
  }
}

TEST_F(GridTest, ARowClearedByForceTakesItsLockedBubblesWithIt) {
  std::vector<TileData> top = Row(9, GREEN);
  top[2] = Tile(BLUE_LOCK);
  Load(Record(9, {top, Row(8, YELLOW)}));
  const Ref<GridMember> locked = grid->GetBubbleAtSpot(2, 0)->Get<GridMember>();
  const Ref<GridMember> hanging = grid->GetBubbleAtSpot(2, 1)->Get<GridMember>();
  grid->ForceClearARow(0, false);
  // Nothing holds on to the ceiling any more: all of it goes, the locked bubble too, unlocked.
  EXPECT_EQ(CountBubbles(), 0);
  EXPECT_EQ(locked->state, GridBubbleState::POP);
  EXPECT_FALSE(locked->connectedBubbleManager->GetIsLocked());
  EXPECT_EQ(hanging->state, GridBubbleState::POP);
  StepSeconds(1);
  EXPECT_EQ(hanging->state, GridBubbleState::FALL);
}

TEST_F(GridTest, ABallBelowTheLastRowVanishesAndNoCellIsEverOverwritten) {
  std::vector<TileData> top = Row(9, GREEN);
  top[0] = Tile(RED);
  top[8] = Tile(BLUE);
  Load(Record(9, {top}));
  ASSERT_EQ(grid->rows, 11);
  for (int r = 1; r <= 10; ++r) ASSERT_TRUE(Land(r % 2 != 0 ? RED : BLUE, 0, r)) << r;
  const Ref<Node> eleventh = Instantiate(BubbleTemplate(RED), grid->GetPositionAtSpot(0, 11));
  TileData tile = Tile(RED);
  EXPECT_FALSE(grid->Create(Vec2(grid->GetPositionAtSpot(0, 11)), tile, true, eleventh));
  Step();
  EXPECT_FALSE(eleventh);
  EXPECT_EQ(CountBubbles(), 19);

  // A landing on a filled cell takes the nearest free neighbour instead.
  const Ref<Node> first = grid->GetBubbleAtSpot(4, 0);
  const Ref<Node> onTop = Land(YELLOW, 4, 0);
  ASSERT_TRUE(onTop);
  EXPECT_EQ(grid->GetBubbleAtSpot(4, 0), first);
  const Ref<GridMember> member = onTop->Get<GridMember>();
  EXPECT_EQ(member->RowIndex(), 1);
}

TEST_F(GridTest, ABallJustLeftOfTheGridOrInTheMissingCellOfAnOddRowFindsARealCell) {
  Load(Record(9, {Row(9, GREEN)}));
  const Vec3 cell = grid->GetPositionAtSpot(0, 2);
  const Vec3 hit{cell.x - 0.3F, cell.y, 0};
  const Ref<Node> ball = Instantiate(BubbleTemplate(RED), hit);
  TileData tile = Tile(RED);
  ASSERT_TRUE(grid->Create(Vec2(hit), tile, true, ball));
  EXPECT_EQ(grid->GetBubbleAtSpot(0, 2), ball);
  // The ball starts where it hit and slides to the cell's centre in 0.05 s.
  StepSeconds(0.02);
  EXPECT_LT(ball->Position().x, cell.x - 0.01F);
  StepSeconds(0.05);
  EXPECT_NEAR(ball->Position().x, cell.x, kNear);

  const Vec3 missing{grid->GetPositionAtSpot(7, 1).x + 0.56F, grid->GetPositionAtSpot(7, 1).y, 0};
  const Ref<Node> second = Instantiate(BubbleTemplate(BLUE), missing);
  ASSERT_TRUE(grid->Create(Vec2(missing), tile, true, second));
  EXPECT_EQ(grid->GetBubbleAtSpot(7, 1), second);
}

TEST_F(GridTest, ARandomTileBesideThePivotNeverBecomesASecondPivot) {
  LevelInfo level = Record(9, {{Tile(ROTATOR_CENTER), Tile(RANDOM_COLOR)}});
  level.randomColorList = {GREEN};
  // Two misses in a row would make the next tile copy its neighbour.
  GridRandomizationSystem::Instance->currentBubblesPassedCount = 10;
  GridRandomizationSystem::Instance->currentUnmatchCount = 2;
  Load(level);
  EXPECT_EQ(At(1, 0)->myBubbleType, GREEN);
  EXPECT_TRUE(At(1, 0)->canMatch);
}

TEST_F(GridTest, TheNextColourComesFromTheBubblesNearTheCannon) {
  std::vector<TileData> bottom(9);
  for (int c = 0; c < 9; ++c) bottom[static_cast<size_t>(c)] = Tile(RED);
  Load(Record(9, {Row(9, BLUE), Row(8, GREEN), bottom}));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(grid->GetRandomNearRowBubbleColor(), RED);
}

TEST_F(GridTest, ALineBurstSweepsItsRowAndAWaveForAReplacedGridOnlyEndsItsWait) {
  const Ref<Node> cannonNode = NewNode("Cannon");
  cannonNode->SetActive(false);
  const Ref<CannonManager> cannon = cannonNode->Add<CannonManager>();
  CannonManager::Instance = cannon;
  std::vector<TileData> top = Row(9, BLUE);
  top[1] = Tile(LINE_BURST);
  top[6] = Tile(LINE_BURST);
  Load(Record(9, {top}));
  const Ref<GridMember> secondBurst = grid->GetBubbleAtSpot(6, 0)->Get<GridMember>();

  // A red shot beside the first burst sets it off; the small cluster is spared, the row goes, and the second
  // burst waits for the next wave.
  const Ref<Node> shot = Land(RED, 0, 1);
  grid->DestroyChain(shot->Get<GridMember>(), nullptr, false, false, true, true);
  for (const int c : {0, 2, 3, 4, 5, 7, 8}) EXPECT_FALSE(grid->GetBubbleAtSpot(c, 0)) << c;
  EXPECT_EQ(secondBurst->state, GridBubbleState::IDLE);
  EXPECT_EQ(cannon->delayShotCounter, 2);

  // The next zone's grid is built before that wave is due: it must not touch the new grid.
  Load(Record(9, {Row(9, YELLOW)}));
  StepSeconds(0.3);
  EXPECT_EQ(CountBubbles(), 9);
  EXPECT_EQ(cannon->delayShotCounter, 0);
  CannonManager::Instance = {};
}

TEST_F(GridTest, TheCannonClimbsToTheLowestBubbleAtItsOwnSpeedAndTheLinesComeAlong) {
  const Ref<Node> cannonNode = NewNode("Cannon");
  cannonNode->SetActive(false);
  const Ref<CannonManager> cannon = cannonNode->Add<CannonManager>();
  CannonManager::Instance = cannon;
  cannon->cannonMoveSpeed = 4;
  cannon->isCanShoot = false;
  Load(Record(9, {Row(9, RED), Row(8, BLUE)}));
  // The lowest bubble stands 4 above the minimum line: the climb lasts 4 / (4 * 0.5 + 4) s.
  grid->minYLine->Translate({0, -4, 0});
  const float lineY = grid->minYLine->Position().y;
  const float countY = grid->countAsDestroyedPosition->Position().y;
  grid->cameraMovementCR = grid->StartRoutine(grid->MoveToMinY(0, 0, false));
  StepSeconds(0.6);
  EXPECT_LT(cannonNode->Position().y, 3.9F);
  EXPECT_FALSE(cannon->isCanShoot);
  StepSeconds(0.1);
  EXPECT_NEAR(cannonNode->Position().y, 4, kNear);
  EXPECT_NEAR(grid->minYLine->Position().y, lineY + 4, kNear);
  EXPECT_NEAR(grid->countAsDestroyedPosition->Position().y, countY + 4, kNear);
  EXPECT_TRUE(cannon->isCanShoot);
  EXPECT_FALSE(grid->cameraMovementCR.IsRunning());
  CannonManager::Instance = {};
}

}  // namespace
}  // namespace popcomb
