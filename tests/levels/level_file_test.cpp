// A level file reads into its record with the defaults for what it leaves out; what the grid would trip over is
// refused, named in the log, and leaves a missing record in its list.
#include "levels/level_file.h"

#include <gtest/gtest.h>

#include "levels/level_lists.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

TEST(LevelFileTest, ReadsTheDesignersFormWithDefaultsForEveryAbsentField) {
  // Five tiles make a row, so the ten entries fill the 5 by 2 grid. Index 6 is the second entry of
  // the second row, the one written as an object, and index 9 is the bare 7 at the end.
  const LevelReadResult read = ReadLevel(R"(
    { "shotsCount": 20, "avgMovesUsed": 14, "Grid_Width": 5, "Grid_Height": 2, "startingBubbles": [1],
      "Tiles": [ 1, 1, 2, 2, 3,
                  1, {"BubbleType": 2, "isIced": true, "fireArrowStartDirection": 4}, 3, 3, 7 ] })");
  ASSERT_TRUE(read.record) << read.refusal;
  EXPECT_TRUE(read.warnings.empty());
  const LevelInfo& level = *read.record;
  EXPECT_EQ(level.shotsCount, 20);
  EXPECT_EQ(level.Grid_Width, 5);
  EXPECT_EQ(level.startingBubbles, std::vector<BubbleType>{BubbleType::RED});
  ASSERT_EQ(level.Tiles.size(), 10U);
  EXPECT_EQ(level.Tiles[2].BubbleType, BubbleType::BLUE);
  // A bare number sets the kind and nothing else. Tile 2 therefore has the same kind as tile 6,
  // but keeps the default for being iced.
  EXPECT_FALSE(level.Tiles[2].isIced);
  EXPECT_EQ(level.Tiles[6].BubbleType, BubbleType::BLUE);
  EXPECT_TRUE(level.Tiles[6].isIced);
  EXPECT_EQ(level.Tiles[6].fireArrowStartDirection, GridDirection::TOP_LEFT);
  EXPECT_EQ(level.Tiles[9].BubbleType, BubbleType::DUMMY);
  // Absent: the record's own defaults.
  EXPECT_EQ(level.neroOrbFillCount, 40);
  EXPECT_EQ(level.avgRemainingMovesOnWin, 50);
  EXPECT_FLOAT_EQ(level.zoningLockPercentage, 30);
  EXPECT_FLOAT_EQ(level.gridStartX, -2.25F);
  EXPECT_FLOAT_EQ(level.gridStartY, 8.2F);
  EXPECT_FLOAT_EQ(level.sideWallPosition, 2.53F);
  EXPECT_FLOAT_EQ(level.cameraStartY, -1);
  EXPECT_EQ(level.gameMode, GameMode::CLEAR_THE_BUBBLES);
  EXPECT_EQ(level.infiniteBoosterType, InGameBooster::booster1);
  EXPECT_TRUE(level.levelPhases.empty());

  // An empty object is a whole level too: even the grid size may be left out.
  const LevelReadResult empty = ReadLevel("{}");
  ASSERT_TRUE(empty.record);
  EXPECT_EQ(empty.record->shotsCount, 50);
  EXPECT_EQ(empty.record->Grid_Width, 9);
  EXPECT_EQ(empty.record->Grid_Height, 9);
}

TEST(LevelFileTest, PhasesAreWholeRecordsCheckedLikeTheLevel) {
  // The second phase gives its shots and nothing more, yet has a height of 9: a phase fills its
  // gaps with the record's defaults, as a level does.
  const LevelReadResult read = ReadLevel(R"({"isPuzzleLevel": true,
      "levelPhases": [{"Grid_Width": 3, "Tiles": [4, 4, 4]}, {"shotsCount": 7}]})");
  ASSERT_TRUE(read.record) << read.refusal;
  ASSERT_EQ(read.record->levelPhases.size(), 2U);
  EXPECT_EQ(read.record->levelPhases[0].Tiles[1].BubbleType, BubbleType::YELLOW);
  EXPECT_EQ(read.record->levelPhases[1].shotsCount, 7);
  EXPECT_EQ(read.record->levelPhases[1].Grid_Height, 9);

  // One bad phase refuses the whole level. The reason gives the way to the tile through both
  // lists, counted from zero, so the empty phase 0 has passed and the fault is in the second one.
  const LevelReadResult bad = ReadLevel(R"({"levelPhases": [{}, {"Tiles": [60]}]})");
  EXPECT_FALSE(bad.record);
  EXPECT_EQ(bad.refusal, "levelPhases[1].Tiles[0] has kind 60, which names no bubble");
}

// A level text that must be refused, and the part of the log line that says why.
struct Refusal {
  const char* text;
  const char* reason;
};

TEST(LevelFileTest, EachRefusalIsNamedInTheLogAndLeavesAMissingRecordInItsList) {
  // Sizes and directions are tried one step outside their range: widths 0 and 14 for 1 to 13,
  // height 301 for 1 to 300, direction 6 for 0 to 5.
  const Refusal refusals[] = {
      {R"({"Tiles": [1, 54]})", "Tiles[1] has kind 54, which names no bubble"},
      {R"({"Tiles": [1, -1]})", "Tiles[1] has kind -1, which names no bubble"},
      {R"({"Tiles": [{"BubbleType": 47, "fireArrowStartDirection": 6}]})", "Tiles[0] has direction 6, not 0 to 5"},
      {R"({"Grid_Width": 0})", "Grid_Width is 0, not 1 to 13"},
      {R"({"Grid_Width": 14})", "Grid_Width is 14, not 1 to 13"},
      {R"({"Grid_Height": -3})", "Grid_Height is -3, not 1 to 300"},
      {R"({"Grid_Height": 301})", "Grid_Height is 301, not 1 to 300"},
      {R"({"startingBubbles": [1, 17]})", "startingBubbles[1] is kind 17, which the cannon cannot load"},
      {R"({"startingBubbles": [99]})", "startingBubbles[0] is kind 99, which the cannon cannot load"},
      {R"({"isPuzzleLevel": true})", "a puzzle level without levelPhases"},
      {R"({"Tiles": [1, 2)", "parse error"},
  };
  for (const Refusal& refusal : refusals) {
    // A fresh trap and folder for each case keep the counts below to this case's own lines.
    ErrorTrap log;
    TempFolder folder;
    // Good files on both sides of the bad one show that its entry stays in place as null and that
    // reading goes on after it.
    folder.Write("1.json", R"({"shotsCount": 11})");
    folder.Write("2.json", refusal.text);
    folder.Write("3.json", R"({"shotsCount": 33})");
    const LevelList levels = LoadLevelFolder(folder.Path());
    // An assertion, since the lines below index the list up to 2 and would run past the end of a
    // shorter one.
    ASSERT_EQ(levels.size(), 3U) << refusal.text;
    EXPECT_FALSE(levels[1]) << refusal.text;
    EXPECT_EQ(levels[2]->shotsCount, 33) << refusal.text;
    EXPECT_EQ(log.CountLines(folder.Path() + "/2.json is left out"), 1) << refusal.text;
    EXPECT_EQ(log.CountLines(refusal.reason), 1) << refusal.text;
  }
}

TEST(LevelFileTest, TheStartingBallsTheGridDropsAndAnUnknownBoosterDoNotCostTheLevel) {
  // The reader keeps all six entries and leaves it to the grid to drop some. Kinds 17 and 99 in
  // the cases above are different: they refuse the level.
  const LevelReadResult dropped = ReadLevel(R"({"startingBubbles": [0, 7, 38, 2, 8, 52]})");
  ASSERT_TRUE(dropped.record) << dropped.refusal;
  EXPECT_EQ(dropped.record->startingBubbles.size(), 6U);

  // A number that names no booster turns the forced booster off and puts the type back to its
  // default, so the level is still played. Numbers count from zero and names from one: 4 below is
  // booster5, and 5 is one past it.
  const LevelReadResult booster = ReadLevel(R"({"isForceInfiniteBooster": true, "infiniteBoosterType": 5})");
  ASSERT_TRUE(booster.record) << booster.refusal;
  EXPECT_FALSE(booster.record->isForceInfiniteBooster);
  EXPECT_EQ(booster.record->infiniteBoosterType, InGameBooster::booster1);
  ASSERT_EQ(booster.warnings.size(), 1U);
  EXPECT_EQ(booster.warnings[0], "infiniteBoosterType 5 names no booster and is ignored");

  const LevelReadResult kept = ReadLevel(R"({"isForceInfiniteBooster": true, "infiniteBoosterType": 4})");
  ASSERT_TRUE(kept.record);
  EXPECT_TRUE(kept.record->isForceInfiniteBooster);
  EXPECT_EQ(kept.record->infiniteBoosterType, InGameBooster::booster5);
}

TEST(LevelFileTest, AListRunsToItsHighestNumberAndAGapIsAMissingRecord) {
  ErrorTrap log;
  TempFolder folder;
  folder.Write("1.json", R"({"shotsCount": 11})");
  folder.Write("3.json", R"({"shotsCount": 33})");
  folder.Write("notes.txt", "not a level");
  folder.Write("x.json", "{}");
  // The highest numbered name sets the size, not the count of files: 1.json and 3.json give three
  // entries, with null at index 1. The two names without a number add nothing.
  const LevelList levels = LoadLevelFolder(folder.Path());
  ASSERT_EQ(levels.size(), 3U);
  EXPECT_FALSE(levels[1]);
  EXPECT_EQ(log.CountLines("2.json is left out: it cannot be read"), 1);
  EXPECT_TRUE(LoadLevelFolder(folder.Path() + "/none").empty());
}

}  // namespace
}  // namespace popcomb
