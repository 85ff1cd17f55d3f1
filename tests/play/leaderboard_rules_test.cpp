/*
 * Checks the leaderboard's arithmetic without a scene, from the player's rank step to the board
 * rows and the animated count. Rank 1 is the top and 1000 the bottom, so a climb makes the number
 * smaller. Random draws come from a RandomStream passed in by the caller, so a seed replays them.
 * The tests either run many seeds and check bounds, or look for a seed with a known draw and check
 * the exact result.
 */
#include "play/leaderboard_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

TEST(LeaderboardRulesTest, TheRankClimbsByBand) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    // One stream serves all the steps of a round, so each call starts from where the last one left
    // the stream.
    RandomStream random(seed);
    const RankStep middle = StepRank(150, false, random);
    // In this band no draw shows in the result: the player drifts back 30 places to 180 and then
    // stands at 130 for every seed tried.
    EXPECT_EQ(middle.pastRank, 180);
    EXPECT_EQ(middle.newRank, 130);

    const RankStep fresh = StepRank(1000, false, random);
    EXPECT_EQ(fresh.pastRank, 1000) << "the drift back stops at the bottom";
    EXPECT_GE(fresh.Climb(), 95);
    EXPECT_LE(fresh.Climb(), 100);

    const RankStep weekOver = StepRank(250, true, random);
    EXPECT_EQ(weekOver.pastRank, 250) << "no drift back once the week is over";
    EXPECT_GE(weekOver.Climb(), 95);

    const RankStep lost = StepRank(250, false, random);
    // The drift back from 250 is 55 to 64 places; near the top, from rank 2, it is just 4 to 6.
    EXPECT_GE(lost.pastRank, 305);
    EXPECT_LE(lost.pastRank, 314);

    const RankStep top = StepRank(2, false, random);
    EXPECT_TRUE(top.newRank == 1 || top.newRank == 2) << top.newRank;
    EXPECT_GE(top.pastRank, 6);
    EXPECT_LE(top.pastRank, 8);
  }
}

TEST(LeaderboardRulesTest, TheFirstWinOfAWeekUsesTheLongClimb) {
  // The panel's two long draws come first: with u = 97 the player climbs 1000 -> 903.
  for (uint64_t seed = 1; seed < 500; ++seed) {
    RandomStream probe(seed);
    if (probe.Range(95, 101) != 97) continue;
    // The probe has used up its first draw, so a second stream with the same seed is needed for
    // StepRank to meet the 97 itself: 1000 - 97 = 903.
    RandomStream random(seed);
    const RankStep step = StepRank(1000, false, random);
    EXPECT_EQ(step.pastRank, 1000);
    EXPECT_EQ(step.newRank, 903);
    return;
  }
  // Without this the test would pass having checked nothing.
  FAIL() << "no seed draws 97";
}

TEST(LeaderboardRulesTest, AStoredRankOutsideTheBoardIsBroughtBack) {
  EXPECT_EQ(ClampStoredRank(-7), 1);
  EXPECT_EQ(ClampStoredRank(0), 1);
  EXPECT_EQ(ClampStoredRank(500), 500);
  EXPECT_EQ(ClampStoredRank(1'000'000), 1000);
  RandomStream random(3);
  // StepRank brings the stored rank into range itself, so the caller need not clamp it first.
  const RankStep step = StepRank(1'000'000, false, random);
  EXPECT_EQ(step.pastRank, 1000);
}

TEST(LeaderboardRulesTest, TheVideoClimbNeverLosesPlaces) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    RandomStream random(seed);
    EXPECT_EQ(DoubledRank(300, random), 248);
    EXPECT_EQ(DoubledRank(2, random), 2) << "a redraw of 30..54 would drop the player";
    const int middle = DoubledRank(90, random);
    EXPECT_GE(middle, 30);
    EXPECT_LE(middle, 54);
  }
}

TEST(LeaderboardRulesTest, BotsAboveScoreHigherAndPassedBotsLower) {
  // The player climbed from 120 to 100 with 200 stars.
  EXPECT_EQ(BotScore(99, 120, 100, 200).score, 204);
  // Ten stars a place: one place above the player gives 204, and four places further up gives 40
  // more.
  EXPECT_EQ(BotScore(95, 120, 100, 200).score, 204 + 40);
  EXPECT_FALSE(BotScore(95, 120, 100, 200).isPassed);
  // Rank 100, which the player now holds, counts as passed. Rank 120, where the climb began, does
  // not.
  const BotResult passed = BotScore(100, 120, 100, 200);
  EXPECT_TRUE(passed.isPassed);
  EXPECT_EQ(passed.score, 190);
  EXPECT_EQ(BotScore(119, 120, 100, 200).score, 0) << "never below 0";
  EXPECT_EQ(BotScore(125, 120, 100, 200).score, 0);
  EXPECT_FALSE(BotScore(120, 120, 100, 200).isPassed);
}

TEST(LeaderboardRulesTest, TheCountdownNamesItsTwoLargestUnits) {
  const DateTime now(2030, 1, 7, 12, 0, 0);
  struct Case {
    TimeSpan left;
    const char* text;
    bool over;
  };
  // The space after the hours and minutes is part of the text. With 40 seconds left the text is
  // empty although the week still runs, so the end must be read from isOver.
  for (const Case& c : {Case{TimeSpan(6, 23, 59, 0), "6d 23h ", false}, Case{TimeSpan(0, 3, 20, 5), "3h 20m ", false},
                        Case{TimeSpan(0, 0, 25, 10), "25m 10s", false}, Case{TimeSpan(0, 0, 0, 40), "", false},
                        Case{TimeSpan(0, 0, 0, -1), "Race Finished!", true}}) {
    const WeekCountdown countdown = CountdownText(now + c.left, now);
    EXPECT_EQ(countdown.text, c.text);
    EXPECT_EQ(countdown.isOver, c.over);
  }
}

TEST(LeaderboardRulesTest, AnUnreadableWeekEndIsNone) {
  const DateTime end(2030, 1, 14, 12, 0, 0);
  // The packed form has to survive the round trip, because ParseWeekEnd reads back what PackedText
  // wrote.
  EXPECT_EQ(ParseWeekEnd(end.PackedText()), end);
  EXPECT_FALSE(ParseWeekEnd("next tuesday").has_value());
  EXPECT_FALSE(ParseWeekEnd("").has_value());
}

TEST(LeaderboardRulesTest, TheBoardReusesNamesAndStopsAtTheTop) {
  const std::vector<std::string> names = {"Ann", "Bo", "Cy"};
  const std::vector<BoardRow> rows = BuildBoard(4, 10, names, 128);
  // The player comes first, then the five rows below, then the rows above counted upwards from the
  // player. Names follow this row order, so the sixth name after the player's row is Cy again.
  ASSERT_EQ(rows.size(), 1U + 5U + 3U) << "ranks 3, 2 and 1 above the player";
  EXPECT_TRUE(rows[0].isPlayer);
  EXPECT_EQ(rows[0].rank, 4);
  EXPECT_EQ(rows[1].rank, 5);
  EXPECT_FLOAT_EQ(rows[1].y, -128);
  EXPECT_EQ(rows[1].name, "Ann");
  EXPECT_EQ(rows[4].name, "Ann") << "names come round again";
  EXPECT_EQ(rows[6].rank, 3);
  EXPECT_FLOAT_EQ(rows[6].y, 128);
  EXPECT_EQ(rows[6].name, "Cy");
  EXPECT_EQ(rows[8].rank, 1);

  const std::vector<BoardRow> unnamed = BuildBoard(500, 3, {}, 128);
  // An empty name list must not be used as a divisor when names wrap round; the rows are still
  // built, with empty names.
  EXPECT_EQ(unnamed.size(), 9U);
  EXPECT_EQ(unnamed[5].name, "");
}

TEST(LeaderboardRulesTest, TheScrollCountsTowardTheNewScoreAndRank) {
  ScrollCount shown{.score = 10, .rank = 903};
  shown = CountStep(shown, 11, 901);
  EXPECT_EQ(shown.score, 11);
  EXPECT_EQ(shown.rank, 902);
  // Two more steps bring the rank from 902 to 901 and hold it there, while the score, already at
  // 11, does not overshoot.
  shown = CountStep(CountStep(shown, 11, 901), 11, 901);
  EXPECT_EQ(shown.score, 11);
  EXPECT_EQ(shown.rank, 901);
}

}  // namespace
}  // namespace popcomb
