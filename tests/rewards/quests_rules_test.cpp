/*
 * Checks the quest rules as plain functions of their arguments: which week a date falls in, which
 * quests that week holds, how the countdown reads, which reward panel is due and what the reminder
 * and quest texts say. Week numbers lead to a set written as text, and the parser turns that text
 * back into quest numbers. Dates are passed in, so nothing here depends on the real clock.
 */
#include "rewards/quests_rules.h"

#include <map>

#include <gtest/gtest.h>

namespace popcomb {
namespace {

// Weeks turn at 10:00, the hour of the start, and not at midnight.
const DateTime kStart(2025, 3, 3, 10, 0, 0);

TEST(QuestsRules, WeeksCountWholeDaysFromTheStartTruncatedTowardsZero) {
  struct Case {
    DateTime now;
    int week;
  };
  const Case cases[] = {
      {kStart, 0},
      {kStart.AddDays(7) - TimeSpan::FromSeconds(1), 0},
      {kStart.AddDays(7), 1},
      {DateTime(2025, 3, 10, 10, 1, 0), 1},
      {kStart.AddDays(21), 3},
      // Set back by less than a week still reads week 0; by more, a negative week.
      {kStart.AddDays(-6), 0},
      {kStart.AddDays(-8), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(QuestWeekIndex(kStart, c.now), c.week) << c.now.ToIso();
  EXPECT_EQ(QuestWeekEnd(kStart, DateTime(2025, 3, 10, 10, 1, 0)), kStart.AddDays(14));
  // One minute into week 1, the week ends at 10:00 on 17 March; 6 days, 23 hours and 59 minutes
  // are left, and the minutes are cut off, not rounded up.
  EXPECT_EQ(QuestsTimerText(QuestWeekEnd(kStart, DateTime(2025, 3, 10, 10, 1, 0)) - DateTime(2025, 3, 10, 10, 1, 0)),
            "6d 23h");
}

TEST(QuestsRules, AClockSetBackHoldsTheWeekTheQuestsStandIn) {
  const DateTime backIntoWeek0 = DateTime(2025, 3, 9, 9, 30, 0);
  // The date is 5 days and 23.5 hours after the start, which alone would read week 0; the held
  // week 1 wins, and its end stays at day 14.
  EXPECT_EQ(HeldQuestWeek(1, kStart, backIntoWeek0), 1);
  EXPECT_EQ(QuestWeekEndOf(kStart, HeldQuestWeek(1, kStart, backIntoWeek0)), kStart.AddDays(14));
  // The clock moving on past the held week still turns to the next one; a new player holds nothing yet.
  EXPECT_EQ(HeldQuestWeek(1, kStart, kStart.AddDays(14)), 2);
  // A held week of -1 means no week yet, so the week of the clock is taken.
  EXPECT_EQ(HeldQuestWeek(-1, kStart, kStart), 0);
}

TEST(QuestsRules, TheFirstTwoWeeksTakeTheListInOrderAndLaterOnesSixDistinctQuests) {
  // A fixed seed makes the drawn sets the same on each run, and the one stream feeds all the calls
  // below.
  RandomStream random(7);
  EXPECT_EQ(QuestSetText(0, 12, random), "0-1-2-3-4-5");
  EXPECT_EQ(QuestSetText(1, 12, random), "6-7-8-9-10-11");
  // A negative week, as a clock set back can give, must be drawn like a late one and not index the
  // list.
  for (const int week : {3, -1, 40}) {
    const std::string text = QuestSetText(week, 12, random);
    ASSERT_FALSE(text.empty());
    // Drawn sets end in a dash and the two fixed ones do not, so the parser has to accept both
    // forms.
    EXPECT_EQ(text.back(), '-');
    const std::vector<int> set = ParseQuestSet(text);
    ASSERT_EQ(set.size(), 6U) << text;
    std::map<int, int> seen;
    for (const int quest : set) {
      EXPECT_TRUE(quest >= 0 && quest < 12) << text;
      // The count goes up before it is compared, so a quest drawn twice reads 2 and fails.
      EXPECT_EQ(++seen[quest], 1) << text;
    }
  }
}

TEST(QuestsRules, ASetReadsEveryWholeNumberAndSkipsTheRest) {
  EXPECT_EQ(ParseQuestSet("0-1-2-3-4-5"), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ParseQuestSet("7-2-11-0-5-9-"), (std::vector<int>{7, 2, 11, 0, 5, 9}));
  // Splitting at the dashes gives "3", "", "x" and "4"; the empty piece and the letter are dropped
  // without ending the read.
  EXPECT_EQ(ParseQuestSet("3--x-4"), (std::vector<int>{3, 4}));
  EXPECT_TRUE(ParseQuestSet("").empty());
}

TEST(QuestsRules, TheCountdownShowsItsTwoLargestFields) {
  EXPECT_EQ(QuestsTimerText(TimeSpan(2, 5, 0, 0)), "2d 05h");
  EXPECT_EQ(QuestsTimerText(TimeSpan(0, 3, 7, 0)), "03h 07m");
  EXPECT_EQ(QuestsTimerText(TimeSpan(0, 0, 0, 59)), "00m 59s");
}

TEST(QuestsRules, TheNormalRewardComesFromThreeQuestsAndTheGoldOneAfterItAtSix) {
  struct Case {
    bool claimed;
    bool goldClaimed;
    int completed;
    QuestRewardPanel panel;
  };
  const Case cases[] = {
      {false, false, 2, QuestRewardPanel::None},   {false, false, 3, QuestRewardPanel::Normal},
      {false, false, 6, QuestRewardPanel::Normal}, {true, false, 5, QuestRewardPanel::None},
      {true, false, 6, QuestRewardPanel::Gold},    {true, true, 6, QuestRewardPanel::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuestRewardPanelToShow(c.claimed, c.goldClaimed, c.completed), c.panel) << c.completed;
    // The bud must agree with the panel in each row: shown exactly when there is a reward to
    // claim.
    EXPECT_EQ(IsQuestsBudShown(c.claimed, c.goldClaimed, c.completed), c.panel != QuestRewardPanel::None);
  }
}

TEST(QuestsRules, TheReminderNamesTheUnfinishedQuestsNearestTheirTargets) {
  const std::map<int, int> progress = {{0, 2}, {1, 50}, {2, 1}, {3, 0}, {4, 5}, {5, 9}};
  const std::map<int, int> target = {{0, 3}, {1, 100}, {2, 3}, {3, 4}, {4, 5}, {5, 12}};
  // at() throws for a quest missing from the map, so asking about one outside the set fails the
  // test.
  const auto progressOf = [&](int q) { return progress.at(q); };
  const auto targetOf = [&](int q) { return target.at(q); };
  const std::vector<int> set = {0, 1, 2, 3, 4, 5};
  // 9/12 beats 2/3; quest 4 is done and left out.
  EXPECT_EQ(ClosestUnfinishedQuests(set, progressOf, targetOf), (std::vector<int>{5}));
  // Without quests 5 and 1, quest 0 leads with 2/3 against 1/3 and 0/4.
  EXPECT_EQ(ClosestUnfinishedQuests({0, 2, 3}, progressOf, targetOf), (std::vector<int>{0}));
  // Equal shares tie: 50/100 and a made-up 1/2.
  const std::map<int, int> tiedProgress = {{1, 50}, {6, 1}};
  const std::map<int, int> tiedTarget = {{1, 100}, {6, 2}};
  EXPECT_EQ(ClosestUnfinishedQuests(
                {1, 6}, [&](int q) { return tiedProgress.at(q); }, [&](int q) { return tiedTarget.at(q); }),
            (std::vector<int>{1, 6}));
  EXPECT_TRUE(ClosestUnfinishedQuests({4}, progressOf, targetOf).empty());
  EXPECT_EQ(CountCompletedQuests(set, progressOf, targetOf), 1);
}

TEST(QuestsRules, OnlyTheFirstBoosterTokenOfAQuestTextIsNamed) {
  // Slots count from 0 while the tokens count from 1, so InGameBooster2 asks for slot 1 and gets
  // "Rainbow".
  const auto names = [](int slot) -> std::string {
    const char* known[] = {"Bomb", "Rainbow", "Laser"};
    return slot < 3 ? known[slot] : "";
  };
  // The first token found chooses the booster, and its repeats are replaced as well; a different
  // token further on stays as written.
  EXPECT_EQ(QuestTextWithBooster("Fire InGameBooster2 x3, InGameBooster2 again", names),
            "Fire Rainbow x3, Rainbow again");
  EXPECT_EQ(QuestTextWithBooster("InGameBooster1 and InGameBooster2", names), "Bomb and InGameBooster2");
  EXPECT_EQ(QuestTextWithBooster("Win 3 levels", names), "Win 3 levels");
  // A slot without a catalogued booster keeps its token.
  EXPECT_EQ(QuestTextWithBooster("Fire InGameBooster5", names), "Fire InGameBooster5");
}

}  // namespace
}  // namespace popcomb
