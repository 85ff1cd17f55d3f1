/*
 * Checks dates and time spans as counts of ticks, their ISO and packed forms, and the game clock
 * that hands out the current date. A tick is a ten-millionth of a second, counted from the first
 * day of year 1. The DateTime and TimeSpan tests are pure arithmetic, while the ClockTest ones
 * need a running engine because the clock advances with its frames.
 */
#include "engine/clock/date_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/clock/clock.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

TEST(DateTime, KnownDatesHaveTheirTicksPartsAndWeekdays) {
  struct Case {
    DateTime date;
    int64_t ticks;
    DayOfWeek weekDay;
  };
  // The last entry is the start of the final second. A second holds 10,000,000 ticks, so 9,999,999
  // more lead to kMaxTicks.
  const Case cases[] = {
      {DateTime(1, 1, 1), 0, DayOfWeek::Monday},
      {DateTime(1970, 1, 1), 621355968000000000, DayOfWeek::Thursday},
      {DateTime(2000, 2, 29), 630873792000000000, DayOfWeek::Tuesday},
      {DateTime(2030, 1, 7, 12), 640296144000000000, DayOfWeek::Monday},
      {DateTime(9999, 12, 31, 23, 59, 59), DateTime::kMaxTicks - 9999999, DayOfWeek::Friday},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(test.date.Ticks(), test.ticks) << test.date.ToIso();
    EXPECT_EQ(test.date.WeekDay(), test.weekDay) << test.date.ToIso();
    EXPECT_EQ(DateTime::FromTicks(test.ticks), test.date);
  }
  const DateTime date(2024, 12, 31, 23, 58, 7);
  EXPECT_EQ(date.Year(), 2024);
  EXPECT_EQ(date.Month(), 12);
  EXPECT_EQ(date.Day(), 31);
  EXPECT_EQ(date.Hour(), 23);
  EXPECT_EQ(date.Minute(), 58);
  EXPECT_EQ(date.Second(), 7);
  EXPECT_EQ(date.Date(), DateTime(2024, 12, 31));
  EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 23, 58, 7));
}

TEST(DateTime, EveryDayOfFourCenturiesComesBackFromItsTicks) {
  // The weekday is counted separately from the dates, one further each day. This relies on
  // DayOfWeek being numbered 0 to 6 in calendar order.
  int weekDay = static_cast<int>(DateTime(1900, 1, 1).WeekDay());
  // The span takes in 1900, 2100 and 2200, which have no 29 February, and 2000, which has one.
  // ASSERT ends the test at the first wrong day instead of reporting up to 146,097 of them.
  for (DateTime day(1900, 1, 1); day < DateTime(2300, 1, 1); day = day.AddDays(1)) {
    ASSERT_EQ(DateTime(day.Year(), day.Month(), day.Day()), day) << day.ToIso();
    ASSERT_EQ(static_cast<int>(day.WeekDay()), weekDay) << day.ToIso();
    weekDay = (weekDay + 1) % 7;
  }
}

TEST(DateTime, ImpossibleDatesAreRefused) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  // A century year is a leap year only when it divides by 400, so 1900 is refused this day and
  // 2000 has it.
  EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
  EXPECT_NO_THROW(DateTime(2000, 2, 29));
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2030, 4, 31), std::out_of_range);
  EXPECT_THROW(DateTime(2030, 1, 1, 24), std::out_of_range);
}

TEST(DateTime, ArithmeticCrossesMonthsYearsAndStopsAtTheEnds) {
  EXPECT_EQ(DateTime(2029, 12, 31, 23, 0, 0).AddHours(2), DateTime(2030, 1, 1, 1, 0, 0));
  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2030, 3, 1).AddSeconds(-1), DateTime(2030, 2, 28, 23, 59, 59));
  EXPECT_EQ(DateTime(2030, 1, 8) - DateTime(2030, 1, 7, 12), TimeSpan(0, 12, 0, 0));
  EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
  EXPECT_EQ(DateTime::Max().AddDays(1), DateTime::Max());
  // 7,300,000 days are about 6.31e18 ticks, which still fit in 64 bits, but added to the ticks of
  // Max they do not. The limit has to be applied without letting the sum wrap round.
  EXPECT_EQ(DateTime::Max().AddDays(20000 * 365.0), DateTime::Max());
  // The smallest int64_t has no positive counterpart, so subtraction cannot simply negate the span
  // and add it.
  EXPECT_EQ(DateTime::Max() - TimeSpan(std::numeric_limits<int64_t>::min()), DateTime::Max());
  EXPECT_EQ(DateTime(2030, 1, 1) + TimeSpan(std::numeric_limits<int64_t>::max()), DateTime::Max());
  EXPECT_LT(DateTime::Min(), DateTime(2030, 1, 1));
}

TEST(TimeSpan, PartsAndTotals) {
  const TimeSpan span(2, 5, 17, 9);
  EXPECT_EQ(span.Days(), 2);
  EXPECT_EQ(span.Hours(), 5);
  EXPECT_EQ(span.Minutes(), 17);
  EXPECT_EQ(span.Seconds(), 9);
  // Two days and five hours give 48 + 5 = 53 hours.
  EXPECT_DOUBLE_EQ(span.TotalHours(), 53 + 17 / 60.0 + 9 / 3600.0);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
  EXPECT_EQ(TimeSpan::FromSeconds(0.5).Ticks(), 5'000'000);
  // A negative span carries its sign in each part and rounds toward zero: minus 90 minutes reads
  // as -1 hours and -30 minutes, and as 0 days rather than -1.
  const TimeSpan late = -TimeSpan(0, 1, 30, 0);
  EXPECT_EQ(late.Hours(), -1);
  EXPECT_EQ(late.Minutes(), -30);
  EXPECT_EQ(late.Days(), 0);
  EXPECT_EQ(TimeSpan(1, 0, 0, 0) - TimeSpan(0, 1, 0, 0), TimeSpan(0, 23, 0, 0));
  EXPECT_EQ(TimeSpan(0, 1, 0, 0) * 1.5, TimeSpan(0, 1, 30, 0));
}

TEST(DateTime, IsoTextBothWays) {
  EXPECT_EQ(DateTime(2030, 1, 7, 12).ToIso(), "2030-01-07T12:00:00");
  EXPECT_EQ(DateTime(5, 3, 9).ToIso(), "0005-03-09T00:00:00");
  // The fraction is written without trailing zeros and left out when it is zero. It needs at most
  // seven digits, as Max shows.
  EXPECT_EQ(DateTime(2030, 1, 7).AddSeconds(0.25).ToIso(), "2030-01-07T00:00:00.25");
  EXPECT_EQ(DateTime::Max().ToIso(), "9999-12-31T23:59:59.9999999");

  struct Case {
    const char* text;
    DateTime date;
  };
  // A date alone means midnight, a space may stand in for the T, and the seconds may be left out.
  const Case cases[] = {
      {"2030-01-07T12:00:00", DateTime(2030, 1, 7, 12)},
      {"2030-01-08", DateTime(2030, 1, 8)},
      {"2030-01-08 00:00:01", DateTime(2030, 1, 8, 0, 0, 1)},
      {"2030-01-08T07:05", DateTime(2030, 1, 8, 7, 5)},
      {"2030-01-08T07:05:00.5", DateTime(2030, 1, 8, 7, 5).AddSeconds(0.5)},
      {"9999-12-31T23:59:59.9999999", DateTime::Max()},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(DateTime::ParseIso(test.text), test.date) << test.text;
    // Writing the date and reading it again must give the same ticks, whichever shape the first
    // text had.
    EXPECT_EQ(DateTime::ParseIso(test.date.ToIso()), test.date) << test.text;
  }
}

TEST(DateTime, BadIsoTextSaysWhatIsWrong) {
  // Each text is paired with a part of the message it must cause. Eight fraction digits are
  // refused because the eighth would be finer than a tick.
  const std::pair<const char*, const char*> cases[] = {
      {"", "the year"},
      {"tomorrow", "the year"},
      {"2030/01/07", "'-' should follow the year"},
      {"2030-13-01", "no such month"},
      {"2030-02-30", "no such day"},
      {"2030-01-07T25:00:00", "no such time"},
      {"2030-01-07T12:00:00Z", "no zone"},
      {"2030-01-07T12:00:00.12345678", "at most 7 digits"},
      {"2030-1-7", "the month should be 2 digits"},
      // A sign is no digit, though the number reader would take it.
      {"-001-01-01", "the year should be 4 digits"},
      {"2030-01-07T-1:00", "the hour should be 2 digits"},
      {"2030-01-07T12:-1", "the minute should be 2 digits"},
      {"2030-01-07T12:00:-1", "the second should be 2 digits"},
  };
  for (const auto& [text, why] : cases) {
    try {
      DateTime::ParseIso(text);
      ADD_FAILURE() << text << " was read";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(why)) << text;
      // The message must also quote the whole text, so that a log line shows which input was bad.
      EXPECT_THAT(error.what(), testing::HasSubstr(std::string("'") + text + "'"));
    }
    // The same texts through the variant that does not throw, which reports failure by an empty
    // result.
    EXPECT_FALSE(DateTime::TryParseIso(text));
  }
}

TEST(DateTime, PackedFormIsTheTicks) {
  const DateTime date(2030, 1, 7, 12);
  EXPECT_EQ(date.Packed(), date.Ticks());
  EXPECT_EQ(date.PackedText(), "640296144000000000");
  EXPECT_EQ(DateTime::FromPackedText("640296144000000000"), date);
  // With a kind in the two top bits, as some writers keep it.
  EXPECT_EQ(DateTime::FromPacked(date.Packed() | (int64_t{2} << 62)), date);
  EXPECT_FALSE(DateTime::FromPackedText(""));
  // Digits followed by letters are refused as a whole, not read as 12.
  EXPECT_FALSE(DateTime::FromPackedText("12ab"));
  // Twenty nines do not fit in 64 bits.
  EXPECT_FALSE(DateTime::FromPackedText("99999999999999999999"));
}

class ClockTest : public EngineTest {};

TEST_F(ClockTest, StartsFromTheSystemsLocalTime) {
  // Read before Clock::Now, so that the clock's reading cannot be the earlier of the two.
  const DateTime before = Clock::SystemNow();
  const DateTime now = Clock::Now();
  EXPECT_GE(now, before);
  EXPECT_LT(now - before, TimeSpan(0, 0, 0, 5));
}

TEST_F(ClockTest, RunsWithTheFramesAndCanBeSetAndHeld) {
  const DateTime start(2030, 1, 7, 23, 59, 59);
  Clock::Set(start);
  // One second of frames carries the clock over midnight, so Today must move on to the 8th.
  Step(60);
  EXPECT_EQ(Clock::Now(), start.AddSeconds(1));
  EXPECT_EQ(Clock::Today(), DateTime(2030, 1, 8));

  Clock::Hold(true);
  Step(600);
  EXPECT_EQ(Clock::Now(), start.AddSeconds(1));
  // Setting the time works while the clock is held, and the hold stays: the six steps after it
  // change nothing.
  Clock::Set(DateTime(2030, 1, 9));
  Step(6);
  EXPECT_EQ(Clock::Now(), DateTime(2030, 1, 9));
  Clock::Hold(false);
  // A single step of 3600 seconds must count in full, not be cut down to the length of a normal
  // frame.
  engine->Step(3600);  // A suspension of an hour.
  EXPECT_EQ(Clock::Now(), DateTime(2030, 1, 9, 1));
}

TEST_F(ClockTest, EachRunStartsAgain) {
  Clock::Set(DateTime(2030, 1, 7));
  Clock::Hold(true);
  Restart();
  EXPECT_FALSE(Clock::IsHeld());
  EXPECT_LT(Clock::SystemNow() - Clock::Now(), TimeSpan(0, 0, 0, 5));
}

}  // namespace
}  // namespace popcomb
