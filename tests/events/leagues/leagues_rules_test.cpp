/*
 * Checks the league tables and the arithmetic built on them: points needed per level, players per
 * level, and the way from total experience to a level and back. Levels run from 1 to
 * MAXIMUM_LEVEL, and points within a level start again from 0 after each level up. ApplyExperience
 * works on such points, while GetLevelByTotalExperience takes the sum over all levels.
 */
#include "events/leagues/leagues_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

using namespace Leagues;

TEST(LeaguesRules, TablesReadByLevelAndClampPastTheLastLevel) {
  struct Case {
    int level;
    int need;
    int players;
    int leftInLeague;
  };
  const Case cases[] = {
      {1, 100, 200000, 366610}, {9, 100, 10, 10},  {10, 200, 400000, 766610}, {19, 200, 10, 10},  {29, 300, 10, 10},
      {39, 500, 10, 10},        {49, 700, 10, 10}, {50, 1000, 100, 0},        {73, 1000, 100, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetExperienceByLevel(c.level), c.need) << c.level;
    EXPECT_EQ(GetPlayersPerLevel(c.level), c.players) << c.level;
    EXPECT_EQ(GetTotalPlayersPerLevel(c.level), c.leftInLeague) << c.level;
  }
  // The total includes the level itself: nine levels of 100 make 900, and level 10 adds its 200.
  EXPECT_EQ(GetTotalExperienceByLevel(9), 900);
  EXPECT_EQ(GetTotalExperienceByLevel(10), 1100);
  EXPECT_EQ(GetTotalExperienceByLevel(50), GetTotalExperienceByLevel(60));
}

TEST(LeaguesRules, TotalExperienceFindsItsLevel) {
  EXPECT_EQ(GetLevelByTotalExperience(0), 1);
  EXPECT_EQ(GetLevelByTotalExperience(99), 1);
  EXPECT_EQ(GetLevelByTotalExperience(100), 2);
  EXPECT_EQ(GetLevelByTotalExperience(920), 10);
  EXPECT_EQ(GetLevelByTotalExperience(1'000'000), MAXIMUM_LEVEL);
  for (int level = 1; level < MAXIMUM_LEVEL; ++level) {
    // The total up to the level before is the first point of this one, so an off-by-one at any
    // boundary shows here. Level 1 asks for the total of level 0, which has to stay below 100.
    EXPECT_EQ(GetLevelByTotalExperience(GetTotalExperienceByLevel(level - 1)), level);
  }
}

// A new league begins at each multiple of ten, and level 50 is a league of its own. The ceiling is
// the total through the next league's first level, or through level 50 when no league follows.
TEST(LeaguesRules, LeaguesAndTheirNames) {
  EXPECT_EQ(LeagueOfLevel(1), 0);
  EXPECT_EQ(LeagueOfLevel(9), 0);
  EXPECT_EQ(LeagueOfLevel(10), 1);
  EXPECT_EQ(LeagueOfLevel(50), 5);
  EXPECT_EQ(GetLeagueName(1, true), "Silver League");
  EXPECT_EQ(GetLeagueName(1, false), "Silver League");
  EXPECT_EQ(BareLeagueName(5), "Diamond");
  EXPECT_EQ(LeagueCeilingExperience(10), GetTotalExperienceByLevel(20));
  EXPECT_EQ(LeagueCeilingExperience(50), GetTotalExperienceByLevel(50));
}

// Points beyond the need carry over but raise no second level in the same call: 1000 points at
// level 1 leave 900 at level 2, and a later grant of 0 turns them into level 3 with 800. Reaching
// the need exactly is enough, as 690 + 10 at level 49 shows.
TEST(LeaguesRules, OneGrantRaisesOneLevelAtMost) {
  struct Case {
    int level;
    int points;
    int gain;
    ExperienceGain expected;
  };
  const Case cases[] = {
      {9, 90, 30, {10, 20, true, true}},
      {1, 0, 1000, {2, 900, true, false}},
      {2, 900, 0, {3, 800, true, false}},
      {5, 50, 49, {5, 99, false, false}},
      {49, 690, 10, {50, 0, true, true}},
      // The last level only collects.
      {50, 5000, 30, {50, 5030, false, false}},
  };
  for (const Case& c : cases) {
    const ExperienceGain gain = ApplyExperience(c.level, c.points, c.gain);
    EXPECT_EQ(gain.ExperienceLevel, c.expected.ExperienceLevel) << c.level << "+" << c.gain;
    EXPECT_EQ(gain.ExperiencePoints, c.expected.ExperiencePoints) << c.level << "+" << c.gain;
    EXPECT_EQ(gain.isLevelUp, c.expected.isLevelUp) << c.level << "+" << c.gain;
    EXPECT_EQ(gain.isRankUp, c.expected.isRankUp) << c.level << "+" << c.gain;
  }
}

}  // namespace
}  // namespace popcomb
