/*
 * Checks the plan for the world leaderboard: which rows are built around the player, with what
 * ranks and points, and how far and how long the list climbs. PlanWorld draws from a seeded
 * RandomStream, so a seed repeats its plan, and drawn values are checked by bounds, not exact
 * numbers. Ranks and points must agree with the league tables. After a climb, CleanExcess cuts the
 * longer list back to its resting size.
 */
#include "events/leagues/world_leaderboard_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "events/leagues/leagues_rules.h"

namespace popcomb {
namespace {

using namespace WorldLeaderboard;

// The reference points into the plan, which must outlive it. A plan without a player row throws,
// so the test fails there.
const WorldRow& PlayerRow(const WorldPlan& plan) {
  for (const WorldRow& row : plan.rows) {
    if (row.isPlayer) return row;
  }
  throw std::runtime_error("no player row");
}

// A stored rank of 0 puts the player at rank 1000: the rows start at 994 and the player is at
// index 6. Without leagues the rows carry scores and their experience points stay 0.
TEST(WorldLeaderboardRules, WithoutLeaguesTheRowsStandAroundTheStoredRank) {
  RandomStream random(3);
  const WorldPlan plan = PlanWorld({.isLeagueSystemOn = false, .pastRank = 0, .leaderboardScore = 40}, random);
  ASSERT_EQ(plan.rows.size(), 10U);
  EXPECT_FALSE(plan.AnimateLeaderboard);
  EXPECT_TRUE(plan.rows[6].isPlayer);
  for (size_t i = 0; i < plan.rows.size(); ++i) {
    EXPECT_EQ(plan.rows[i].rank, 994 + static_cast<int>(i));
    EXPECT_EQ(plan.rows[i].xpPoints, 0);
  }
  EXPECT_EQ(plan.rows[0].score, 55);
  EXPECT_EQ(plan.rows[7].score, 32);
}

TEST(WorldLeaderboardRules, ARankUpToSilverClimbsSevenRowsInTwoSeconds) {
  // The rank is drawn at random, so many seeds are tried and the bounds must hold for each one.
  for (uint64_t seed = 1; seed < 40; ++seed) {
    RandomStream random(seed);
    const WorldPlan plan = PlanWorld({.animationThreshold = 30, .experienceLevel = 10, .experiencePoints = 20}, random);
    EXPECT_TRUE(plan.AnimateLeaderboard);
    EXPECT_EQ(plan.AnimationScope, 16);
    EXPECT_FLOAT_EQ(plan.AnimationDuration, 2);
    EXPECT_EQ(plan.AnimationPadding, 7);
    EXPECT_FLOAT_EQ(plan.contentY, 796 + 169 * 7);
    // The range comes from the league table: 766610 players are left at level 10 and 400000 of
    // them stand on that level, so ranks run from 366610 to 766609.
    EXPECT_GE(plan.playerRank, 366610);
    EXPECT_LE(plan.playerRank, 766609);
    // A larger number is a worse rank, so the climb starts seven places below the final one.
    EXPECT_EQ(plan.AnimatedRank, plan.playerRank + 7);
    // The rows stay until the climb has played.
    ASSERT_EQ(plan.rows.size(), 16U);
    EXPECT_TRUE(plan.rows[4].isPlayer);
    // The 900 points of levels 1 to 9 plus the 20 gained on level 10.
    EXPECT_EQ(plan.rows[4].xpPoints, 920);
    for (size_t i = 0; i < plan.rows.size(); ++i) {
      EXPECT_EQ(plan.rows[i].rank, plan.playerRank - 4 + static_cast<int>(i));
      if (plan.rows[i].isPlayer) continue;
      // Bots above the player have at least the player's points; none passes the end of the league.
      if (i < 4) {
        EXPECT_GE(plan.rows[i].xpPoints, 920);
      }
      if (i > 4) {
        EXPECT_LE(plan.rows[i].xpPoints, 920);
      }
      EXPECT_LE(plan.rows[i].xpPoints, Leagues::GetTotalExperienceByLevel(20));
      EXPECT_EQ(plan.rows[i].xpLevel, Leagues::GetLevelByTotalExperience(plan.rows[i].xpPoints));
    }
    std::vector<WorldRow> rows = plan.rows;
    // Works on a copy. The player stays at index 4 while 16 rows become 10, so the six surplus
    // rows go from below the player.
    CleanExcess(rows);
    EXPECT_EQ(rows.size(), 10U);
    EXPECT_TRUE(rows[4].isPlayer);
  }
}

TEST(WorldLeaderboardRules, ClimbLengthFollowsThePointsAndThePlayersLeft) {
  struct Case {
    int threshold;
    int level;
    bool animate;
    int padding;
    float seconds;
  };
  const Case cases[] = {
      {0, 3, false, 0, 2},
      {40, 3, true, 7, 2},
      {60, 3, true, 39, 4},
      // Only ten players are left at the league's last level: the climb stays short.
      {60, 9, true, 7, 2},
  };
  for (const Case& c : cases) {
    RandomStream random(7);
    const WorldPlan plan = PlanWorld({.animationThreshold = c.threshold, .experienceLevel = c.level}, random);
    EXPECT_EQ(plan.AnimateLeaderboard, c.animate) << c.threshold << " " << c.level;
    EXPECT_EQ(plan.AnimationPadding, c.padding) << c.threshold << " " << c.level;
    EXPECT_FLOAT_EQ(plan.AnimationDuration, c.seconds) << c.threshold << " " << c.level;
    // Near the top of the world the rows above rank 1 are left out.
    const int built = c.animate ? plan.AnimationScope : 10;
    // Four rows normally stand above the player, but rank 3 has only two ranks above it, so two
    // rows are left out. From rank 5 on none are.
    const int leftOut = std::max(0, 4 - (plan.playerRank - 1));
    // A climbing list loses the missing rows: a scope of 16 at rank 3 gives 14. A still list is
    // picked from 20, so it keeps 10 even with four left out.
    EXPECT_EQ(static_cast<int>(plan.rows.size()), std::min(built, (c.animate ? plan.AnimationScope : 20) - leftOut));
  }
}

// No players are left above at level 50, so the rank is 1 and the player opens the list. No row
// may carry a rank of 0 or less.
TEST(WorldLeaderboardRules, AtTheLastLevelThePlayerIsFirst) {
  RandomStream random(5);
  const WorldPlan plan = PlanWorld({.experienceLevel = 50, .experiencePoints = 300}, random);
  EXPECT_EQ(plan.playerRank, 1);
  ASSERT_FALSE(plan.rows.empty());
  EXPECT_TRUE(plan.rows.front().isPlayer);
  EXPECT_EQ(PlayerRow(plan).rank, 1);
  for (const WorldRow& row : plan.rows) EXPECT_GT(row.rank, 0);
}

}  // namespace
}  // namespace popcomb
