// The bot's look ahead in the tower: which bubble a ball fired now or a little later meets on turning rings.
#include "tools/bot/tower_planner.h"

#include <gtest/gtest.h>

namespace popcomb::bot {
namespace {

using enum BubbleType;

// Eight slots of radius 0.6 about the origin; slot 6 faces the cannon, slot 2 the far side.
TowerRingSnapshot Ring(std::vector<BubbleType> slots, float degreesPerSecond = 0) {
  return {.centre = {0, 0, 0},
          .rotation = kNoRotation,
          .degreesPerSecond = degreesPerSecond,
          .radius = 0.6F,
          .slots = std::move(slots)};
}

const TowerShotSnapshot kShot{.start = {0, 0, -5}, .speed = 5, .touchDistance = 0.46F, .longestFlight = 3};

TEST(TowerPlanner, TheBallMeetsTheFrontBubbleSquarelyOrFliesThroughAGapOrMeetsOnlyTheWall) {
  // Two neighbours either side of the line: the ball grazes the nearer one.
  const float half = 22.5F;
  const TowerRingSnapshot between{.centre = {0, 0, 0},
                                  .rotation = Euler({0, half, 0}),
                                  .degreesPerSecond = 0,
                                  .radius = 0.6F,
                                  .slots = {EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, RED, GREEN, EMPTY}};
  const TowerHit graze = PredictTowerShot({between}, kShot, 0);
  EXPECT_NE(graze.kind, EMPTY);
  EXPECT_GT(graze.offCentre, 0.15F);
  const TowerHit front = PredictTowerShot({Ring({EMPTY, EMPTY, BLUE, EMPTY, EMPTY, EMPTY, RED, EMPTY})}, kShot, 0);
  EXPECT_EQ(front.kind, RED);
  EXPECT_NEAR(front.afterSeconds, (5 - 0.6F - 0.46F) / 5, 0.01F);
  EXPECT_NEAR(front.offCentre, 0, 0.01F);
  EXPECT_EQ(PredictTowerShot({Ring({EMPTY, EMPTY, BLUE, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY})}, kShot, 0).kind, BLUE);
  EXPECT_EQ(PredictTowerShot({Ring(std::vector<BubbleType>(8, EMPTY))}, kShot, 0).kind, EMPTY);
}

}  // namespace
}  // namespace popcomb::bot
