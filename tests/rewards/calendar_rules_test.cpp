// The shared calendar: the day index through the cycle, the block of cells that holds a day, what is available
// across midnight, the skipped day, the countdown when the clock is set back, and the day's reward.
#include "rewards/calendar_rules.h"

#include <gtest/gtest.h>

namespace popcomb::Calendar {
namespace {

TEST(CalendarRules, TheDayWalksTheCycleAndItsBlockOfCells) {
  struct Case {
    int day, assets, index, blockStart;
  };
  for (const Case& c : {Case{1, 14, 0, 0}, Case{14, 14, 13, 0}, Case{15, 14, 0, 14}, Case{29, 14, 0, 28},
                        Case{8, 7, 0, 7}, Case{0, 14, 0, 0}, Case{5, 0, 0, 0}}) {
    EXPECT_EQ(DayIndex(c.day, c.assets), c.index) << "day " << c.day << " of " << c.assets;
    EXPECT_EQ(BlockStart(c.day, c.assets), c.blockStart) << "day " << c.day << " of " << c.assets;
  }
}

TEST(CalendarRules, AWinBeforeMidnightOpensTheNextDayAtMidnightAndAMissedDayIsSkipped) {
  const DateTime monday(2025, 3, 3, 23, 59, 0);
  const DateTime next = monday.Date().AddDays(1);  // what a win on Monday sets
  EXPECT_FALSE(IsAvailable(monday, next));
  EXPECT_TRUE(IsAvailable(DateTime(2025, 3, 4), next));
  EXPECT_FALSE(IsSkippedDay(DateTime(2025, 3, 4, 23, 59, 59), next, 2));
  // Tuesday went by unplayed.
  EXPECT_TRUE(IsSkippedDay(DateTime(2025, 3, 5, 0, 0, 1), next, 2));
  // Day 1 has nothing to lose, however long the pause; a new save's minimum date is never skipped either.
  EXPECT_FALSE(IsSkippedDay(DateTime(2026, 1, 1), next, 1));
  EXPECT_TRUE(IsAvailable(monday, DateTime::Min()));
  EXPECT_FALSE(IsSkippedDay(monday, DateTime::Min(), 1));
}

TEST(CalendarRules, TheCountdownReadsHoursMinutesSecondsAndStopsAtZero) {
  const DateTime next(2025, 3, 4);
  EXPECT_EQ(Countdown(DateTime(2025, 3, 3, 21, 58, 30), next), "02:01:30");
  EXPECT_EQ(Countdown(DateTime(2025, 3, 4, 0, 0, 5), next), "00:00:00");
  // The clock set back a day and an hour: every hour left shows, never a negative field.
  EXPECT_EQ(Countdown(DateTime(2025, 3, 2, 23, 0, 0), next), "25:00:00");
  EXPECT_EQ(Countdown(DateTime(2025, 3, 2, 1, 0, 0), next), "47:00:00");
}

TEST(CalendarRules, ARewardReadsItsDayAndGivesNothingForALockedBoosterOrPastTheArrays) {
  const std::vector<int> coins = {50, 75};
  const std::vector<int> b1 = {2, 3};
  const std::vector<int> b2 = {0, 1};
  const std::vector<int> b3 = {4, 1};
  const RewardArrays arrays{coins, b1, b2, b3};
  const std::vector<int> unlocks = {5, 10, 15};
  EXPECT_EQ(RewardOfDay(arrays, 1, 16, unlocks), (DayReward{75, 3, 1, 1}));
  EXPECT_EQ(RewardOfDay(arrays, 0, 12, unlocks), (DayReward{50, 2, 0, 0}));
  EXPECT_EQ(RewardOfDay(arrays, 2, 16, unlocks), DayReward{});
  EXPECT_EQ(RewardOfDay(arrays, 1, 16, unlocks).Times(2), (DayReward{150, 6, 2, 2}));
}

TEST(CalendarRules, CellsBeforeTheDayAreDoneAndLaterOnesToCome) {
  EXPECT_EQ(MarkOfCell(29, 28), CellMark::Completed);
  EXPECT_EQ(MarkOfCell(29, 29), CellMark::Current);
  EXPECT_EQ(MarkOfCell(29, 42), CellMark::ToCome);
}

}  // namespace
}  // namespace popcomb::Calendar
