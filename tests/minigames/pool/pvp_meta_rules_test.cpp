// The duel's bookkeeping: what a match start, a win and a loss do to the record, the opponent's skill brackets,
// the attempts' reset and countdown, the ticket packs and the opponent's drawn trophies.
#include "minigames/pool/pvp_meta_rules.h"

#include <gtest/gtest.h>

#include "engine/clock/clock.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using namespace PvPMetaRules;

// The default settings behind the numbers below: a start costs 4 trophies, a win gives 8 trophies
// and 10 tickets, and a day holds two free attempts and two video attempts.
const PvPMetaConfig kDefaults;

// The engine owns the device clock, which the reset date is read from.
class PvPMetaClockTest : public EngineTest {};

// A start takes 4 trophies but stops at 0. A win adds 8, and gives the 4 back only if the start
// left something. From 5: 5 - 4 = 1, then 1 + 4 + 8 = 13. From 4: the start leaves 0, so the win
// ends at 8, not 12.
TEST(PvPMetaRules, AStartTakesTheLossAndAWinReturnsItOnlyWhenSomeTrophiesWereLeft) {
  struct Case {
    int trophies;
    int afterStart;
    int afterWin;
  };
  for (const Case& c : {Case{0, 0, 8}, Case{2, 0, 8}, Case{4, 0, 8}, Case{5, 1, 13}, Case{20, 16, 28}}) {
    SCOPED_TRACE(c.trophies);
    PvPMetaData data;
    data.PvPTrophies = c.trophies;
    StartMatch(data, kDefaults, false);
    EXPECT_EQ(data.PvPTrophies, c.afterStart);
    // The loss runs on a copy, so that the win below begins from the same state just after the
    // start.
    PvPMetaData lost = data;
    LoseMatch(lost, kDefaults);
    EXPECT_EQ(lost.PvPTrophies, c.afterStart) << "a loss was taken at the start";
    EXPECT_EQ(lost.PvPTickets, 0);
    WinMatch(data, kDefaults);
    EXPECT_EQ(data.PvPTrophies, c.afterWin);
    EXPECT_EQ(data.PvPTickets, 10);
    EXPECT_EQ(data.vozozAzurGameLevel, 2);
  }
}

// The reset date moves when the second of two free attempts is used, not on the first and not on a
// video attempt. The clock stands at 22:00 on the 15th, so the coming midnight is the start of the
// 16th.
TEST_F(PvPMetaClockTest, OnlyTheFreeAttemptThatUsesUpTheDaySetsTheResetToTheComingMidnight) {
  Clock::Set(DateTime(2030, 1, 15, 22, 0, 0));
  PvPMetaData data;
  data.dateOfDailyAttemptsReset = DateTime(2030, 1, 15);
  StartMatch(data, kDefaults, false);
  EXPECT_EQ(data.attemptsDoneToday, 1);
  EXPECT_EQ(data.dateOfDailyAttemptsReset, DateTime(2030, 1, 15)) << "one free attempt is still left";
  StartMatch(data, kDefaults, false);
  EXPECT_EQ(data.dateOfDailyAttemptsReset, DateTime(2030, 1, 16));
  EXPECT_TRUE(IsAnyAttemptAvailable(data, kDefaults)) << "the video attempts are left";

  // A date that no start would produce under this clock. If a video match wrote the reset date,
  // the 20th would be replaced and the check below would notice.
  data.dateOfDailyAttemptsReset = DateTime(2030, 1, 20);
  StartMatch(data, kDefaults, true);
  StartMatch(data, kDefaults, true);
  EXPECT_EQ(data.attemptsDoneTodayByRV, 2);
  EXPECT_EQ(data.attemptsDoneToday, 2);
  EXPECT_EQ(data.dateOfDailyAttemptsReset, DateTime(2030, 1, 20)) << "a video match leaves the date";
  EXPECT_FALSE(IsAnyAttemptAvailable(data, kDefaults));
  // Free and video matches share one total: two of each make 4, which is also the number in the
  // level name.
  EXPECT_EQ(data.totalMatchesPlayedVozozAzur, 4);
  EXPECT_EQ(MatchLevelName(data.totalMatchesPlayedVozozAzur), "Vozoz Azur 4");
}

TEST_F(PvPMetaClockTest, AResetThatLeavesNoFreeAttemptMovesTheNextResetToTheComingMidnight) {
  Clock::Set(DateTime(2030, 1, 15, 9, 30, 0));
  PvPMetaData data;
  data.attemptsDoneToday = 2;
  data.attemptsDoneTodayByRV = 2;
  data.dateOfDailyAttemptsReset = DateTime(2030, 1, 15);
  ResetDailyAttempts(data, kDefaults);
  EXPECT_EQ(data.attemptsDoneToday, 0);
  EXPECT_EQ(data.attemptsDoneTodayByRV, 0);
  EXPECT_EQ(data.dateOfDailyAttemptsReset, DateTime(2030, 1, 15)) << "free attempts are back: no countdown";

  // With video attempts only, a reset that kept the date in the past would be due again at once, for ever.
  PvPMetaConfig videoOnly;
  // With no free attempts allowed, a count of 0 already reaches the limit right after the reset.
  // The clock is still at 9:30 on the 15th, so the next reset lands on the 16th.
  videoOnly.maxAttemptsPerDay = 0;
  data.attemptsDoneTodayByRV = 2;
  ResetDailyAttempts(data, videoOnly);
  EXPECT_EQ(data.attemptsDoneTodayByRV, 0);
  EXPECT_EQ(data.dateOfDailyAttemptsReset, DateTime(2030, 1, 16));
}

// The minimum rises by 5 for every 10 trophies, from 10 up to 25, and stays at 25 from 30 trophies
// on. The cases sit on both sides of the edges, such as 9 and 10, where an off-by-one would show.
TEST(PvPMetaRules, TheOpponentsSkillStaysWithinItsTrophyBracketAndTheCap) {
  struct Bracket {
    int trophies;
    int minimum;
  };
  for (const Bracket& b : {Bracket{0, 10}, Bracket{9, 10}, Bracket{10, 15}, Bracket{19, 15}, Bracket{20, 20},
                           Bracket{30, 25}, Bracket{39, 25}, Bracket{40, 25}, Bracket{45, 25}}) {
    EXPECT_EQ(MinimumAILevel(b.trophies, kDefaults), b.minimum) << b.trophies << " trophies";
  }
  PvPMetaData data;
  // A change of 0 still applies the limits, which is how a new record gets its first valid skill.
  ModifyAILevel(data, 0, false, kDefaults);
  EXPECT_EQ(data.vozozAzurAILevel, 10) << "a fresh record meets the first bracket";
  data.vozozAzurAILevel = 38;
  WinMatch(data, kDefaults);
  EXPECT_EQ(data.vozozAzurAILevel, 40);
  // 25 trophies put the minimum at 20, exactly the current skill, so the loss has no room to lower
  // it.
  data.PvPTrophies = 25;
  data.vozozAzurAILevel = 20;
  LoseMatch(data, kDefaults);
  EXPECT_EQ(data.vozozAzurAILevel, 20) << "a loss at the minimum keeps the minimum";
  // With true the 3 replaces the skill instead of being added to it, but the bracket is still
  // applied afterwards: 3 becomes 20.
  ModifyAILevel(data, 3, true, kDefaults);
  EXPECT_EQ(data.vozozAzurAILevel, 20) << "a forced value below the bracket is raised";
}

// 3723 seconds are 3600 + 120 + 3, hence 01:02:03. In the last case 49 hours are two days and one
// hour; the days are dropped and 01 remains.
TEST(PvPMetaRules, TheCountdownShowsHoursMinutesAndSecondsWithoutDays) {
  EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(3723)), "01:02:03");
  EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(59)), "00:00:59");
  EXPECT_EQ(CountdownText(TimeSpan::FromHours(49) + TimeSpan::FromSeconds(5)), "01:00:05");
}

// Packs are indexed from 0 and the lists differ in length. Index 3 is the last with rewards, index
// 4 has a price but no rewards, and index 7 is past the price list too and gets the fallback
// price.
TEST(PvPMetaRules, APackBeyondTheListsGetsNothingOfThemAndCostsAHundred) {
  const TicketPack bundle = PackAt(kDefaults, 3);
  EXPECT_EQ(bundle.coins, 900);
  EXPECT_EQ(bundle.booster1 + bundle.booster2 + bundle.booster3, 3);
  EXPECT_EQ(bundle.price, 80);
  EXPECT_FALSE(bundle.isNoAds);
  const TicketPack noAds = PackAt(kDefaults, 4);
  EXPECT_TRUE(noAds.isNoAds);
  EXPECT_EQ(noAds.coins + noAds.booster1 + noAds.booster2 + noAds.booster3, 0) << "the reward lists hold four";
  EXPECT_EQ(noAds.price, 3000);
  const TicketPack beyond = PackAt(kDefaults, 7);
  EXPECT_FALSE(beyond.isNoAds);
  EXPECT_EQ(beyond.price, kMissingPackPrice);
}

// The second argument is an offset to the player's trophies, the third a fallback for sums of 0 or
// less. 3 - 3 = 0 gives 6, while 3 - 2 = 1 is kept.
TEST(PvPMetaRules, AnOpponentNeverHasNoTrophies) {
  EXPECT_EQ(OpponentTrophies(3, -10, 6), 6);
  EXPECT_EQ(OpponentTrophies(3, -3, 6), 6);
  EXPECT_EQ(OpponentTrophies(3, -2, 6), 1);
  EXPECT_EQ(OpponentTrophies(3, 9, 6), 12);
}

}  // namespace
}  // namespace popcomb
