// The race's calendar and its arithmetic: which days run, when a run of event days and a race end, the countdown,
// the field after a step or an escape, the prize share and the cards that a step sinks.
#include "events/race/br_race_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

using namespace RaceRules;

// Days count from Sunday as 0, and the same number is the position in a record's weekday list, so
// {0, 1, 1, 1, 1, 1, 0} is off on Sunday and Saturday.
constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kWednesday = 3;
constexpr int kFriday = 5;
constexpr int kSaturday = 6;

BRRaceConfig Record(std::vector<int> days, bool isEnabled = true) {
  BRRaceConfig record;
  record.BRRaceEnabled = isEnabled;
  record.weekDaysAvailability = std::move(days);
  return record;
}

const std::vector<BRRaceConfig> kWeekdays = {Record({0, 1, 1, 1, 1, 1, 0})};

TEST(RaceCalendar, TheDefaultWeekRunsMondayToFridayAndAnOffRecordRunsNoDay) {
  EXPECT_EQ(DayIndexOf(DateTime(2025, 3, 7)), kFriday);
  // The second argument is the active record and the last one the record whose week is read; here
  // both come down to the list's one record.
  for (int day = 0; day < kDaysInWeek; ++day) {
    EXPECT_EQ(IsWeekDayHasEvent(kWeekdays, 0, day, -1), day != kSunday && day != kSaturday) << day;
  }
  const std::vector<BRRaceConfig> off = {Record({1, 1, 1, 1, 1, 1, 1}, false), Record({1, 1, 1, 1, 1, 1, 1})};
  // The active record's switch decides for every record asked.
  EXPECT_FALSE(IsWeekDayHasEvent(off, 0, kMonday, 1));
  // Record 1 is active and on, so Monday in record 0's week counts although record 0 is off. With
  // the two swapped, as above, the answer is no.
  EXPECT_TRUE(IsWeekDayHasEvent(off, 1, kMonday, 0));
  // A short weekday list runs no day beyond its end.
  EXPECT_FALSE(IsWeekDayHasEvent({Record({1, 1})}, 0, kFriday, -1));
}

TEST(RaceCalendar, AStoredIndexBeyondAShrunkListReadsTheFirstRecord) {
  EXPECT_EQ(StoredIndex(2, 2), 0);
  EXPECT_EQ(StoredIndex(-1, 2), 0);
  EXPECT_EQ(StoredIndex(1, 2), 1);
}

TEST(RaceCalendar, TodaysRecordIsTheFirstEnabledOneThatRunsTodayElseTheStoredOne) {
  const std::vector<BRRaceConfig> split = {Record({0, 1, 1, 1, 0, 0, 0}), Record({0, 0, 0, 0, 1, 1, 0})};
  EXPECT_EQ(ConfigActiveIndex(split, 0, kMonday), 0);
  // Day 5 is 0 in record 0 and 1 in record 1, so the search passes the stored record. Sunday is in
  // neither week, and the stored index comes back.
  EXPECT_EQ(ConfigActiveIndex(split, 0, kFriday), 1);
  EXPECT_EQ(ConfigActiveIndex(split, 1, kSunday), 1);
  EXPECT_EQ(ConfigActiveIndex({Record({1, 1, 1, 1, 1, 1, 1}, false)}, 0, kMonday), 0);
}

TEST(RaceCalendar, TheEventEndsAtTheMidnightThatBeginsTheFirstDayWithoutIt) {
  EXPECT_EQ(EventEndTime(kWeekdays, 0, DateTime(2025, 3, 7, 20, 0, 0)), DateTime(2025, 3, 8));
  // Wednesday is in the same run as Friday, so both end at 00:00 on Saturday 8 March; the hour of
  // asking plays no part.
  EXPECT_EQ(EventEndTime(kWeekdays, 0, DateTime(2025, 3, 5, 10, 0, 0)), DateTime(2025, 3, 8));
  // Every day an event day: seven days on.
  EXPECT_EQ(EventEndTime({Record({1, 1, 1, 1, 1, 1, 1})}, 0, DateTime(2025, 3, 5, 10, 0, 0)), DateTime(2025, 3, 12));
}

TEST(RaceCalendar, TheNextCycleStartsOnTheNextMondayFromAnyDayOfTheDefaultWeek) {
  for (int day = 3; day <= 9; ++day) {
    EXPECT_EQ(NextEventStartDate(kWeekdays, 0, DateTime(2025, 3, day, 15, 0, 0)), DateTime(2025, 3, 10)) << day;
  }
  // Monday itself is in the cycle that began that day.
  EXPECT_EQ(NextEventStartDate(kWeekdays, 0, DateTime(2025, 3, 10, 9, 0, 0)), DateTime(2025, 3, 17));
  // Two records with disjoint days: the second's days begin the next cycle.
  const std::vector<BRRaceConfig> split = {Record({0, 1, 1, 1, 0, 0, 0}), Record({0, 0, 0, 0, 1, 1, 0})};
  // Record 0 runs days 1 to 3. From Monday the rest of that run is passed over, so the answer is
  // day 4, not day 2.
  EXPECT_EQ(FirstDayInNextEventCycleIndex(split, 0, kMonday), 4);
  EXPECT_EQ(FirstDayInNextEventCycleIndex(split, 0, kWednesday), 4);
}

TEST(RaceCountdown, DaysShowMinutesAndLessThanADayShowsSeconds) {
  struct Case {
    TimeSpan left;
    const char* text;
  };
  // Exactly 24 hours takes the day form and one second less the other. Seconds are cut off, not
  // rounded: 17 minutes 40 seconds reads 17m.
  for (const Case c : {Case{TimeSpan(1, 0, 0, 0), "1d 0h 0m"}, Case{TimeSpan(0, 23, 59, 59), "23h 59m 59s"},
                       Case{TimeSpan(2, 5, 17, 40), "2d 5h 17m"}, Case{TimeSpan(0, 5, 3, 9), "5h 3m 9s"},
                       Case{TimeSpan(0, 4, 0, 0), "4h 0m 0s"}, Case{TimeSpan(2, 14, 0, 0), "2d 14h 0m"}}) {
    EXPECT_EQ(CountdownText(c.left), c.text);
  }
}

TEST(RaceField, AStepNeverEndsBelowThePrizeMinimumAndRaisesAFieldThatIsBelowIt) {
  struct Case {
    int remaining;
    int drawn;
    FieldAfter after;
  };
  // A draw of 5 from 13 would leave 8, so the field stops at 10 and 3 are removed. From 4 it rises
  // to 10 and removed is -6: the two numbers still add up to the field before the step.
  for (const Case c : {Case{100, 4, {96, 4}}, Case{13, 5, {10, 3}}, Case{10, 3, {10, 0}}, Case{4, 3, {10, -6}}}) {
    const FieldAfter after = RemoveFewPlayers(c.remaining, c.drawn, 10);
    EXPECT_EQ(after.remaining, c.after.remaining) << c.remaining;
    EXPECT_EQ(after.removed, c.after.removed) << c.remaining;
  }
}

TEST(RaceField, AnEscapeTakesThePlayerWithTheBoatOrLeavesAtLeastOneBehind) {
  struct Case {
    int remaining;
    int drawn;
    bool hasPlayer;
    FieldAfter after;
  };
  // The player comes on top of the draw: 20 less 5 and the player leaves 14. Without the player, 8
  // drawn from 6 take just 5.
  for (const Case c :
       {Case{12, 8, false, {4, 8}}, Case{6, 8, true, {0, 6}}, Case{20, 5, true, {14, 6}}, Case{6, 8, false, {1, 5}}}) {
    const FieldAfter after = EscapePlayers(c.remaining, c.drawn, c.hasPlayer);
    EXPECT_EQ(after.remaining, c.after.remaining) << c.remaining << " " << c.hasPlayer;
    EXPECT_EQ(after.removed, c.after.removed) << c.remaining << " " << c.hasPlayer;
  }
}

TEST(RacePrize, TheShareIsRoundedUpAndALoneWinnerTakesItAll) {
  EXPECT_EQ(ShareOfCoins(5000, 10), 500);
  // 5000 / 13 is 384.6, which rounds up to 385; zero winners count as one, so nothing is divided
  // by zero.
  EXPECT_EQ(ShareOfCoins(5000, 13), 385);
  EXPECT_EQ(ShareOfCoins(5000, 1), 5000);
  EXPECT_EQ(ShareOfCoins(5000, 0), 5000);
}

TEST(RaceButton, TheBarCountsWonLevelsAndTheCardShowsTheNamesFirstLetter) {
  EXPECT_FLOAT_EQ(TargetFill(4, 25), 3.0F / 25);
  EXPECT_FLOAT_EQ(TargetFill(1, 25), 0);
  EXPECT_EQ(PlayerLetter("ann"), "A");
  EXPECT_EQ(PlayerLetter(""), "Y");
  // This letter takes two bytes in UTF-8, so a cut after the first byte would break it.
  EXPECT_EQ(PlayerLetter("\xd0\x90\xd0\xbd\xd1\x8f"), "\xd0\x90") << "a Cyrillic name keeps its whole first letter";
}

TEST(RaceArtStyles, ARecordBeyondTheStylesTakesTheLastOne) {
  EXPECT_EQ(ArtStyleIndex(0, 3), 0);
  EXPECT_EQ(ArtStyleIndex(4, 3), 2);
  // Without styles there is no last one, and -1 must be caught before it is used as an index.
  EXPECT_EQ(ArtStyleIndex(1, 0), -1);
}

TEST(RaceStep, SinkersAndStayersStayWithinTheOpponentsCardsAndALossAlwaysSinksThePlayer) {
  struct Case {
    int others;
    int removed;
    int remaining;
    bool isLoss;
    StepCards cards;
  };
  // Stayers and sinkers add up to the opponents' cards in each case. With 8 left, three sinkers
  // would leave 6 opponents and the player, 7 cards for a field of 8, so two sink.
  for (const Case c : {
           Case{9, 4, 60, false, {6, 3, false}},  // plenty left: three sink
           Case{9, 2, 60, false, {7, 2, false}},
           Case{9, 5, 8, false, {7, 2, false}},  // the cards left match the field of 8
           Case{9, 4, 60, true, {7, 2, true}},   // the player sinks in one opponent's place
           Case{9, 0, 10, true, {9, 0, true}},   // a loss with nobody removed
           Case{9, -6, 10, false, {9, 0, false}},
           Case{0, 4, 1, true, {0, 0, true}},
       }) {
    const StepCards cards = StepCardsOf(c.others, c.removed, c.remaining, c.isLoss);
    EXPECT_EQ(cards.stayers, c.cards.stayers) << c.others << "/" << c.removed << "/" << c.remaining;
    EXPECT_EQ(cards.sinkers, c.cards.sinkers) << c.others << "/" << c.removed << "/" << c.remaining;
    EXPECT_EQ(cards.playerSinks, c.cards.playerSinks);
  }
}

}  // namespace
}  // namespace popcomb
