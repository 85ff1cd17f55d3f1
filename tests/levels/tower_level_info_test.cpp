// Tower level files: what they read to, what they refuse, and that a written record reads back the same.
#include "levels/tower_level_info.h"

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using enum BubbleType;

TEST(TowerLevelFile, ReadsBareTilesAndKeepsTheDefaultsOfWhatItLacks) {
  // Each floor has three slots, and a tile may be a bare number or an object. The second floor
  // gives four tiles, which is accepted; too few are refused, as the next test shows.
  const TowerLevelReadResult read = ReadTowerLevel(R"({ "startingBubbles": [3, 1],
    "Towers": [ { "towerFloorRadiusCount": 3, "towerHeight": 2,
                  "towerFloorsData": [ { "tilesPerFloorData": [0, 4, {"BubbleType": 0}] },
                                       { "tilesPerFloorData": [1, 1, 6, 2] } ] } ] })");
  ASSERT_TRUE(read.record) << read.refusal;
  const TowerLevelInfo& level = *read.record;
  EXPECT_EQ(level.maxWrongeMoves, 10);
  EXPECT_EQ(level.startingBubbles, (std::vector<BubbleType>{GREEN, RED}));
  const TowerData& tower = level.Towers.front();
  EXPECT_FLOAT_EQ(tower.wholeTowerRotationSpeed, -50);
  EXPECT_FLOAT_EQ(tower.radiusFactor, 0.075F);
  EXPECT_EQ(tower.towerFloorsData[0].tilesPerFloorData[1].BubbleType, YELLOW);
  // A tile past the slot count is read and left alone.
  EXPECT_EQ(tower.towerFloorsData[1].tilesPerFloorData[3].BubbleType, BLUE);
}

TEST(TowerLevelFile, RefusesTowersThatCannotBeBuilt) {
  // The reason is a piece of the refusal and may stand anywhere in it, so the words around it are
  // free to change.
  struct Case {
    const char* text;
    const char* reason;
  };
  // Kind 0 is refused here as a starting bubble, though the test above reads it as a tile. That
  // case carries a tower that could be built, so the tower cannot be what is refused.
  const Case cases[] = {
      {R"({ "Towers": [] })", "no Towers"},
      {R"({ "Towers": [ { "towerFloorRadiusCount": 2, "towerHeight": 2,
                          "towerFloorsData": [ { "tilesPerFloorData": [1, 1] } ] } ] })",
       "1 floors for a height of 2"},
      {R"({ "Towers": [ { "towerFloorRadiusCount": 3, "towerHeight": 1,
                          "towerFloorsData": [ { "tilesPerFloorData": [1, 1] } ] } ] })",
       "2 tiles for 3 slots"},
      {R"({ "Towers": [ { "towerFloorRadiusCount": 2, "towerHeight": 1,
                          "towerFloorsData": [ { "tilesPerFloorData": [1, 9] } ] } ] })",
       "no tower bubble"},
      {R"({ "Towers": [ { "towerFloorRadiusCount": 0, "towerHeight": 1, "towerFloorsData": [ {} ] } ] })",
       "towerFloorRadiusCount is 0"},
      {R"({ "startingBubbles": [0], "Towers": [ { "towerFloorRadiusCount": 1, "towerHeight": 1,
            "towerFloorsData": [ { "tilesPerFloorData": [1] } ] } ] })",
       "cannot load"},
      {R"({ "Towers": [ )", "parse error"},
  };
  for (const Case& c : cases) {
    const TowerLevelReadResult read = ReadTowerLevel(c.text);
    EXPECT_FALSE(read.record) << c.text;
    EXPECT_NE(read.refusal.find(c.reason), std::string::npos) << read.refusal;
  }
}

TEST(TowerLevelFile, AWrittenRecordReadsBackTheSameWithOneFloorALine) {
  TowerLevelInfo level;
  level.maxWrongeMoves = 5;
  level.startingBubbles = {CYAN};
  level.towerParentLocalEuler = {0, 15, 0};
  for (const int slots : {8, 15}) {
    TowerData& tower = level.Towers.emplace_back();
    tower.towerFloorRadiusCount = slots;
    tower.towerHeight = 2;
    // A half and a quarter are exact in binary, so writing them as text and reading them back
    // loses nothing.
    tower.zPos = 0.5F;
    tower.incrementalSpeedVal = 0.25F;
    for (int floor = 0; floor < 2; ++floor) {
      TowerFloorData& data = tower.towerFloorsData.emplace_back();
      for (int slot = 0; slot < slots; ++slot) {
        // Kinds run through 0 to 6 and shift by one on the upper floor, so exchanged floors or
        // slots would show. Slot 14 of floor 1 gets (14 + 1) % 7 = 1, the value checked below.
        data.tilesPerFloorData.push_back({static_cast<BubbleType>((slot + floor) % 7)});
      }
    }
  }
  const std::string text = WriteTowerLevel(level);
  const TowerLevelReadResult read = ReadTowerLevel(text);
  ASSERT_TRUE(read.record) << read.refusal << "\n" << text;
  EXPECT_TRUE(read.warnings.empty());
  // Writing the read record again compares everything the text holds in one step. The two checks
  // after it tie single values to what was put in above.
  EXPECT_EQ(WriteTowerLevel(*read.record), text);
  EXPECT_EQ(read.record->Towers[1].towerFloorsData[1].tilesPerFloorData[14].BubbleType, static_cast<BubbleType>(1));
  EXPECT_FLOAT_EQ(read.record->towerParentLocalEuler[1], 15);
  // Two towers of two floors, each floor on a line of its own.
  int floorLines = 0;
  for (size_t at = text.find("tilesPerFloorData"); at != std::string::npos;
       at = text.find("tilesPerFloorData", at + 1)) {
    // The nearest brace before the name opens the floor. The nearest line break stands 9
    // characters before that brace, which leaves room for 8 characters of indent and no other
    // floor on the line.
    EXPECT_EQ(text.rfind('\n', at), text.rfind('{', at) - 9);
    ++floorLines;
  }
  EXPECT_EQ(floorLines, 4);
}

TEST(TowerLevelFile, AFolderIsReadByNumberAndABadFileCountsAsMissing) {
  ErrorTrap log;
  TempFolder folder;
  folder.Write("1.json", R"({ "Towers": [ { "towerFloorRadiusCount": 1, "towerHeight": 1,
                              "towerFloorsData": [ { "tilesPerFloorData": [2] } ] } ] })");
  folder.Write("3.json", "{ broken");
  folder.Write("notes.txt", "not a level");
  // The highest number, 3, sets the size even though that file is broken. Index 1 is null because
  // 2.json does not exist, and index 2 because 3.json cannot be parsed.
  const TowerLevelList list = LoadTowerLevelFolder(folder.Path());
  ASSERT_EQ(list.size(), 3U);
  EXPECT_TRUE(list[0]);
  EXPECT_FALSE(list[1]);
  EXPECT_FALSE(list[2]);
  // A folder that does not exist gives an empty list.
  EXPECT_TRUE(LoadTowerLevelFolder(folder.Path() + "/none").empty());
}

}  // namespace
}  // namespace popcomb
