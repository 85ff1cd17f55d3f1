#include "economy/lives_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

constexpr int kMax = 5;
constexpr int kPeriod = 30;
const DateTime kDue(2030, 1, 7, 10, 25, 0);

struct CatchUpCase {
  const char* name;
  int lives;
  DateTime now;
  int expectedLives;
  DateTime expectedDue;
};

TEST(LivesRules, TheClockGrantsEveryRefillItOwesAndKeepsTheOldRhythm) {
  const CatchUpCase cases[] = {
      // 95 minutes past the due date: floor((95 + 30) / 30) = 4 refills, the next one 4 x 30 - 95 minutes away.
      {"empty", 0, DateTime(2030, 1, 7, 12, 0, 0), 4, DateTime(2030, 1, 7, 12, 25, 0)},
      // The cap is reached: the date stays as it was, since it means nothing at full lives.
      {"two left", 2, DateTime(2030, 1, 7, 12, 0, 0), kMax, kDue},
      // Exactly on the due date: one life, and a whole period to the next.
      {"on time", 1, kDue, 2, DateTime(2030, 1, 7, 10, 55, 0)},
      // Three hours away from the game, as after a suspension: six refills' worth, capped.
      {"long away", 0, DateTime(2030, 1, 7, 13, 25, 0), kMax, kDue},
      {"not yet due", 3, DateTime(2030, 1, 7, 10, 24, 59), 3, kDue},
      {"full", kMax, DateTime(2030, 1, 7, 12, 0, 0), kMax, kDue},
  };
  for (const CatchUpCase& c : cases) {
    const LivesRules::CatchUp result = LivesRules::CatchUpLives(c.lives, kMax, kDue, c.now, kPeriod);
    EXPECT_EQ(result.lives, c.expectedLives) << c.name;
    EXPECT_EQ(result.due, c.expectedDue) << c.name;
  }
}

TEST(LivesRules, CountdownsShowWhatThePlayerReads) {
  // The lives countdown drops the hours of a long period.
  EXPECT_EQ(LivesRules::CountdownText(TimeSpan(0, 0, 25, 0)), "25:00");
  EXPECT_EQ(LivesRules::CountdownText(TimeSpan(0, 1, 15, 7)), "15:07");
  EXPECT_EQ(LivesRules::CountdownText(TimeSpan(0, 0, 0, -3)), "00:00");
  EXPECT_EQ(LivesRules::InfiniteCountdownText(TimeSpan(2, 5, 0, 0)), "3 Days");
  EXPECT_EQ(LivesRules::InfiniteCountdownText(TimeSpan(1, 4, 30, 0)), "29H");
  EXPECT_EQ(LivesRules::InfiniteCountdownText(TimeSpan(0, 1, 0, 0)), "1H");
  EXPECT_EQ(LivesRules::InfiniteCountdownText(TimeSpan(0, 0, 40, 0)), "40:00");
}

TEST(LivesRules, ARefillCostsItsShareOfTheFullPriceRoundedUp) {
  EXPECT_EQ(LivesRules::RefillCost(50, 5, 3), 30);
  EXPECT_EQ(LivesRules::RefillCost(50, 5, 5), 50);
  EXPECT_EQ(LivesRules::RefillCost(50, 3, 1), 17);
  EXPECT_EQ(LivesRules::RefillCost(50, 5, 0), 0);
}

}  // namespace
}  // namespace popcomb
