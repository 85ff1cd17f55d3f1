// The bot's shot choice: the aim line's path and landing must agree with the game's rules, and the choice must be
// one a decent player would make.
#include "tools/bot/shot_planner.h"

#include <gtest/gtest.h>

namespace popcomb::bot {
namespace {

using enum BubbleType;

// A 9-wide field with the scene's pitches: walls at +-2.52, row 0 at height 4, the top wall's face 0.28 above it.
GridSnapshot Field(std::vector<GridCell> cells, int rows = 19) {
  GridSnapshot grid;
  grid.rows = rows;
  grid.cells = std::move(cells);
  return grid;
}

Vec2 Centre(const GridSnapshot& grid, int c, int r) {
  return {grid.origin.x + grid.columnPitch * static_cast<float>(c) + (r % 2 != 0 ? grid.columnPitch / 2 : 0),
          grid.origin.y - grid.rowPitch * static_cast<float>(r)};
}

constexpr Vec2 kBarrel{0, -4};
constexpr float kNear = 1e-3F;

TEST(ShotPlannerTest, BarrelAnglesPointAsTheGameTurnsTheBarrel) {
  EXPECT_NEAR(BarrelDirection(0).y, 1, kNear);
  // Positive turns to the left, as the game's angle from a touch to the right of the barrel is negative.
  EXPECT_LT(BarrelDirection(30).x, 0);
  EXPECT_NEAR(AngleOf({1, 1}), -45, kNear);
  EXPECT_NEAR(AngleOf(BarrelDirection(-52.5F)), -52.5F, kNear);
}

TEST(ShotPlannerTest, AStraightShotEndsOnTheSurfaceOfTheBubbleItTouches) {
  const GridSnapshot grid = Field({{4, 0, RED}});
  const Vec2 barrel{0.1F, -4};
  const AimPath path = TraceAim(grid, barrel, 0);
  EXPECT_EQ(path.endsAt, PathEnd::Bubble);
  ASSERT_TRUE(path.aimedAt);
  EXPECT_EQ(*path.aimedAt, (GridSpot{.row = 0, .col = 4}));
  EXPECT_EQ(path.reflections, 0);
  ASSERT_EQ(path.points.size(), 2U);
  EXPECT_NEAR(path.points[0].y, barrel.y + 1, kNear);
  EXPECT_NEAR(glm::length(path.end - Centre(grid, 4, 0)), grid.bubbleRadius, kNear);
  EXPECT_LT(path.end.y, Centre(grid, 4, 0).y);
}

TEST(ShotPlannerTest, ABankShotMirrorsOffTheWallFromTheContactOnIt) {
  const GridSnapshot grid = Field({});
  const AimPath path = TraceAim(grid, kBarrel, 30);
  EXPECT_EQ(path.endsAt, PathEnd::TopWall);
  EXPECT_EQ(path.reflections, 1);
  ASSERT_EQ(path.points.size(), 3U);
  const Vec2 wall = path.points[1];
  EXPECT_NEAR(wall.x, grid.walls[0].face, kNear);
  // The line goes on from the wall contact; the circle it casts touches the top wall one cast radius higher.
  const Vec2 inward = Normalized(path.end - Vec2{0, grid.castRadius} - wall);
  EXPECT_NEAR(inward.x, -BarrelDirection(30).x, kNear);
  EXPECT_NEAR(inward.y, BarrelDirection(30).y, kNear);
  EXPECT_NEAR(path.end.y, grid.topWall, kNear);
  EXPECT_FALSE(path.aimedAt);
  // Against the top wall the ball stops one radius below it, which is row 0.
  const Landing landing = PredictLanding(grid, path);
  ASSERT_TRUE(landing.isPlaced);
  EXPECT_EQ(landing.cell.row, 0);
}

TEST(ShotPlannerTest, APathThatMeetsOnlyWallsEndsAtTheLastWallContact) {
  GridSnapshot grid = Field({});
  grid.topWall = 100;
  const AimPath path = TraceAim(grid, kBarrel, -60, 5);
  EXPECT_EQ(path.endsAt, PathEnd::Walls);
  EXPECT_EQ(path.reflections, 5);
  EXPECT_NEAR(path.end.x, grid.walls[1].face, kNear);
  EXPECT_EQ(path.end, path.points.back());
}

// Grid T: RED at (3,0), (4,0), (5,0), (3,1), (4,1).
std::vector<GridCell> GridT() { return {{3, 0, RED}, {4, 0, RED}, {5, 0, RED}, {3, 1, RED}, {4, 1, RED}}; }

AimPath TouchingSide(const GridSnapshot& grid, int c, int r, Vec2 side) {
  AimPath path;
  path.end = Centre(grid, c, r) + Normalized(side) * grid.bubbleRadius;
  path.points = {kBarrel, path.end};
  path.endsAt = PathEnd::Bubble;
  path.aimedAt = GridSpot{.row = r, .col = c};
  return path;
}

TEST(ShotPlannerTest, LandingsSnapAsTheGridPlacesABall) {
  struct Case {
    const char* what;
    std::vector<GridCell> cells;
    int rows;
    // The aimed bubble and the side of it the line touches.
    int c;
    int r;
    Vec2 side;
    bool isPlaced;
    GridSpot cell;
  };
  const std::vector<Case> cases = {
      {"below an odd row's bubble, to its left", GridT(), 19, 3, 1, {-0.5F, -1}, true, {2, 3}},
      {"off the left edge of an odd row, free edge cell", {{0, 0, RED}}, 19, 0, 0, {-1, -1}, true, {1, 0}},
      {"off the left edge, edge cell taken: the one below",
       {{0, 1, RED}, {0, 0, RED}},
       19,
       0,
       1,
       {-1, 0},
       true,
       {2, 0}},
      {"into the cell odd rows lack: one to the left", {{8, 0, RED}}, 19, 8, 0, {0.2F, -1}, true, {1, 7}},
      {"into a filled cell: the nearest free one beside it",
       {{4, 0, RED}, {5, 0, BLUE}},
       19,
       4,
       0,
       {1, 0},
       true,
       {1, 4}},
      {"below the last row: lost", {{4, 0, RED}, {4, 1, RED}}, 2, 4, 1, {0, -1}, false, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const GridSnapshot grid = Field(test.cells, test.rows);
    const Landing landing = PredictLanding(grid, TouchingSide(grid, test.c, test.r, test.side));
    EXPECT_EQ(landing.isPlaced, test.isPlaced);
    if (test.isPlaced) {
      EXPECT_EQ(landing.cell, test.cell);
    }
  }
}

TEST(ShotPlannerTest, FiringStraightUpUnderGridTLandsInRowTwo) {
  const GridSnapshot grid = Field(GridT());
  const Landing landing = PredictLanding(grid, TraceAim(grid, kBarrel, 0));
  ASSERT_TRUE(landing.isPlaced);
  EXPECT_EQ(landing.cell, (GridSpot{.row = 2, .col = 4}));
}

TEST(ShotPlannerTest, ResolvingAShotFollowsTheMatchAndDropRules) {
  struct Case {
    const char* what;
    std::vector<GridCell> cells;
    GridSpot shot;
    BubbleType ball;
    int group;
    int popped;
    int dropped;
    int unlocked;
    int buried;
    bool clears;
    bool isBallKept = false;
  };
  const std::vector<Case> cases = {
      {"three reds pop", {{3, 0, RED}, {4, 0, RED}, {5, 0, BLUE}}, {1, 3}, RED, 3, 3, 0, 0, 0, false},
      {"a ball that hangs from nothing falls", {{4, 0, RED}}, {5, 4}, BLUE, 1, 0, 1, 0, 0, false},
      {"a two-colour bubble joins either colour",
       {{3, 0, RED}, {4, 0, RED_BLACK}, {5, 0, RED}},
       {1, 4},
       RED,
       4,
       4,
       0,
       0,
       0,
       true},
      {"a lock comes off and stays", {{3, 0, RED_LOCK}, {4, 0, RED}}, {1, 3}, RED, 3, 2, 0, 1, 0, false},
      {"what hung from the group falls",
       {{3, 0, RED}, {4, 0, RED}, {5, 1, BLUE}, {5, 2, GREEN}, {7, 0, YELLOW}},
       {0, 5},
       RED,
       3,
       3,
       2,
       0,
       0,
       false},
      {"an iced bubble joins nothing", {{3, 0, RED, true}, {4, 0, RED}}, {1, 3}, RED, 2, 0, 0, 0, 1, false, true},
      {"two of another colour are covered", {{3, 0, BLUE}, {4, 0, GREEN}}, {1, 3}, RED, 1, 0, 0, 0, 2, false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const ShotOutcome outcome = ResolveShot(Field(test.cells), test.shot, test.ball);
    EXPECT_EQ(outcome.group, test.group);
    EXPECT_EQ(outcome.popped, test.popped);
    EXPECT_EQ(outcome.dropped, test.dropped);
    EXPECT_EQ(outcome.unlocked, test.unlocked);
    EXPECT_EQ(outcome.buried, test.buried);
    EXPECT_EQ(outcome.clears, test.clears);
    EXPECT_EQ(outcome.isBallKept, test.isBallKept);
  }
}

CannonSnapshot Cannon(BubbleType loaded, BubbleType next = EMPTY) {
  return {.barrel = kBarrel, .loaded = loaded, .next = next};
}

std::vector<GridCell> Row0(std::initializer_list<std::pair<int, BubbleType>> cells) {
  std::vector<GridCell> row;
  for (const auto& [c, kind] : cells) row.push_back({c, 0, kind});
  return row;
}

TEST(ShotPlannerTest, ThePopThatDropsMoreWins) {
  std::vector<GridCell> cells = Row0({{0, RED}, {1, RED}, {4, GREEN}, {7, RED}, {8, RED}});
  cells.push_back({7, 1, BLUE});
  cells.push_back({7, 2, BLUE});
  const std::optional<ShotChoice> choice = ChooseShot(Field(cells), Cannon(RED));
  ASSERT_TRUE(choice);
  EXPECT_FALSE(choice->isSwap);
  EXPECT_EQ(choice->outcome.popped, 3);
  EXPECT_EQ(choice->outcome.dropped, 2);
}

TEST(ShotPlannerTest, ItSwapsWhenOnlyTheNextBallPops) {
  const std::optional<ShotChoice> choice =
      ChooseShot(Field(Row0({{3, RED}, {4, RED}, {6, GREEN}})), Cannon(YELLOW, RED));
  ASSERT_TRUE(choice);
  EXPECT_TRUE(choice->isSwap);
  EXPECT_EQ(choice->outcome.popped, 3);
}

TEST(ShotPlannerTest, ABallThatPopsNothingJoinsItsColourRatherThanCoverOthers) {
  std::vector<GridCell> cells;
  for (int c = 0; c < 8; ++c) cells.push_back({c, 0, BLUE});
  cells.push_back({8, 0, RED});
  const std::optional<ShotChoice> choice = ChooseShot(Field(cells), Cannon(RED));
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->outcome.group, 2);
  EXPECT_EQ(choice->landing.cell, (GridSpot{.row = 1, .col = 7}));
}

TEST(ShotPlannerTest, ItBanksOffTheWallIntoAPocketNoStraightLineReaches) {
  // Green fills columns 3 to 8 of rows 0 to 10, and column 2 of row 0; the reds hang in the top-left corner of
  // the channel beside it, too narrow for a straight line to climb.
  std::vector<GridCell> cells = Row0({{0, RED}, {1, RED}, {2, GREEN}});
  for (int r = 0; r <= 10; ++r) {
    const int columns = r % 2 != 0 ? 8 : 9;
    for (int c = 3; c < columns; ++c) cells.push_back({c, r, GREEN});
  }
  const GridSnapshot grid = Field(cells, 21);
  const std::optional<ShotChoice> choice = ChooseShot(grid, Cannon(RED));
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->outcome.popped, 3);
  EXPECT_GE(TraceAim(grid, kBarrel, choice->angle).reflections, 1);
  // No angle that meets no wall pops them.
  for (float angle = -60; angle <= 60; angle += 0.05F) {
    const AimPath path = TraceAim(grid, kBarrel, angle);
    if (path.reflections > 0) continue;
    const Landing landing = PredictLanding(grid, path);
    ASSERT_TRUE(landing.isPlaced);
    EXPECT_EQ(ResolveShot(grid, landing.cell, RED).popped, 0) << angle;
  }
}

TEST(ShotPlannerTest, NoShotWhenEveryAngleLosesTheBall) {
  // A full grid of one row over the last: every landing is below it.
  std::vector<GridCell> cells;
  for (int c = 0; c < 9; ++c) cells.push_back({c, 0, BLUE});
  EXPECT_FALSE(ChooseShot(Field(cells, 1), Cannon(RED)));
}

}  // namespace
}  // namespace popcomb::bot

namespace popcomb::bot {
namespace {

// Two pops: three reds on the left, four on the right. The level's goal decides which is worth more.
TEST(ShotPlannerTest, ABirdOnASmallerGroupIsWorthFreeing) {
  using enum BubbleType;
  auto cells = [](bool hasBird) {
    std::vector<GridCell> row = Row0({{1, RED}, {2, BLUE}, {3, BLUE}, {4, BLUE}, {5, RED}, {6, RED}, {7, RED}});
    row.insert(row.begin(), GridCell{.c = 0, .r = 0, .kind = RED, .hasBird = hasBird});
    return row;
  };
  const std::optional<ShotChoice> plain = ChooseShot(Field(cells(false)), Cannon(RED));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->outcome.popped, 4);
  const std::optional<ShotChoice> bird = ChooseShot(Field(cells(true)), Cannon(RED));
  ASSERT_TRUE(bird);
  EXPECT_EQ(bird->outcome.popped, 3);
  EXPECT_EQ(bird->outcome.birdsFreed, 1);
}

// Two full rows of blue with a red way up the left column and four reds under the right: the smaller pop opens the
// ghost's way out through row 0, the larger one only lets it climb a row.
TEST(ShotPlannerTest, TheGhostsWayOutBeatsABiggerPop) {
  using enum BubbleType;
  std::vector<GridCell> cells;
  for (int c = 0; c < 9; ++c) cells.push_back({c, 0, c == 0 ? RED : BLUE});
  for (int c = 0; c < 8; ++c) cells.push_back({c, 1, c == 0 || c >= 4 ? RED : BLUE});
  GridSnapshot grid = Field(cells);
  const std::optional<ShotChoice> plain = ChooseShot(grid, Cannon(RED));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->outcome.popped, 5);
  EXPECT_EQ(plain->outcome.ghostRowAfter, -1);

  grid.ghost = GridSpot{.row = 4, .col = 5};
  const std::optional<ShotChoice> ghost = ChooseShot(grid, Cannon(RED));
  ASSERT_TRUE(ghost);
  EXPECT_EQ(ghost->outcome.ghostRowBefore, 2);
  EXPECT_EQ(ghost->outcome.ghostRowAfter, 0);
  EXPECT_EQ(ghost->outcome.popped, 3);
}

}  // namespace
}  // namespace popcomb::bot
