// The race scene's rules over plain numbers: the path of islands, what shows when the scene opens, the escape boat's
// cards and the texts of the scene and its screens.
#include "events/race/race_scene_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

// Spot i stands for race level i + 1, because the start island is not in the list: escape level 7
// is spots[6] and level 14 is spots[13].
TEST(RaceSceneRules, TheIslandsFollowThePathAndRepeatItFurtherAwayWithTheEscapesCountedInOrder) {
  const std::vector<Vec3> path{{0, 0, 5}, {2, 0, 10}, {-2, 0, 15}};
  const std::vector<RaceIslandSpot> spots = LayOutRaceIslands(path, 26, {7, 14}, 5);
  ASSERT_EQ(spots.size(), 25U) << "race levels 1 to raceDistance - 1";
  EXPECT_EQ(spots[0].position, Vec3(0, 0, 5));
  EXPECT_EQ(spots[2].position, Vec3(-2, 0, 15));
  // The fourth island starts the second pass: the path's span (10) and the gap (5) further on.
  EXPECT_EQ(spots[3].position, Vec3(0, 0, 20));
  // Index 7 is the second point of the third pass: its depth 10 plus two shifts of 10 + 5 gives
  // 40.
  EXPECT_EQ(spots[7].position, Vec3(2, 0, 40));
  EXPECT_TRUE(spots[6].isEscape);
  EXPECT_EQ(spots[6].escapeIndex, 0);
  EXPECT_TRUE(spots[13].isEscape);
  EXPECT_EQ(spots[13].escapeIndex, 1);
  EXPECT_FALSE(spots[12].isEscape);
  // 0 is also the first escape's index, so escapeIndex has a meaning just where isEscape is true.
  EXPECT_EQ(spots[12].escapeIndex, 0);

  EXPECT_TRUE(LayOutRaceIslands({}, 25, {}, 2).empty());
  EXPECT_TRUE(LayOutRaceIslands(path, 1, {}, 2).empty()) << "one race level has only the start and the end";
  EXPECT_EQ(LayOutRaceIslands(path, 2, {}, 2).size(), 1U);
}

TEST(RaceSceneRules, TheCameraBoxSpansFromTheStartPushToTheFinalPush) {
  // The box runs from 0 + 5 to 120 + 2, so it is 117 deep with its middle at 63.5.
  const DepthSpan span = CameraBoxDepth(0, 120, 5, 2);
  EXPECT_FLOAT_EQ(span.size, 117);
  EXPECT_FLOAT_EQ(span.center, 63.5F);
}

TEST(RaceSceneRules, WhatTheSceneShowsWhenItOpens) {
  struct Case {
    int index;
    int levelInRace;
    bool isStepDue;
    bool isShown;
  };
  // The player on race level 5 stands on island 4, since the start is island 0. A due step still
  // has to leave island 3, so that one shows too, but not island 2.
  for (const Case& c : {Case{4, 5, false, true}, Case{3, 5, false, false}, Case{3, 5, true, true},
                        Case{2, 5, true, false}, Case{0, 1, false, true}, Case{25, 26, false, true}}) {
    EXPECT_EQ(IsIslandShown(c.index, c.levelInRace, c.isStepDue), c.isShown) << c.index << " at " << c.levelInRace;
  }
  // Boats wait on escape islands ahead, and on the one just reached while the step is still to be shown.
  EXPECT_TRUE(IsBoatShown(7, 7, false));
  EXPECT_TRUE(IsBoatShown(14, 8, false));
  // Race level 8 puts the player on island 7. Its boat is gone unless the step onto the island is
  // still due.
  EXPECT_FALSE(IsBoatShown(7, 8, false));
  EXPECT_TRUE(IsBoatShown(7, 8, true));
  EXPECT_FALSE(IsBoatShown(7, 9, true));

  // The cards stand on the island before the step while it is due, as many as the field was, up to the markers.
  const RaceCardLayout step = CardLayout(8, 50, 6, true, 10);
  EXPECT_EQ(step.islandIndex, 6);
  EXPECT_EQ(step.count, 10);
  const RaceCardLayout still = CardLayout(8, 7, 6, false, 10);
  EXPECT_EQ(still.islandIndex, 7);
  EXPECT_EQ(still.count, 7);
  EXPECT_EQ(CardLayout(1, 100, 0, true, 10).islandIndex, 0) << "nothing before the start island";
  // 10 left with -2 removed means 8 before the step.
  EXPECT_EQ(CardLayout(3, 10, -2, true, 10).count, 8) << "a field raised back shows the cards there are";
}

TEST(RaceSceneRules, TheBoatTakesTheRemovedCardsButAtLeastOneAndNeverMoreThanThereAre) {
  struct Case {
    int lastRemoved;
    bool isPlayerEscaping;
    int candidates;
    int boarding;
  };
  // The candidates are the upper limit and come before the floor of one: with 6 removed and 4
  // candidates, 4 board, and with no candidates nobody does. With the player leaving, a count of 1
  // still gives one companion.
  for (const Case& c : {Case{6, false, 9, 6}, Case{6, false, 4, 4}, Case{7, true, 9, 5}, Case{1, true, 9, 1},
                        Case{0, false, 9, 0}, Case{6, false, 0, 0}, Case{7, true, 0, 0}}) {
    EXPECT_EQ(EscapingCards(c.lastRemoved, c.isPlayerEscaping, c.candidates), c.boarding)
        << c.lastRemoved << (c.isPlayerEscaping ? " with" : " without") << " the player, " << c.candidates;
  }
}

TEST(RaceSceneRules, TheTextsOfTheIslandsAndTheOverlay) {
  EXPECT_EQ(IslandHintText(0, true, false, 3, 100, 90), "There are 100 players in\nthe challenge!");
  EXPECT_EQ(IslandHintText(2, false, false, 3, 100, 90), "There are 90 remaining players\n in the challenge!");
  EXPECT_EQ(IslandHintText(5, false, false, 3, 100, 90),
            "Beat levels on your first try\nto advance to the next steps!");
  EXPECT_EQ(IslandHintText(25, false, true, 3, 100, 90), "");

  // A due step shows the state before it: level 6 instead of 7, and the 6 removed players added
  // back to the 50.
  const RaceCounters due = OverlayCounters(8, 25, 50, 6, 100, true);
  EXPECT_EQ(due.levels, "6/25");
  EXPECT_EQ(due.players, "56/100");
  const RaceCounters still = OverlayCounters(8, 25, 50, 6, 100, false);
  EXPECT_EQ(still.levels, "7/25");
  EXPECT_EQ(still.players, "50/100");

  const std::vector<RaceDot> dots = RaceDots(25, {7, 14}, 8);
  // Dot 0 is the start, so 25 levels need 26 dots. On race level 8 the player has reached dot 7
  // but not dot 8.
  ASSERT_EQ(dots.size(), 26U);
  EXPECT_EQ(dots[0].kind, RaceDotKind::Escape);
  EXPECT_TRUE(dots[0].isReached);
  EXPECT_EQ(dots[7].kind, RaceDotKind::Escape);
  EXPECT_TRUE(dots[7].isReached);
  EXPECT_FALSE(dots[8].isReached);
  EXPECT_EQ(dots[14].kind, RaceDotKind::Escape);
  EXPECT_EQ(dots[25].kind, RaceDotKind::Finish);
  EXPECT_EQ(dots[24].kind, RaceDotKind::Normal);
}

TEST(RaceSceneRules, TheWinScreenAndTheProgressPanelSayHowManyAreLeft) {
  // The number passed in includes the player, so 10 winners read as 9 others.
  EXPECT_EQ(SharedPrizeText(10), "You are sharing the reward\nwith 9 other winners!");
  EXPECT_EQ(SharedPrizeText(2), "You are sharing the reward\nwith 1 other winner!");
  EXPECT_EQ(SharedPrizeText(1), "You are the only winner!");

  EXPECT_EQ(LoseProgressText("Vevid Adodorido"), "You will lose your progress in Vevid Adodorido!");
  struct Case {
    int levelInRace;
    std::string text;
  };
  // The levels left include the one being played: 25 - 17 + 1 = 9. At 16 it would be 10, and the
  // text stays empty.
  for (const Case& c : {Case{16, ""}, Case{17, "Only 9 levels left to win!"}, Case{24, "Only 2 levels left to win!"},
                        Case{25, "Only 1 level left to win!"}}) {
    EXPECT_EQ(LevelsLeftText(25, c.levelInRace), c.text) << c.levelInRace;
  }
}

TEST(RaceSceneRules, EscapeBoostersAndTheTourStayWithinTheirLists) {
  const std::vector<int> booster3{0, 1};
  EXPECT_EQ(EscapeBoosterCount(booster3, 0), 0);
  EXPECT_EQ(EscapeBoosterCount(booster3, 1), 1);
  EXPECT_EQ(EscapeBoosterCount(booster3, 2), 0) << "a third escape island offers nothing the list lacks";
  EXPECT_EQ(EscapeBoosterCount(booster3, -1), 0);

  // The rule belongs to island 3 or, in a shorter race, to the last island. The argument counts
  // the start too, so 3 islands end at index 2.
  EXPECT_EQ(TourRuleIsland(26), 3);
  EXPECT_EQ(TourRuleIsland(3), 2) << "a race of two levels shows its last island";
  EXPECT_EQ(TourRuleIsland(1), 0);
}

}  // namespace
}  // namespace popcomb
