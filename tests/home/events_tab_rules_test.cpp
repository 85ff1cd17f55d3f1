#include "home/events_tab_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

const DateTime kStart(2030, 1, 7, 12, 0, 0);

TEST(EventsTabRules, QuestFieldsTakeALeadingZeroBelowTen) {
  EXPECT_EQ(AdjustQuestsTimerField(0), "00");
  EXPECT_EQ(AdjustQuestsTimerField(9), "09");
  EXPECT_EQ(AdjustQuestsTimerField(10), "10");
  EXPECT_EQ(AdjustQuestsTimerField(23), "23");
}

TEST(EventsTabRules, TheQuestsCountdownShowsTheTwoLargestPartsOfWhatIsLeftOfTheWeek) {
  struct Case {
    DateTime now;
    const char* text;
  };
  const Case cases[] = {
      // The first week ends seven days after the start.
      {kStart, "7d 00h"},
      {kStart.AddDays(7) - TimeSpan(2, 5, 0, 0), "2d 05h"},
      {kStart.AddDays(7) - TimeSpan(0, 3, 4, 30), "03h 04m"},
      {kStart.AddDays(7) - TimeSpan(0, 0, 5, 7), "05m 07s"},
      {kStart.AddDays(7) - TimeSpan(0, 0, 0, 1), "00m 01s"},
      // At the week's end the next week begins, and so on for every later week.
      {kStart.AddDays(7), "7d 00h"},
      {kStart.AddDays(20) + TimeSpan(0, 1, 0, 0), "23h 00m"},
  };
  for (const Case& c : cases) EXPECT_EQ(QuestsCountdownText(kStart, c.now), c.text) << c.now.ToIso();
  // Set back into the first week while the quests already stand in the second: the second week's end.
  EXPECT_EQ(QuestsCountdownText(kStart, kStart.AddDays(6), 1), "8d 00h");
  EXPECT_EQ(QuestsCountdownText(kStart, kStart.AddDays(6), 0), "1d 00h");
  EXPECT_EQ(QuestsWeekEnd(kStart, kStart.AddDays(6), 1'000'000'000), DateTime::Max()) << "a week beyond the calendar";
}

TEST(EventsTabRules, TheCalendarCountdownCountsWholeDaysIntoItsHours) {
  EXPECT_EQ(CalendarCountdownText(TimeSpan(1, 3, 4, 5)), "27:04:05");
  EXPECT_EQ(CalendarCountdownText(TimeSpan(0, 23, 59, 59)), "23:59:59");
  EXPECT_EQ(CalendarCountdownText(TimeSpan(0, 0, 0, 9)), "00:00:09");
}

TEST(EventsTabRules, TheNextFreeSpinIsTheMidnightAfterTheLastSpin) {
  EXPECT_EQ(NextFreeSpin(DateTime(2030, 1, 7, 15, 30, 0)), DateTime(2030, 1, 8, 0, 0, 0));
  EXPECT_EQ(NextFreeSpin(DateTime(2030, 1, 7, 0, 0, 0)), DateTime(2030, 1, 8, 0, 0, 0));
}

TEST(EventsTabRules, ReadyTilesRiseAboveTheQuestsAndTheRestKeepTheirOrder) {
  using enum EventTile;
  constexpr std::array<EventTile, kEventTileCount> kAuthored = {Quests, DailyChallenge, SpecialLevels, PvPMeta,
                                                                SpinningWheel};
  // Nothing ready: the quests lead.
  EXPECT_EQ(ReorderEventTiles({SpinningWheel, PvPMeta, Quests, SpecialLevels, DailyChallenge}, {}),
            (std::array{Quests, SpinningWheel, PvPMeta, SpecialLevels, DailyChallenge}));
  // The wheel and the daily challenge ready: the challenge first, whatever the order before.
  std::array<bool, kEventTileCount> ready{};
  ready[static_cast<size_t>(SpinningWheel)] = true;
  ready[static_cast<size_t>(DailyChallenge)] = true;
  EXPECT_EQ(ReorderEventTiles(kAuthored, ready),
            (std::array{DailyChallenge, SpinningWheel, Quests, SpecialLevels, PvPMeta}));
  // A quests tile with its mark on has no place among the ready ones: it stays just under them.
  ready[static_cast<size_t>(Quests)] = true;
  EXPECT_EQ(ReorderEventTiles(kAuthored, ready),
            (std::array{DailyChallenge, SpinningWheel, Quests, SpecialLevels, PvPMeta}));
  // All ready.
  ready.fill(true);
  EXPECT_EQ(ReorderEventTiles({PvPMeta, Quests, SpinningWheel, DailyChallenge, SpecialLevels}, ready),
            (std::array{DailyChallenge, SpecialLevels, PvPMeta, SpinningWheel, Quests}));
}

}  // namespace
}  // namespace popcomb
