// The specials in a laid-out grid: explosives going off in waves, fire arrows, clones, bridges, and the overlays
// (birds, webs, fairies) that change what a pop or a drop does.
#include <functional>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/fixed_joint2d.h"
#include "engine/render/sprite_renderer.h"

#include "grid/generic_spot.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "grid/grid_view.h"
#include "grid/modes_view.h"
#include "grid/special_rules.h"
#include "play/game_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "shooting/hitter.h"
#include "shooting/special_bubble_handlers.h"
#include "shooting/special_bubble_handlers_view.h"
#include "tests/support/engine_test.h"
#include "tests/support/grid_records.h"

namespace popcomb {
namespace {

using enum BubbleType;

// Shared set-up for the tests that play specials in a whole grid. A test builds a record, passes
// it to Load, takes the members it wants to watch, lands a ball or hands DestroyChain a forced
// list, and then steps time. A popped or dropped bubble leaves its cell at once but lives on while
// it falls, so its Ref must be taken before the chain runs; afterwards Member finds nothing there.
class GridSpecialsTest : public EngineTest {
 protected:
  Ref<GameManager> game;
  Ref<GridManager> grid;
  Ref<CannonManager> cannon;

  GridSpecialsTest() {
    // The overlay templates go onto the flow before a test calls Load, because the records below
    // ask for birds, webs, bats, clouds and fairies on their tiles.
    game = SleepingFlow();
    game->fairiesOverlay = FairiesOverlayTemplate();
    game->birdsOverlay = BirdsOverlayTemplate();
    game->spiderWebOverlay = SpiderWebOverlayTemplate();
    game->cloudOverlay = CloudOverlayTemplate();
    game->batOverlay = BatOverlayTemplate();
    // The cannon is held asleep: only its pending counter is read.
    const Ref<Node> cannonNode = NewNode("Cannon");
    // Put to sleep before the component is added, so the cannon does not run a level of its own.
    // The static Instance is then set by hand, and the grid's waits count up and down on this
    // cannon's delayShotCounter.
    cannonNode->SetActive(false);
    cannon = cannonNode->Add<CannonManager>();
    CannonManager::Instance = cannon;
    // Where it would load its next balls.
    for (Ref<Node>* place : {&cannon->currentBallPosition, &cannon->firstBallPosition, &cannon->secondBallPosition,
                             &cannon->thirdBallPosition, &cannon->fourthBallPosition}) {
      *place = NewNode("Ball Place", cannonNode);
    }
    grid = BuildGridRig(NewNode("Level"), {.minYLineY = 3});
    Step();
  }
  // Both instances are static and outlive the fixture. Left set, they would lead the next test to
  // a flow and a cannon that belong to this one.
  ~GridSpecialsTest() override {
    GameManager::Instance = {};
    CannonManager::Instance = {};
  }

  // Lays out a record, replacing the grid of an earlier Load, which is how the looping tests start
  // afresh. The record is copied here, so changes a test makes to its own LevelInfo afterwards do
  // not reach the game. The level and the original level share that one copy. The mode is set
  // before InitGridManager runs, and the step at the end lets the new bubbles start up.
  void Load(const LevelInfo& level) {
    game->_LevelInfo = std::make_shared<LevelInfo>(level);
    game->_OriginalLevelInfo = game->_LevelInfo;
    game->gameMode = level.gameMode;
    grid->InitGridManager(false);
    Step();
  }

  // Gives an empty Ref for an empty cell, so a test can compare or check it without touching a
  // missing node.
  Ref<GridMember> Member(int c, int r) const {
    const Ref<Node> bubble = grid->GetBubbleAtSpot(c, r);
    return bubble ? bubble->Get<GridMember>() : Ref<GridMember>();
  }

  // Places a ball but pops nothing: the test calls DestroyChain itself, as a separate step. The
  // result of Create is used unchecked, so (c, r) must be a place where the grid accepts a ball;
  // Create returns an empty Ref for one it refuses.
  Ref<GridMember> Land(BubbleType kind, int c, int r) {
    const Vec3 point = grid->GetPositionAtSpot(c, r);
    const Ref<Node> ball = Instantiate(BubbleTemplate(kind), point);
    TileData tile = Tile(kind);
    return grid->Create(Vec2(point), tile, true, ball)->Get<GridMember>();
  }

  // Walks the full width for odd rows too. Their last column has no cell and adds nothing, so a
  // full odd row of a 9-wide grid counts 8.
  int CountRow(int r) const {
    int count = 0;
    for (int c = 0; c < grid->columns; ++c) count += grid->GetBubbleAtSpot(c, r) ? 1 : 0;
    return count;
  }
};

// The first two steps leave the downward directions for good. From LEFT on the arrow goes round
// four directions: LEFT, TOP_LEFT, TOP_RIGHT, RIGHT and back to LEFT. The list ends with that
// return, which is what shows the loop closing without a downward turn.
TEST(FireArrowRules, AnArrowThatOncePointsRightNeverPointsDownAgain) {
  const std::vector<GridDirection> expected{GridDirection::BOTTOM_LEFT, GridDirection::LEFT,  GridDirection::TOP_LEFT,
                                            GridDirection::TOP_RIGHT,   GridDirection::RIGHT, GridDirection::LEFT};
  GridDirection direction = GridDirection::BOTTOM_RIGHT;
  for (const GridDirection next : expected) {
    direction = NextFireArrowDirection(direction);
    EXPECT_EQ(direction, next);
    EXPECT_FLOAT_EQ(FireArrowAngle(direction), FireArrowAngle(next));
  }
  EXPECT_FLOAT_EQ(FireArrowAngle(GridDirection::TOP_LEFT), -244);
}

TEST(FireArrowRules, TheRayFollowsTheHoneycombDownAndUp) {
  struct Case {
    GridSpot from;
    GridDirection direction;
    GridSpot to;
  };
  // Odd rows sit half a cell to the right, so the column changes on alternate rows only.
  // Down-right from even row 2 keeps column 4, and from odd row 3 it moves to 5. Down-left from
  // row 2 moves to 3, while up-left from row 3 keeps 4. A wrong parity would bend the ray into a
  // zigzag or a slant of the wrong steepness.
  const std::vector<Case> cases{
      {{.row = 2, .col = 4}, GridDirection::BOTTOM_RIGHT, {.row = 3, .col = 4}},
      {{.row = 3, .col = 4}, GridDirection::BOTTOM_RIGHT, {.row = 4, .col = 5}},
      {{.row = 2, .col = 4}, GridDirection::BOTTOM_LEFT, {.row = 3, .col = 3}},
      {{.row = 3, .col = 4}, GridDirection::TOP_LEFT, {.row = 2, .col = 4}},
      {{.row = 2, .col = 4}, GridDirection::TOP_RIGHT, {.row = 1, .col = 4}},
      {{.row = 2, .col = 4}, GridDirection::LEFT, {.row = 2, .col = 3}},
  };
  for (const Case& test : cases) {
    const GridSpot next = NextRayCell(test.from, test.direction);
    EXPECT_EQ(next, test.to) << static_cast<int>(test.direction) << " from " << test.from.col << "," << test.from.row;
  }
}

// The bomb at (4,1) is on an odd row, so its neighbours are (4,0), (5,0), (3,1), (5,1), (4,2) and
// (5,2). The shot at (4,2) touches it from below.
TEST_F(GridSpecialsTest, AMiniBombFiresFirstAndTheLineBurstItReachesClearsItsRowAWaveLater) {
  std::vector<TileData> second = Row(8, GREEN);
  second[4] = Tile(MINI_BOMB);
  second[5] = Tile(LINE_BURST);
  Load(Record(9, {Row(9, BLUE), second}));
  const Ref<GridMember> shot = Land(RED, 4, 2);
  grid->DestroyChain(shot, nullptr, false, true, true, true);

  // The red finds no match; the bomb takes its six neighbours, the shot among them, and spares the burst.
  EXPECT_EQ(shot->state, GridBubbleState::POP);
  // Row 0 loses (4,0) and (5,0), 9 - 2 = 7. Row 1 loses the bomb and the green at (3,1), 8 - 2 =
  // 6, as the burst at (5,1) still waits for its own wave.
  EXPECT_EQ(CountRow(0), 7);
  EXPECT_EQ(CountRow(1), 6);
  // The pending wave holds the counter above zero; once the waves are over it has to be back at
  // zero, or whatever waits for the shot to play out would wait on.
  EXPECT_GT(cannon->delayShotCounter, 0);
  StepSeconds(0.25);
  EXPECT_EQ(CountRow(1), 0);
  // The burst sweeps row 1 and leaves row 0 alone, so the seven that survived the bomb are still
  // there.
  EXPECT_EQ(CountRow(0), 7);
  StepSeconds(0.5);
  EXPECT_EQ(cannon->delayShotCounter, 0);
}

// An arrow set off through the forced list, with no shot member, in two directions: RIGHT from the
// first cell of row 1, which sweeps that whole row, and TOP_LEFT from row 0, where the next cell
// of the ray already lies outside the grid.
TEST_F(GridSpecialsTest, AFireArrowShootsAlongItsDirectionAndStopsAboveTheTopLine) {
  std::vector<TileData> top = Row(9, BLUE);
  std::vector<TileData> second = Row(8, GREEN);
  second[0] = {.BubbleType = FIRE_ARROW, .fireArrowStartDirection = GridDirection::RIGHT};
  Load(Record(9, {top, second}));
  ASSERT_EQ(grid->listOfFireArrowBubbles.size(), 1U);
  const std::vector<Ref<GridMember>> arrow{Member(0, 1)};
  grid->DestroyChain({}, &arrow, false, false, true, true);
  EXPECT_EQ(CountRow(1), 0);
  EXPECT_EQ(CountRow(0), 9);
  // A spent arrow has to leave the list as well as its cell, since the list is what the turning of
  // idle arrows goes by.
  EXPECT_TRUE(grid->listOfFireArrowBubbles.empty());

  // Pointing up from the top row it leaves the grid at once and hits only itself.
  std::vector<TileData> upward = Row(9, BLUE);
  upward[4] = {.BubbleType = FIRE_ARROW, .fireArrowStartDirection = GridDirection::TOP_LEFT};
  Load(Record(9, {upward, Row(8, GREEN)}));
  const std::vector<Ref<GridMember>> up{Member(4, 0)};
  grid->DestroyChain({}, &up, false, false, true, true);
  EXPECT_EQ(CountRow(0), 8);
  // Nothing in row 1 falls: (3,1) and (4,1) both touched the lost (4,0), but (3,1) still hangs
  // from (3,0) and (4,1) from (5,0).
  EXPECT_EQ(CountRow(1), 8);
}

TEST_F(GridSpecialsTest, AnIdleArrowTurnsOnceTheShotHasPlayedOut) {
  std::vector<TileData> top = Row(9, BLUE);
  top[8] = {.BubbleType = FIRE_ARROW, .fireArrowStartDirection = GridDirection::RIGHT};
  Load(Record(9, {top}));
  const Ref<BubbleManager> arrow = Member(8, 0)->connectedBubbleManager;
  // Stands in for a wave still under way. The routine must hold back while the counter is raised,
  // and turns the arrow once it is lowered again; from RIGHT the next direction is LEFT.
  cannon->ModifyDelayShotCounter(1);
  grid->StartRoutine(grid->RotateFireArrowListListCR());
  StepSeconds(0.1);
  EXPECT_EQ(arrow->GetMyFireArrowDirection(), GridDirection::RIGHT);
  cannon->ModifyDelayShotCounter(-1);
  StepSeconds(0.1);
  EXPECT_EQ(arrow->GetMyFireArrowDirection(), GridDirection::LEFT);
}

TEST_F(GridSpecialsTest, ATurningArrowSpinsTwiceInItsMovingLookThenRestsOnItsNewDirection) {
  std::vector<TileData> top = Row(9, BLUE);
  top[8] = {.BubbleType = FIRE_ARROW, .fireArrowStartDirection = GridDirection::BOTTOM_LEFT};
  Load(Record(9, {top}));
  const Ref<BubbleManager> arrow = Member(8, 0)->connectedBubbleManager;
  const Ref<FireArrowBubbleHandler> handler = arrow->connectedFireArrow;
  ASSERT_TRUE(handler);
  // Reads the rocket's rotation afresh at each call, so it gives the angle at the time of the
  // check and not the one before the turn.
  const auto angle = [&handler] { return handler->rocket->LocalRotation(); };
  const Quat target = Euler({0, 0, FireArrowAngle(GridDirection::LEFT)});
  // The direction changes at once and the spin is only the look catching up, so code that asks for
  // the direction during the turn already gets the new one. At 0.4 s the moving sprite is showing,
  // at 0.8 s the resting one is back.
  arrow->RotateFireArrow();
  EXPECT_EQ(arrow->GetMyFireArrowDirection(), GridDirection::LEFT);
  StepSeconds(0.4);
  EXPECT_EQ(handler->rocketSprite->sprite, Sprite(handler->dynamicSprite));
  StepSeconds(0.4);
  EXPECT_EQ(handler->rocketSprite->sprite, Sprite(handler->staticRocket));
  // A quaternion and its negative are the same rotation, so the dot product may come out near 1 or
  // near -1. The absolute value accepts both; comparing the components one by one could fail on a
  // correct angle.
  EXPECT_NEAR(std::abs(glm::dot(angle(), target)), 1, 1e-4F);
}

// Row 0 starts red, red, clone, red, red. The shot at (0,1) touches (0,0) and (1,0) and makes a
// group of three; the clone beside (1,0) turns red. It then forms a second group of three with
// (3,0) and (4,0), which the first pop could not reach through the clone.
TEST_F(GridSpecialsTest, ClonesBesideAPoppedGroupTakeItsColourAndPopWithTheirNewGroupLater) {
  std::vector<TileData> top = Row(9, GREEN);
  top[0] = Tile(RED);
  top[1] = Tile(RED);
  top[2] = Tile(CLONE);
  top[3] = Tile(RED);
  top[4] = Tile(RED);
  Load(Record(9, {top}));
  const Ref<GridMember> clone = Member(2, 0);
  const Ref<GridMember> shot = Land(RED, 0, 1);
  grid->DestroyChain(shot, nullptr, false, true, true, true);
  EXPECT_EQ(clone->connectedBubbleManager->myBubbleType, RED);
  // Already red but not yet popped: the new group goes in a later wave, and the counter of 1
  // stands for that wait.
  EXPECT_EQ(clone->state, GridBubbleState::IDLE);
  EXPECT_EQ(cannon->delayShotCounter, 1);
  StepSeconds(0.55);
  EXPECT_NE(clone->state, GridBubbleState::IDLE);
  EXPECT_FALSE(grid->GetBubbleAtSpot(3, 0));
  EXPECT_FALSE(grid->GetBubbleAtSpot(4, 0));
  EXPECT_EQ(cannon->delayShotCounter, 0);
}

// Each overlay sits on a bubble of its own, so the cases do not disturb each other and can run on
// one grid.
TEST_F(GridSpecialsTest, CloudsBirdsBatsWebsFairiesAndClonesEachMakeTheirOwnSound) {
  const Ref<Node> listener = NewNode("Listener");
  std::vector<std::string> started;
  // The listener node owns the subscription and the lambda writes into a local vector, so both
  // have to last until the end of the test.
  Audio::SoundStarted().Add(listener, [&started](const std::string& name) { started.push_back(name); });
  SetUpGameSounds(*NewNode("Sound")->Add<AudioCustomManager>());
  std::vector<TileData> top = Row(9, GREEN);
  top[0] = {.BubbleType = RED, .isCloud = true};
  top[1] = {.BubbleType = RED, .isBirds = true};
  top[2] = {.BubbleType = RED, .isSpiderWeb = true};
  top[3] = {.BubbleType = RED, .isBat = true};
  top[4] = {.BubbleType = RED, .isFairies = true};
  top[5] = Tile(CLONE);
  Load(Record(9, {top}));
  struct Case {
    std::function<void()> act;
    const char* sound;
  };
  const Case cases[] = {
      {[this] { Member(0, 0)->connectedBubbleManager->SetIsCloud(false); }, "cloud"},
      {[this] { Member(1, 0)->connectedBubbleManager->SetIsBirds(false); }, "bird"},
      {[this] { Member(2, 0)->connectedBubbleManager->SetIsSpiderWeb(false); }, "web"},
      {[this] { Member(3, 0)->connectedBubbleManager->SetIsBat(false); }, "bat"},
      {[this] { Member(4, 0)->connectedBubbleManager->SetIsFairies(false); }, "fairies"},
      {[this] { grid->ClonesReleased({Member(5, 0)->connectedBubbleManager}, RED); }, "clone"},
  };
  for (const Case& c : cases) {
    // Emptied before each action, because the exact match below would otherwise also see the
    // sounds of the load or of the case before.
    started.clear();
    c.act();
    Step();
    EXPECT_THAT(started, testing::ElementsAre(c.sound));
  }
}

// Follows the left wing for 840 steps and keeps the longest run without movement as well as the
// lowest and highest angle.
TEST_F(GridSpecialsTest, AnIdleBatRestsItsWingsBetweenStrokes) {
  const Ref<BatBubbleHandler> bat = Instantiate(BatOverlayTemplate(), Vec3(0))->Get<BatBubbleHandler>();
  ASSERT_TRUE(bat && bat->leftWing);
  // Each stroke waits 2 to 4 s more than a stroke lasts, so the wing holds still for seconds at a time.
  float previous = bat->leftWing->LocalAngles().z;
  float lowest = previous;
  float highest = previous;
  int still = 0;
  int longestStill = 0;
  for (int frame = 0; frame < 60 * 14; ++frame) {
    Step();
    const float angle = bat->leftWing->LocalAngles().z;
    // A change of 0.001 degrees or more ends the run and sets it back to zero, so separate short
    // rests cannot add up to a long one.
    still = std::abs(angle - previous) < 1e-3F ? still + 1 : 0;
    longestStill = std::max(longestStill, still);
    lowest = std::min(lowest, angle);
    highest = std::max(highest, angle);
    previous = angle;
  }
  EXPECT_GE(longestStill, 60 * 4);
  // Without this a wing that never moved would pass, since its still run would last the whole
  // test.
  EXPECT_GT(highest - lowest, 2) << "the wing still flaps";
}

TEST_F(GridSpecialsTest, FairiesTakeOffFromWhereTheirBubbleWas) {
  std::vector<TileData> top = Row(9, EMPTY);
  top[0] = {.BubbleType = RED, .isFairies = true};
  top[4] = Tile(BLUE);
  Load(Record(9, {top}));
  const Ref<BubbleManager> carrier = Member(0, 0)->connectedBubbleManager;
  const Ref<FairiesBubbleHandler> fairies = carrier->connectedFairies;
  ASSERT_TRUE(fairies);
  // Lets the idle bobbing get well under way first, so a bob that went on after the release would
  // show up as a drift from the position taken next.
  StepSeconds(1.5);
  const Vec3 before = fairies->node->Position();
  carrier->SetIsFairies(false);
  // Their idle bobbing ends with the take-off, so nothing pulls them away while they rise.
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    EXPECT_NEAR(fairies->node->Position().x, before.x, 0.05F) << frame;
    EXPECT_NEAR(fairies->node->Position().y, before.y, 0.05F) << frame;
  }
}

TEST_F(GridSpecialsTest, AWebThatIsRedrawnWhileItsRopesGrowFinishesThemAtOnce) {
  std::vector<TileData> top = Row(9, BLUE);
  top[4] = {.BubbleType = RED, .isSpiderWeb = true};
  Load(Record(9, {top, Row(8, GREEN)}));
  const Ref<BubbleManager> webbed = Member(4, 0)->connectedBubbleManager;
  const Ref<SpiderBubbleHandler> web = webbed->connectedSpiderWeb;
  ASSERT_TRUE(web);
  // The load drew the ropes toward the filled cells; they are still growing.
  StepSeconds(0.2);
  // Redrawing in the middle of the growth must not leave ropes half long. Each rope in use is
  // expected at its full scale one step later, without waiting out the rest of the animation.
  webbed->UpdateSpiderConnections(false);
  Step();
  int showing = 0;
  for (const Ref<Node> rope : web->innerRopes) {
    // Ropes toward empty cells are switched off, not removed, and their scale does not matter.
    if (!rope || !rope->IsActiveSelf()) continue;
    ++showing;
    EXPECT_NEAR(rope->LocalScale().x, web->defaultRopeScale, 1e-4F);
  }
  // The web is at (4,0). The two cells above it are outside the grid, which leaves (3,0), (5,0),
  // (3,1) and (4,1), each of them filled.
  EXPECT_EQ(showing, 4) << "left, right and the two below";
}

// Popping (4,0) alone does not cut (4,2) loose: it hangs from (3,1) and (4,1), which still reach
// the ceiling through (3,0) and (5,0). If it falls, the bridge rule dropped it and not the
// ordinary search for loose bubbles, so the run with the rule off has to keep it.
TEST_F(GridSpecialsTest, TheFakeBridgeRuleDropsWhatHangsStraightBelowAPoppedBubble) {
  for (const bool isBridges : {false, true}) {
    std::vector<TileData> third(9);
    third[4] = {.BubbleType = YELLOW, .isBirds = true};
    Load(Record(9, {Row(9, BLUE), Row(8, BLUE), third}));
    grid->isUseFakeAutoBridgeMode = isBridges;
    const Ref<GridMember> below = Member(4, 2);
    const std::vector<Ref<GridMember>> forced{Member(4, 0)};
    grid->DestroyChain({}, &forced, true, false, false, false);
    EXPECT_EQ(below->state != GridBubbleState::IDLE, isBridges) << isBridges;
    EXPECT_EQ(static_cast<bool>(grid->GetBubbleAtSpot(4, 2)), !isBridges) << isBridges;
    // A bird that drops with its bridge is freed first, or the goal could never be met.
    EXPECT_EQ(grid->GetListOfBirdsCount(), isBridges ? 0 : 1) << isBridges;
  }
}

// The same layout through ExplodeSingleGridMember, which removes one bubble without a DestroyChain
// call from the test. The rule has to hold on this path too.
TEST_F(GridSpecialsTest, AFakeBridgeAlsoDropsBelowABubbleASteelBallKnocksOut) {
  for (const bool isBridges : {false, true}) {
    std::vector<TileData> third(9);
    third[4] = Tile(YELLOW);
    Load(Record(9, {Row(9, BLUE), Row(8, BLUE), third}));
    grid->isUseFakeAutoBridgeMode = isBridges;
    const Ref<GridMember> below = Member(4, 2);
    grid->ExplodeSingleGridMember(Member(4, 0), false);
    EXPECT_EQ(below->state != GridBubbleState::IDLE, isBridges) << isBridges;
    EXPECT_EQ(static_cast<bool>(grid->GetBubbleAtSpot(4, 2)), !isBridges) << isBridges;
  }
}

// The five reds at (0,1) to (4,1) and the shot at (4,2) pop. The bird at (0,2) touched only (0,1),
// so it is cut loose, and it moves up into a free cell of row 1 under the blue ceiling row.
TEST_F(GridSpecialsTest, ABirdCutLooseFliesToAFreeCellAndStaysToBeFreed) {
  LevelInfo level = Record(9, {Row(9, BLUE), {Tile(RED), Tile(RED), Tile(RED), Tile(RED), Tile(RED)}});
  level.gameMode = GameMode::FREE_THE_BIRDS;
  std::vector<TileData> third(9);
  third[0] = {.BubbleType = GREEN, .isBirds = true};
  level.Tiles.insert(level.Tiles.end(), third.begin(), third.end());
  // The row appended by hand makes the record one row taller, so its height has to be raised to
  // match.
  level.Grid_Height = 3;
  Load(level);
  ASSERT_EQ(grid->GetListOfBirdsCount(), 1);
  const Ref<GridMember> bird = Member(0, 2);
  const Ref<GridMember> shot = Land(RED, 4, 2);
  grid->DestroyChain(shot, nullptr, false, true, true, true);

  EXPECT_EQ(grid->GetListOfBirdsCount(), 1);
  // The bird's row, its column and the grid's cell are updated at once, while the flight takes
  // longer. Until it ends the counter stays above zero; after 1.6 s the node has reached the place
  // its cell already claimed.
  EXPECT_EQ(bird->RowIndex(), 1);
  EXPECT_EQ(grid->GetBubbleAtSpot(bird->column, 1), bird->node);
  EXPECT_EQ(bird->state, GridBubbleState::IDLE);
  EXPECT_GT(cannon->delayShotCounter, 0);
  StepSeconds(1.6);
  EXPECT_EQ(cannon->delayShotCounter, 0);
  EXPECT_NEAR(bird->node->Position().y, grid->GetPositionAtSpot(bird->column, 1).y, 1e-3F);
}

// The bird is itself red and one of the five in row 1, so it pops with the shot's group of six.
// The nine blues match nothing and still hang from the ceiling; they go because the last bird is
// free.
TEST_F(GridSpecialsTest, PoppingTheLastBirdFreesItAndClearsTheGrid) {
  std::vector<TileData> second{Tile(RED), Tile(RED), Tile(RED), {.BubbleType = RED, .isBirds = true}, Tile(RED)};
  LevelInfo level = Record(9, {Row(9, BLUE), second});
  level.gameMode = GameMode::FREE_THE_BIRDS;
  Load(level);
  ASSERT_EQ(grid->GetListOfBirdsCount(), 1);
  const Ref<GridMember> shot = Land(RED, 4, 2);
  grid->DestroyChain(shot, nullptr, false, true, true, true);
  StepSeconds(0.1);
  EXPECT_EQ(grid->GetListOfBirdsCount(), 0);
  EXPECT_EQ(CountRow(0), 0);
}

TEST_F(GridSpecialsTest, ABirdWithNowhereToGoIsFreedAndItsBubbleDrops) {
  LevelInfo level = Record(9, {std::vector<TileData>{{.BubbleType = GREEN, .isBirds = true}}});
  level.gameMode = GameMode::FREE_THE_BIRDS;
  Load(level);
  const Ref<GridMember> bird = Member(0, 0);
  // Empties the bird's own cell first, so it cannot be chosen as the place to fly to. It was the
  // sole bubble in the record, which leaves none to settle beside.
  grid->grid.At(0, 0) = {};
  grid->ReallocateBirdAndBatsBubble({bird}, {}, 0);
  EXPECT_EQ(grid->GetListOfBirdsCount(), 0);
  EXPECT_NE(bird->state, GridBubbleState::IDLE);
}

// The reds at (0,0) and (0,1) pop with the shot at (1,1), which cuts the blue at (1,2) and the
// webbed yellow at (2,2) off from the ceiling. The two touch each other, so the web keeps both.
TEST_F(GridSpecialsTest, AWebHoldsItsBubbleUntilNothingTouchesIt) {
  std::vector<TileData> top(9);
  top[0] = Tile(RED);
  std::vector<TileData> second(8);
  second[0] = Tile(RED);
  std::vector<TileData> third(9);
  third[1] = Tile(BLUE);
  third[2] = {.BubbleType = YELLOW, .isSpiderWeb = true};
  Load(Record(9, {top, second, third}));
  ASSERT_EQ(grid->listOfSpiderWebBubbles.size(), 1U);
  const Ref<GridMember> webbed = Member(2, 2);
  const Ref<GridMember> blue = Member(1, 2);
  // The reds go; the web still touches the blue and holds both up.
  const Ref<GridMember> shot = Land(RED, 1, 1);
  grid->DestroyChain(shot, nullptr, false, false, true, true);
  EXPECT_EQ(webbed->state, GridBubbleState::IDLE);
  EXPECT_EQ(blue->state, GridBubbleState::IDLE);
  // Once the blue is gone the web has nothing to hold on to, and its bubble falls.
  const std::vector<Ref<GridMember>> forced{blue};
  // The blue is taken out of its cell before the forced chain runs, so the web finds its last
  // neighbour gone.
  grid->grid.At(1, 2) = {};
  grid->DestroyChain({}, &forced, true, false, false, false);
  EXPECT_TRUE(grid->listOfSpiderWebBubbles.empty());
  EXPECT_NE(webbed->state, GridBubbleState::IDLE);
}

TEST_F(GridSpecialsTest, ClearingTheWholeGridTakesTheWebsAndWhatTheyHoldToo) {
  std::vector<TileData> third(9);
  third[1] = Tile(BLUE);
  third[2] = {.BubbleType = YELLOW, .isSpiderWeb = true};
  Load(Record(9, {Row(9, RED), Row(8, GREEN), third}));
  const Ref<GridMember> webbed = Member(2, 2);
  const Ref<GridMember> blue = Member(1, 2);
  // The webbed bubble and the blue beside it hold each other up when the rows above vanish, as in
  // the test before. A full clear must therefore take webs itself and cannot count on them coming
  // loose.
  grid->ForceClearAllBubbles();
  EXPECT_TRUE(grid->listOfSpiderWebBubbles.empty());
  EXPECT_NE(webbed->state, GridBubbleState::IDLE);
  EXPECT_NE(blue->state, GridBubbleState::IDLE);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(CountRow(r), 0) << "row " << r;
}

// The shot at (1,1) pops the three reds, the fairies' carrier among them. That leaves two blues
// and one green, so the fairies go for the green. The counter stays at 1 for the flight and is
// back at 0 once the green has been taken.
TEST_F(GridSpecialsTest, FairiesPopTheSmallestGroup) {
  std::vector<TileData> top = Row(9, EMPTY);
  top[0] = {.BubbleType = RED, .isFairies = true};
  top[1] = Tile(RED);
  top[2] = Tile(RED);
  top[4] = Tile(BLUE);
  top[5] = Tile(BLUE);
  top[7] = Tile(GREEN);
  Load(Record(9, {top}));
  const Ref<GridMember> green = Member(7, 0);
  const Ref<GridMember> shot = Land(RED, 1, 1);
  grid->DestroyChain(shot, nullptr, false, false, true, true);
  EXPECT_EQ(cannon->delayShotCounter, 1);
  StepSeconds(0.5 + 1.3);
  EXPECT_NE(green->state, GridBubbleState::IDLE);
  EXPECT_EQ(Member(4, 0)->state, GridBubbleState::IDLE);
  EXPECT_EQ(cannon->delayShotCounter, 0);
}

// After the three reds pop, the locked blue at (6,0) is the one bubble left, so the fairies have
// no other target.
TEST_F(GridSpecialsTest, FairiesThatReachALockedBubbleTakeOnlyTheLockAndLeaveItShowing) {
  std::vector<TileData> top = Row(9, EMPTY);
  top[0] = {.BubbleType = RED, .isFairies = true};
  top[1] = Tile(RED);
  top[6] = Tile(BLUE_LOCK);
  Load(Record(9, {top}));
  const Ref<GridMember> locked = Member(6, 0);
  const Ref<GridMember> shot = Land(RED, 0, 1);
  grid->DestroyChain(shot, nullptr, false, false, true, true);
  StepSeconds(0.5 + 1.3);
  EXPECT_FALSE(locked->connectedBubbleManager->GetIsLocked());
  EXPECT_EQ(locked->state, GridBubbleState::IDLE);
  // The state alone would not show a bubble that stays in its cell unseen, so the sprite's node is
  // checked too.
  EXPECT_TRUE(locked->connectedBubbleManager->mySpriteTransform->IsActiveSelf());
  EXPECT_EQ(cannon->delayShotCounter, 0);
}

TEST_F(GridSpecialsTest, FairiesReleasedOverAnEmptyGridEndAtOnceAndLeaveTheCounterAsItWas) {
  Load(Record(9, {std::vector<TileData>{{.BubbleType = RED, .isFairies = true}}}));
  const Ref<BubbleManager> carrier = Member(0, 0)->connectedBubbleManager;
  const Ref<FairiesBubbleHandler> fairies = carrier->connectedFairies;
  ASSERT_TRUE(fairies);
  // Takes the carrier out of both places where the grid keeps it, the parent's children and the
  // cell, so the release finds no target. The counter must not stay raised for a flight that never
  // starts, and the overlay has to be gone a step later.
  carrier->node->SetParent({});
  grid->grid.At(0, 0) = {};
  carrier->SetIsFairies(false);
  EXPECT_EQ(cannon->delayShotCounter, 0);
  Step();
  EXPECT_FALSE(fairies);
}

// Turning grids hang on their pivot through anchors.
LevelInfo TurningRecord(const std::vector<std::vector<TileData>>& tileRows) {
  LevelInfo level = Record(9, tileRows);
  // Set on the record before Load, which copies it; the grid reads the flag when it builds the
  // pivot's body.
  level.isLevelPhysicsBased = true;
  return level;
}

// The shot at (2,1) pops with the reds at (3,1) and (4,1), the only bubbles between the anchor at
// (4,0) and the pivot at (4,2). The anchor needs no neighbour to stay. The pivot is no anchor
// itself, and being in row 0 does not hold the green either.
TEST_F(GridSpecialsTest, ATurningGridKeepsWhatReachesAnAnchorAndDropsTheRest) {
  std::vector<TileData> top(9);
  top[0] = Tile(GREEN);
  top[4] = {.BubbleType = BLUE, .isAirCeil = true};
  std::vector<TileData> second(8);
  second[3] = Tile(RED);
  second[4] = Tile(RED);
  std::vector<TileData> third(9);
  third[4] = Tile(ROTATOR_CENTER);
  Load(TurningRecord({top, second, third}));
  ASSERT_TRUE(grid->physicsLevelCenterRb);
  EXPECT_EQ(grid->bubblesParent->Parent(), grid->physicsLevelCenterTransform);
  ASSERT_EQ(grid->listOfAirCeilBubbles.size(), 1U);
  const Ref<GridMember> loose = Member(0, 0);
  const Ref<GridMember> pivot = Member(4, 2);
  // A red beside the pair: the three pop; the pivot still reaches the anchor through nothing and drops, the green
  // hangs from nothing either.
  const Ref<GridMember> shot = Land(RED, 2, 1);
  grid->DestroyChain(shot, nullptr, false, false, true, true);
  EXPECT_NE(loose->state, GridBubbleState::IDLE);
  EXPECT_NE(pivot->state, GridBubbleState::IDLE);
  EXPECT_EQ(Member(4, 0)->state, GridBubbleState::IDLE);
}

TEST_F(GridSpecialsTest, AfterABoosterRemovalATurningGridDropsWhatNoLongerReachesAnAnchor) {
  std::vector<TileData> top(9);
  top[0] = Tile(GREEN);
  top[1] = Tile(GREEN);
  top[2] = Tile(GREEN);
  top[3] = Tile(GREEN);
  top[4] = {.BubbleType = BLUE, .isAirCeil = true};
  std::vector<TileData> third(9);
  third[4] = Tile(ROTATOR_CENTER);
  Load(TurningRecord({top, {}, third}));
  const Ref<GridMember> cutOff = Member(0, 0);
  // Knocked out by a steel ball, the green beside the anchor leaves the three beyond it hanging from nothing; the
  // top row is no ceiling on a turning grid.
  grid->ExplodeSingleGridMember(Member(3, 0), false);
  EXPECT_NE(cutOff->state, GridBubbleState::IDLE);
  EXPECT_FALSE(grid->GetBubbleAtSpot(0, 0));
  EXPECT_EQ(Member(4, 0)->state, GridBubbleState::IDLE);
}

TEST_F(GridSpecialsTest, ATurningGridWithoutAnchorsDropsEverythingAtTheFirstMatch) {
  std::vector<TileData> top = Row(9, BLUE);
  top[0] = Tile(RED);
  top[1] = Tile(RED);
  std::vector<TileData> third(9);
  third[4] = Tile(ROTATOR_CENTER);
  Load(TurningRecord({top, {}, third}));
  const Ref<GridMember> shot = Land(RED, 0, 1);
  grid->DestroyChain(shot, nullptr, false, false, true, true);
  int idle = 0;
  // Bubbles that pop or fall may still be children of this parent, so the idle ones are counted
  // and not the children. A child without a member is passed over.
  for (const Ref<Node> child : grid->bubblesParent->Children()) {
    const Ref<GridMember> member = child->Get<GridMember>();
    idle += member && member->state == GridBubbleState::IDLE ? 1 : 0;
  }
  EXPECT_EQ(idle, 0);
  // With the pivot and the blues gone too, the level must not go on as if in play.
  EXPECT_NE(game->gameState, GameState::InGame);
}

// The landings differ from the pivot's cell (4,2) in column alone for (5,2), in row alone for
// (4,3), and in both for (3,3). On the honeycomb (3,3) touches the pivot just as (4,3) does, so
// what counts here is the cell numbers, not the distance.
TEST_F(GridSpecialsTest, AShotRightBesideThePivotBecomesAnAnchorButNotOneADiagonalStepAway) {
  std::vector<TileData> third(9);
  third[4] = Tile(ROTATOR_CENTER);
  Load(TurningRecord({{}, {}, third}));
  const Ref<GridMember> beside = Land(BLUE, 5, 2);
  EXPECT_TRUE(beside->connectedBubbleManager->isConnectedToAirCeil);
  const Ref<GridMember> below = Land(GREEN, 4, 3);
  EXPECT_TRUE(below->connectedBubbleManager->isConnectedToAirCeil);
  const Ref<GridMember> diagonal = Land(YELLOW, 3, 3);
  EXPECT_FALSE(diagonal->connectedBubbleManager->isConnectedToAirCeil);
  EXPECT_EQ(grid->listOfAirCeilBubbles.size(), 2U);
}

TEST_F(GridSpecialsTest, AShotTurnsTheGridAboutItsPivotWithoutMovingIt) {
  std::vector<TileData> third(9);
  third[4] = Tile(ROTATOR_CENTER);
  Load(TurningRecord({Row(9, BLUE), {}, third}));
  const Vec3 pivot = grid->physicsLevelCenterTransform->Position();
  EXPECT_FLOAT_EQ(grid->GetPhysicsLevelRotationalSpeed(), 0);
  // The upward force of 10 acts one unit right of the pivot, a turning moment of 1 * 10 = 10
  // counter-clockwise, hence the positive speed expected below. The same force through the pivot
  // itself would have no lever to turn it.
  grid->RotateGridByForce({0, 10}, Vec2(pivot) + Vec2(1, 0));
  StepSeconds(0.1);
  EXPECT_GT(grid->GetPhysicsLevelRotationalSpeed(), 0);
  EXPECT_NEAR(glm::length(grid->physicsLevelCenterTransform->Position() - pivot), 0, 1e-4F);
}

TEST_F(GridSpecialsTest, OnlyABallThatLandsOnTheGridTurnsItNotOneThatEndsOnTheTopWallOrTheBoundary) {
  std::vector<TileData> third(9);
  third[4] = Tile(ROTATOR_CENTER);
  Load(TurningRecord({Row(9, BLUE), {}, third}));
  // Load itself passes only the game mode on to the flow, so the test sets this flag by hand.
  game->isLevelPhysicsBased = true;
  const Vec3 pivot = grid->physicsLevelCenterTransform->Position();
  // A red ball flying straight up to the right of the pivot, its flight over at once.
  const auto landAt = [this](Vec3 point, bool isBoundaryLineHit) {
    const Ref<Node> ball = Instantiate(BubbleTemplate(RED), point);
    const Ref<BubbleManager> bubble = ball->Get<BubbleManager>();
    bubble->isBeingShot = true;
    const Ref<Hitter> hitter = ball->Add<Hitter>();
    hitter->connectedBubbleManager = bubble;
    hitter->fakeFinalPoint = point;
    // Called directly with the flight's end point already filled in, so the test does not depend
    // on a flight path. The flag is the one thing that tells the two kinds of ending apart.
    hitter->BubbleReachedItsDestination(isBoundaryLineHit);
    StepSeconds(0.1);
  };
  landAt(grid->GetPositionAtSpot(6, 3), true);
  EXPECT_FLOAT_EQ(grid->GetPhysicsLevelRotationalSpeed(), 0);
  landAt(grid->GetPositionAtSpot(6, 4), false);
  // Checks that the grid turns at all and leaves the direction open; the pivot must stay in place
  // either way.
  EXPECT_GT(std::abs(grid->GetPhysicsLevelRotationalSpeed()), 0);
  EXPECT_NEAR(glm::length(grid->physicsLevelCenterTransform->Position() - pivot), 0, 1e-4F);
}

TEST_F(GridSpecialsTest, ABallLandsOnTheSnapSpotOfTheTurnedGridAndGrowsSpotsOfItsOwn) {
  grid->genericSpotTemplate = GenericSpotTemplate();
  std::vector<TileData> top = Row(9, BLUE);
  top[4] = {.BubbleType = BLUE, .isAirCeil = true};
  std::vector<TileData> third(9);
  third[4] = Tile(ROTATOR_CENTER);
  third[5] = Tile(BLUE);
  Load(TurningRecord({top, Row(8, BLUE), third}));
  // Half a turn about the pivot: the blue right of it now stands where (3, 2) was, and the empty cell right of that
  // blue where (2, 2) was.
  grid->physicsLevelCenterTransform->SetRotation(glm::angleAxis(glm::pi<float>(), Vec3(0, 0, 1)));
  Step();
  // The laid-out place of (2,2), two columns left of the pivot. After half a turn the cell two
  // columns right of the pivot, (6,2), lies there, so the ball must be stored under (6,2). Filing
  // it by its place on the still grid would put it in the wrong cell.
  const Vec3 point = grid->GetPositionAtSpot(2, 2);
  const Ref<Node> ball = Instantiate(BubbleTemplate(GREEN), point);
  TileData tile = Tile(GREEN);
  ASSERT_TRUE(grid->Create(Vec2(point), tile, true, ball));
  EXPECT_EQ(grid->GetBubbleAtSpot(6, 2), ball);
  EXPECT_FALSE(grid->GetBubbleAtSpot(2, 2));
  const auto spots = [&ball] {
    int count = 0;
    for (const Ref<Node> child : ball->Children()) count += child->Get<GenericSpot>() ? 1 : 0;
    return count;
  };
  // The spots come a moment after the landing, not within Create. Six is the number of neighbours
  // a honeycomb cell has.
  EXPECT_EQ(spots(), 0);
  StepSeconds(0.2);
  EXPECT_EQ(spots(), 6);
}

TEST_F(GridSpecialsTest, ABallLandsOnTheSnapSpotOfADriftedFloatingGrid) {
  grid->genericSpotTemplate = GenericSpotTemplate();
  std::vector<TileData> third(9);
  third[4] = Tile(ROTATOR_CENTER);
  LevelInfo level = Record(9, {Row(9, BLUE), Row(8, BLUE), third});
  level.isLevelPhysicsFloating = true;
  Load(level);
  ASSERT_TRUE(grid->physicsLevelCenterTransform);
  // The grid drifts two rows down: the free cell left of the pivot, (3, 2), now lies where (3, 4) was laid out,
  // and a ball arriving there takes it, not the cell it would take on a still grid.
  grid->physicsLevelCenterTransform->Translate({0, -2 * grid->Geometry().gapY, 0});
  Step();
  const Vec3 point = grid->GetPositionAtSpot(3, 4);
  const Ref<Node> ball = Instantiate(BubbleTemplate(GREEN), point);
  TileData tile = Tile(GREEN);
  ASSERT_TRUE(grid->Create(Vec2(point), tile, true, ball));
  EXPECT_EQ(grid->GetBubbleAtSpot(3, 2), ball);
  EXPECT_FALSE(grid->GetBubbleAtSpot(3, 4));
}

TEST_F(GridSpecialsTest, AQualitySwitchIsLoggedAsOneLine) {
  Load(Record(9, {Row(9, BLUE)}));
  // Set up after the load, so what the load writes to the log is not caught.
  ErrorTrap log;
  grid->SwitchQualityMode(true, false, false);
  EXPECT_EQ(log.CountLines("switch to: high:True mid:False low:False"), 1);
}

TEST_F(GridSpecialsTest, AFloatingGridIsOneLooseBodyJoinedToItsCentre) {
  std::vector<TileData> third(9);
  third[4] = Tile(ROTATOR_CENTER);
  LevelInfo level = Record(9, {Row(9, BLUE), {}, third});
  level.isLevelPhysicsFloating = true;
  Load(level);
  ASSERT_TRUE(grid->physicsLevelCenterRb);
  // A floating grid may drift as well as turn, so its centre's position has to stay free.
  EXPECT_FALSE(grid->physicsLevelCenterRb->IsPositionFrozen());
  EXPECT_FLOAT_EQ(grid->physicsLevelCenterRb->Mass(), 5);
  EXPECT_FALSE(grid->GetBubbleAtSpot(0, 0)->GetAll<FixedJoint2D>().empty());
  // A shot that stays is joined a moment after it lands.
  const Ref<GridMember> shot = Land(RED, 0, 1);
  grid->DestroyChain(shot, nullptr, false, false, true, true);
  // The red matches nothing and stays. Checking for no joint first shows that the one found 0.05 s
  // later was added after the landing.
  EXPECT_TRUE(shot->node->GetAll<FixedJoint2D>().empty());
  StepSeconds(0.05);
  EXPECT_FALSE(shot->node->GetAll<FixedJoint2D>().empty());
}

}  // namespace
}  // namespace popcomb
