// Shots played from the home screen through the real game: a stack that overflows the grid's rows, and the last
// move, which either clears the grid and wins or runs out and offers more moves.
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "levels/level_file.h"
#include "play/game_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/projectile_reflection_emitter.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

using enum BubbleType;

constexpr int kStartFrames = 240;

// One level, played from the home screen's play button, with the clock and the frames in the test's hands.
struct ShotGame {
  explicit ShotGame(std::string_view record)
      : game({.game = {.engine = {.dataFolder = data.Path()}, .lv5Levels = LevelList{ReadLevel(record).record}},
              .canDraw = false}) {
    game.Step(kStartFrames);
    const Vec2 play = CentreOf(game.Ui().Node("PlayLevel"));
    game.Touch(TouchPhase::Down, play);
    game.Step(2);
    game.Touch(TouchPhase::Up, play);
    game.Step(5 * 60);
  }

  PlaytestLevel Level() const { return game.Level().value(); }

  // Held on the point for two frames, then lifted there.
  void Fire(Vec2 at) {
    game.Touch(TouchPhase::Down, at);
    game.Step();
    game.Touch(TouchPhase::Move, at + Vec2(0, 1));
    game.Step(2);
    game.Touch(TouchPhase::Up, at + Vec2(0, 1));
    game.Step();
  }
  void FireUp() { Fire(Level().barrel - Vec2(0, 300)); }

  std::vector<std::string> CustomEvents() {
    std::vector<std::string> names;
    for (const Json::Value& event : game.TakeEvents()) {
      if (event.value("type", "") == "custom" || event.value("type", "") == "design") {
        names.push_back(event.value("name", ""));
      }
    }
    return names;
  }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
};

int CountStartingWith(const std::vector<std::string>& names, std::string_view prefix) {
  int count = 0;
  for (const std::string& name : names) count += name.starts_with(prefix) ? 1 : 0;
  return count;
}

TEST(ShootingJourney, AStackPastTheLastRowVanishesAndTheNextBallLoads) {
  ShotGame shots(R"({ "shotsCount": 50, "avgMovesUsed": 45, "Grid_Width": 9, "Grid_Height": 1,
      "startingBubbles": [1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2], "Tiles": [1, 3, 3, 3, 3, 3, 3, 3, 2] })");
  ASSERT_EQ(shots.Level().state, GameState::InGame);
  for (int shot = 0; shot < 11; ++shot) {
    // Aim at the lowest ball of the stack (the red corner at first): the shot lands one row below it.
    const std::vector<PlaytestCell> cells = shots.Level().cells;
    PlaytestCell lowest = cells.front();
    for (const PlaytestCell& cell : cells) {
      if (cell.r > lowest.r) lowest = cell;
    }
    shots.Fire(lowest.pixel);
    shots.game.Step(150);
  }
  const PlaytestLevel level = shots.Level();
  EXPECT_EQ(level.cells.size(), 19U);
  int lowestRow = 0;
  for (const PlaytestCell& cell : level.cells) lowestRow = std::max(lowestRow, cell.r);
  EXPECT_EQ(lowestRow, 10);
  EXPECT_EQ(level.moves, 39);
  EXPECT_NE(level.loaded, EMPTY);
  EXPECT_TRUE(level.ready);
}

TEST(ShootingJourney, AFingerSlidBelowTheLimiterHidesTheLineWithOneBuzzAndFiresNothing) {
  ShotGame shots(R"({ "shotsCount": 20, "avgMovesUsed": 15, "Grid_Width": 9, "Grid_Height": 1,
      "startingBubbles": [1, 2], "Tiles": [1, 1, 2, 2, 3, 3, 4, 4, 1] })");
  const Vec2 barrel = shots.Level().barrel;
  const Ref<ProjectileReflectionEmitter> aim = ProjectileReflectionEmitter::Instance;
  shots.game.Touch(TouchPhase::Down, barrel - Vec2(60, 300));
  shots.game.Step(3);
  EXPECT_TRUE(aim->GetIsProjectileVisible());
  shots.game.TakeEvents();

  shots.game.Touch(TouchPhase::Move, barrel + Vec2(-60, 80));
  shots.game.Step(3);
  EXPECT_FALSE(aim->GetIsProjectileVisible());
  int buzzes = 0;
  for (const Json::Value& event : shots.game.TakeEvents()) buzzes += event.value("type", "") == "haptic" ? 1 : 0;
  EXPECT_EQ(buzzes, 1);

  shots.game.Touch(TouchPhase::Move, barrel - Vec2(60, 300));
  shots.game.Step(2);
  EXPECT_TRUE(aim->GetIsProjectileVisible());
  shots.game.Touch(TouchPhase::Move, barrel + Vec2(-60, 80));
  shots.game.Step(2);
  shots.game.Touch(TouchPhase::Up, barrel + Vec2(-60, 80));
  shots.game.Step(30);
  EXPECT_EQ(shots.Level().moves, 20);
  EXPECT_TRUE(shots.Level().ready);
}

constexpr std::string_view kGridT = R"({ "shotsCount": 1, "avgMovesUsed": 0, "Grid_Width": 9, "Grid_Height": 2,
    "startingBubbles": [%KIND%], "Tiles": [0, 0, 0, 1, 1, 1, 0, 0, 0,  0, 0, 0, 1, 1, 0, 0, 0, 7] })";

std::string GridT(BubbleType firstBall) {
  std::string record(kGridT);
  record.replace(record.find("%KIND%"), 6, std::to_string(static_cast<int>(firstBall)));
  return record;
}

TEST(ShootingJourney, ALastMoveThatClearsTheGridWinsWithoutAnOffer) {
  ShotGame shots(GridT(RED));
  shots.CustomEvents();
  shots.FireUp();
  shots.game.Step(6 * 60);
  const std::vector<std::string> events = shots.CustomEvents();
  EXPECT_EQ(CountStartingWith(events, "Revive Open"), 0);
  EXPECT_THAT(shots.game.Ui().screens, testing::Not(testing::Contains("MoreMovesPopup")));
  EXPECT_NE(shots.Level().state, GameState::InGame);
}

TEST(ShootingJourney, ALastBankShotThatClearsTheGridWinsWithoutAnOffer) {
  ShotGame shots(GridT(RED));
  shots.CustomEvents();
  const Vec2 barrel = shots.Level().barrel;
  const Ref<ProjectileReflectionEmitter> aim = ProjectileReflectionEmitter::Instance;
  // The finger slides out to the left, low over the field, until the line banks off a wall onto a red.
  Vec2 finger = barrel - Vec2(40, 120);
  shots.game.Touch(TouchPhase::Down, finger);
  shots.game.Step();
  bool isBanked = false;
  for (int step = 0; step < 200 && !isBanked; ++step) {
    finger.x -= 2;
    shots.game.Touch(TouchPhase::Move, finger);
    shots.game.Step();
    const Ref<GridMember> target = aim->GetCurrentAimedAtGridMember();
    isBanked = aim->IsMakingAReflectionShot() && target && target->node->Get<BubbleManager>()->myBubbleType == RED;
  }
  ASSERT_TRUE(isBanked);
  shots.game.Step();
  shots.game.Touch(TouchPhase::Up, finger);
  shots.game.Step(6 * 60);
  EXPECT_TRUE(shots.Level().cells.empty());
  EXPECT_EQ(CountStartingWith(shots.CustomEvents(), "Revive Open"), 0);
  EXPECT_THAT(shots.game.Ui().screens, testing::Not(testing::Contains("MoreMovesPopup")));
  EXPECT_NE(shots.Level().state, GameState::InGame);
}

TEST(ShootingJourney, ALastMoveThatMissesOffersMoreOnceItLandsAndTheRevivePlaysOn) {
  ShotGame shots(GridT(BLUE));
  shots.CustomEvents();
  shots.FireUp();
  shots.game.Step(50);
  EXPECT_EQ(CountStartingWith(shots.CustomEvents(), "Revive Open"), 0);  // The ball is still on its way.
  shots.game.Step(3 * 60);
  const std::vector<std::string> events = shots.CustomEvents();
  EXPECT_EQ(CountStartingWith(events, "Revive Open:Level 1:index:0"), 1);
  EXPECT_THAT(shots.game.Ui().screens, testing::Contains("MoreMovesPopup"));

  const Vec2 playOn = CentreOf(shots.game.Ui().Node("Play On"));
  shots.game.Touch(TouchPhase::Down, playOn);
  shots.game.Step(2);
  shots.game.Touch(TouchPhase::Up, playOn);
  shots.game.Step(2 * 60);
  EXPECT_EQ(shots.Level().moves, 5);
  ASSERT_TRUE(shots.Level().ready);
  shots.FireUp();
  EXPECT_EQ(shots.Level().moves, 4);
}

// A turning grid keeps its limit line just below its lowest row: the whole grid starts, and an idle bubble that
// swings down across the line pops at once.
TEST(ShootingJourney, OnATurningGridABubbleThatSwingsDownToTheLimitLinePops) {
  ShotGame shots(R"({ "shotsCount": 20, "avgMovesUsed": 15, "Grid_Width": 9, "Grid_Height": 9,
      "isLevelPhysicsBased": true, "gridStartY": 1.8, "startingBubbles": [1, 2],
      "Tiles": [ 3, 2, 2, 1, 1, 1, 2, 2, 3,
                 0, 0, 0, 2, 2, 0, 0, 0, 7,
                 0, 0, 0, 3, 3, 3, 0, 0, 0,
                 3, 1, 5, {"BubbleType": 4, "isAirCeil": true}, {"BubbleType": 4, "isAirCeil": true}, 5, 1, 3, 7,
                 2, 1, 5, {"BubbleType": 3, "isAirCeil": true}, 38, {"BubbleType": 3, "isAirCeil": true}, 5, 1, 2,
                 3, 2, 5, {"BubbleType": 1, "isAirCeil": true}, {"BubbleType": 1, "isAirCeil": true}, 5, 2, 3, 7,
                 0, 0, 0, 4, 2, 4, 0, 0, 0,
                 0, 0, 0, 3, 3, 0, 0, 0, 7,
                 0, 0, 0, 4, 4, 4, 0, 0, 0 ] })");
  ASSERT_EQ(shots.Level().state, GameState::InGame);
  const size_t laidOut = shots.Level().cells.size();
  const Ref<GridManager> grid = GridManager::Instance;
  for (const int c : {3, 4, 5}) EXPECT_TRUE(grid->GetBubbleAtSpot(c, 8)) << c;
  const Ref<Node> line = CannonManager::Instance->node->Find("Limit Line");
  ASSERT_TRUE(line);
  // The top corner, as if the grid had turned it down onto the line.
  const Ref<Node> corner = grid->GetBubbleAtSpot(0, 0);
  ASSERT_TRUE(corner);
  corner->SetPosition(line->Position());
  shots.game.Step(3);
  const Ref<GridMember> member = corner ? corner->Get<GridMember>() : Ref<GridMember>();
  EXPECT_TRUE(!member || member->state != GridBubbleState::IDLE);
  EXPECT_FALSE(grid->GetBubbleAtSpot(0, 0));
  EXPECT_LT(shots.Level().cells.size(), laidOut);
}

// A tap on a button above the field is the button's alone, also when the level only plays on as it is let go
// (a lock opened, a revive taken), so the touch began in another state.
TEST(ShootingJourney, ATapOnAButtonOverTheFieldFiresNothing) {
  for (const bool beganBetweenPlays : {false, true}) {
    SCOPED_TRACE(beganBetweenPlays ? "began between plays" : "began in play");
    std::string record = GridT(BLUE);
    record.replace(record.find("\"shotsCount\": 1"), 15, "\"shotsCount\": 20");
    ShotGame shots(record);
    ASSERT_TRUE(shots.Level().ready);
    const int moves = shots.Level().moves;
    const Vec2 settings = CentreOf(shots.game.Ui().Node("Settings"));
    const Ref<GameManager> flow = GameManager::Instance;
    ASSERT_TRUE(flow);
    if (beganBetweenPlays) flow->gameState = GameState::Transition;
    shots.game.Touch(TouchPhase::Down, settings);
    shots.game.Step(2);
    flow->gameState = GameState::InGame;
    shots.game.Touch(TouchPhase::Up, settings);
    shots.game.Step(60);
    EXPECT_EQ(shots.Level().moves, moves);
    EXPECT_THAT(shots.game.Ui().screens, testing::Contains("SettingsNavBarScreenInGame"));
  }
}

}  // namespace
}  // namespace popcomb
