/*
 * Checks how a win streak becomes a skill level, and how that level and the boosters owned shorten
 * a level, with the cut given as a negative number of moves.
 */
#include "play/difficulty.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

TEST(SkillLevel, IsTheStreakPerWinsRoundedDownAndCapped) {
  DynamicDifficultyConfig config;
  config.winStreakToIncrementSkillLevel = 2;
  EXPECT_EQ(SkillLevel(0, config), 0);
  // 7 / 2 is 3.5, rounded down.
  EXPECT_EQ(SkillLevel(7, config), 3);
  EXPECT_EQ(SkillLevel(40, config), config.maxSkillLevel);
}

TEST(SkillLevel, TakesFewerThanOneWinPerLevelAsOne) {
  // Taken as 1, so 4 wins give level 4; a 0 used as it stands would divide by zero.
  for (const int wins : {0, -3}) {
    DynamicDifficultyConfig config;
    config.winStreakToIncrementSkillLevel = wins;
    EXPECT_EQ(SkillLevel(4, config), 4) << wins;
  }
}

TEST(MovesToDeduct, CutsBySkillAndBoostersWithinTheirBounds) {
  struct Case {
    const char* what;
    MoveCutInput input;
    int expected;
  };
  // With an average of 25 the default delta keeps 24 of 30 moves, so the cut is 6 and not 10 * 3;
  // a delta of 3 keeps 22 and cuts 8. Four boosters off 12 moves would leave 8, under the 10
  // required, so nothing is cut, not even 2.
  const Case cases[] = {
      {"no streak, no boosters", {.shotsCount = 20, .avgMovesUsed = 15, .skillLevel = 0}, 0},
      {"three moves a skill level", {.shotsCount = 30, .avgMovesUsed = 10, .skillLevel = 3}, -9},
      {"never below the average less the delta", {.shotsCount = 30, .avgMovesUsed = 25, .skillLevel = 10}, -6},
      {"an average of 0 leaves a 20-move level with 2", {.shotsCount = 20, .avgMovesUsed = 0, .skillLevel = 6}, -18},
      {"boosters, capped at 4", {.shotsCount = 30, .avgMovesUsed = 10, .ownedBoosters = 9}, -4},
      {"boosters leave at least 10 moves", {.shotsCount = 12, .avgMovesUsed = 5, .ownedBoosters = 5}, 0},
      {"no booster cut in the booster tutorial",
       {.shotsCount = 30, .avgMovesUsed = 10, .ownedBoosters = 3, .isBoosterTutorial = true},
       0},
      {"a cut of every move is none", {.shotsCount = 5, .avgMovesUsed = 0, .skillLevel = 10}, 0},
      {"the race's own delta", {.shotsCount = 30, .avgMovesUsed = 25, .skillLevel = 10, .maxDeltaUnderAvg = 3}, -8},
  };
  const DynamicDifficultyConfig config;
  for (const Case& c : cases) EXPECT_EQ(MovesToDeduct(c.input, config), c.expected) << c.what;
}

}  // namespace
}  // namespace popcomb
