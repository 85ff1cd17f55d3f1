#include "rewards/away_bonus_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

using namespace AwayBonusRules;

TEST(AwayBonusRules, WholeDaysAwayAndTheMovesTheyEarn) {
  const DateTime last(2025, 3, 3, 10, 0, 0);
  struct Case {
    DateTime now;
    int days;
    bool bonus;
    int moves;
  };
  const Case cases[] = {
      {last.AddDays(2) + TimeSpan(0, 23, 0, 0), 2, false, 4},
      {last.AddDays(3), 3, true, 6},
      {last.AddDays(4), 4, true, 8},
      {last.AddDays(5), 5, true, 10},
      {last.AddDays(40), 40, true, 10},
      // The clock set back: a negative absence earns nothing and the popup's floor holds.
      {last.AddDays(-3), -3, false, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AwayDays(last, c.now), c.days) << c.now.ToIso();
    EXPECT_EQ(EarnsBonus(c.days), c.bonus) << c.now.ToIso();
    EXPECT_EQ(FreeMovesToAdd(c.days), c.moves) << c.now.ToIso();
  }
  // A restart forgets the days: the waiting bonus then pays the floor.
  EXPECT_EQ(FreeMovesToAdd(0), 2);
}

TEST(AwayBonusRules, ANewSaveRecordHasNoOpenDate) {
  EXPECT_FALSE(IsOpenDateSet(DateTime::Min()));
  EXPECT_FALSE(IsOpenDateSet(DateTime(999, 12, 31)));
  EXPECT_TRUE(IsOpenDateSet(DateTime(1000, 1, 1)));
}

}  // namespace
}  // namespace popcomb
