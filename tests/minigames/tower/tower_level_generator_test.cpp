/*
 * Checks the generator of tower levels: how many slots the floors of each tower get, which colours
 * fill them, and how difficulty sets the wrong-move budget and rotation speeds. The draws are
 * random, so most tests run over a range of fixed seeds and check rules that must hold for any
 * draw, or collect the values seen. Bounds that cannot be met must be refused before the level
 * record is touched.
 */
#include "minigames/tower/tower_level_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "levels/tower_level_info.h"

namespace popcomb {
namespace {

using namespace TowerLevelGenerator;

// The last two numbers are the largest gap, then the smallest. Starting with 19 and then 21 leaves
// nothing for a third tower, since 18, 20 and 22 are each 1 away from a chosen count. The result
// may therefore be shorter than asked for, and a caller has to check its size.
TEST(TowerLevelGenerator, SlotCountsKeepEveryPairWithinTheGaps) {
  // 18 to 22 with gaps 2 to 4 for three towers leaves only 18, 20 and 22.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    RandomStream random(seed);
    std::vector<int> counts = GenerateUniqueAmountOfBubblesPerFloor(3, 18, 22, 4, 2, random);
    // The counts are sorted so that the comparison does not depend on the order in which they were
    // drawn.
    std::sort(counts.begin(), counts.end());
    if (counts.size() == 3) {
      EXPECT_EQ(counts, (std::vector<int>{18, 20, 22})) << seed;
    }
    // A draw that starts on an odd count runs out of candidates after two; what it returns obeys the gaps all
    // the same.
    for (size_t i = 0; i < counts.size(); ++i) {
      for (size_t j = i + 1; j < counts.size(); ++j) {
        const int gap = std::abs(counts[i] - counts[j]);
        EXPECT_GE(gap, 2) << seed;
        EXPECT_LE(gap, 4) << seed;
      }
    }
  }
}

// Two towers need two different counts, but 12 to 12 offers one, so the draw returns nothing and
// the level is refused. The budget of 42 and the single tower are marks: if the generator wrote
// anything before giving up, one of them would change.
TEST(TowerLevelGenerator, ImpossibleBoundsLeaveTheRecordAsItWas) {
  RandomStream random(3);
  EXPECT_TRUE(GenerateUniqueAmountOfBubblesPerFloor(2, 12, 12, 0, 0, random).empty());
  TowerLevelInfo level;
  level.maxWrongeMoves = 42;
  level.Towers.emplace_back();
  TowerGenerationBounds bounds;
  bounds.minAmountOfTowers = bounds.maxAmountOfTowers = 2;
  bounds.minAmountOfBubblesPerFloor = bounds.maxAmountOfBubblesPerFloor = 12;
  EXPECT_FALSE(GenerateTowerLevel(level, LevelDifficultyTypes::Normal, bounds, random));
  EXPECT_EQ(level.maxWrongeMoves, 42);
  ASSERT_EQ(level.Towers.size(), 1U);
  // 22 is what a newly made tower holds, so the entry added above has not been replaced or
  // resized.
  EXPECT_EQ(level.Towers[0].towerFloorRadiusCount, 22);
  // A difficulty with no speed lists is refused the same way.
  EXPECT_FALSE(GenerateTowerLevel(level, static_cast<LevelDifficultyTypes>(7), TowerGenerationBounds{}, random));
  EXPECT_EQ(level.Towers.size(), 1U);
  EXPECT_EQ(level.maxWrongeMoves, 42);
}

// The third argument is the largest allowed distance, the fourth the smallest, and both ends count
// as allowed. For 20, the values 10 and 27 are 10 and 7 away and pass; 26 is 6 away and 9 is 11
// away, so both fail. With no earlier values everything passes, even under limits that nothing
// could meet.
TEST(TowerLevelGenerator, UniqueValuesWithinThreshold) {
  EXPECT_TRUE(UniqueValuesWithinThreshold(5, {}, 0, 100));
  EXPECT_TRUE(UniqueValuesWithinThreshold(20, {10, 27}, 10, 7));
  EXPECT_FALSE(UniqueValuesWithinThreshold(20, {10, 26}, 10, 7));
  EXPECT_FALSE(UniqueValuesWithinThreshold(20, {9}, 10, 7));
}

// All towers of a level take their colours from the start of the same shuffled list. With at most
// 3 colours per tower, the whole level then has at most 3 as well; a separate shuffle per tower
// could bring in up to 6.
TEST(TowerLevelGenerator, TowersUseTheFirstColoursOfOneShuffledList) {
  TowerGenerationBounds bounds;
  bounds.minAmountOfTowers = bounds.maxAmountOfTowers = 2;
  bounds.minAmountOfBubblesPerFloor = 10;
  bounds.maxAmountOfBubblesPerFloor = 22;
  bounds.minimumGapBetweenTowers = 7;
  bounds.maxGapBetweenTowers = 12;
  bounds.minAmountOfColors = 2;
  bounds.maxAmountOfColors = 3;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    RandomStream random(seed);
    TowerLevelInfo level;
    ASSERT_TRUE(GenerateTowerLevel(level, LevelDifficultyTypes::Normal, bounds, random));
    ASSERT_EQ(level.Towers.size(), 2U);
    std::set<BubbleType> all;
    for (const TowerData& tower : level.Towers) {
      std::set<BubbleType> own;
      // The stored height and the number of floors must agree, and the same goes for the slot
      // count and the tiles below, because they describe the same tower twice.
      ASSERT_EQ(static_cast<int>(tower.towerFloorsData.size()), tower.towerHeight);
      for (const TowerFloorData& floor : tower.towerFloorsData) {
        // Every slot holds a bubble: nothing can stand over an empty slot.
        ASSERT_EQ(static_cast<int>(floor.tilesPerFloorData.size()), tower.towerFloorRadiusCount);
        for (const TowerTileData& tile : floor.tilesPerFloorData) {
          EXPECT_NE(tile.BubbleType, BubbleType::EMPTY);
          own.insert(tile.BubbleType);
        }
      }
      EXPECT_LE(own.size(), 3U);
      all.insert(own.begin(), own.end());
    }
    EXPECT_LE(all.size(), 3U) << seed;
    // Towers come in ascending order of slots, so the difference on the next line is positive and
    // needs no absolute value.
    EXPECT_LT(level.Towers[0].towerFloorRadiusCount, level.Towers[1].towerFloorRadiusCount);
    EXPECT_GE(level.Towers[1].towerFloorRadiusCount - level.Towers[0].towerFloorRadiusCount, 7);
  }
}

// Gathers the values drawn over 60 seeds and compares them as whole sets. A speed that is not on
// the list fails the test, and so does a listed speed that is never drawn.
TEST(TowerLevelGenerator, DifficultyGivesTheBudgetAndTheSpeeds) {
  struct Case {
    LevelDifficultyTypes difficulty;
    int budget;
    std::set<float> speeds;
    std::set<float> increments;
  };
  const Case cases[] = {
      {LevelDifficultyTypes::Normal, 10, {25, 37.5F}, {0}},
      {LevelDifficultyTypes::Hard, 8, {37.5F, 50}, {0, 0.5F}},
      {LevelDifficultyTypes::SuperHard, 5, {25, 37.5F, 50}, {0, 0.5F, 1}},
  };
  for (const Case& c : cases) {
    TowerGenerationBounds bounds;
    std::set<float> speeds;
    std::set<float> increments;
    // Speeds are collected without their sign, so the direction is tracked here: index 1 for a
    // positive speed, index 0 otherwise. Both must occur for every difficulty.
    bool turnsBothWays[2] = {false, false};
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      RandomStream random(seed);
      TowerLevelInfo level;
      ASSERT_TRUE(GenerateTowerLevel(level, c.difficulty, bounds, random));
      EXPECT_EQ(level.maxWrongeMoves, c.budget);
      // The authored difficulty is not the generator's to write.
      EXPECT_EQ(level.levelDifficulty, LevelDifficultyTypes::Normal);
      for (const TowerData& tower : level.Towers) {
        speeds.insert(std::abs(tower.wholeTowerRotationSpeed));
        turnsBothWays[tower.wholeTowerRotationSpeed > 0 ? 1 : 0] = true;
        increments.insert(tower.incrementalSpeedVal);
        EXPECT_FLOAT_EQ(tower.radiusFactor, 0.075F);
      }
    }
    EXPECT_EQ(speeds, c.speeds);
    EXPECT_EQ(increments, c.increments);
    EXPECT_TRUE(turnsBothWays[0] && turnsBothWays[1]);
  }
  // An unknown difficulty gives a budget of 0 and an empty list instead of an error. The empty
  // list is what makes the generator refuse such a level.
  EXPECT_EQ(WrongMovesBudget(static_cast<LevelDifficultyTypes>(7)), 0);
  EXPECT_TRUE(RotationSpeeds(static_cast<LevelDifficultyTypes>(7)).empty());
}

// The shuffle works on the list it is given. Its order is not checked, since any order is valid;
// sorting a copy shows that no entry was lost or doubled. A single entry must pass through
// unchanged, and the list is also the return value.
TEST(TowerLevelGenerator, ShuffleKeepsTheEntries) {
  RandomStream random(5);
  std::vector<int> list{1, 2, 3, 4, 5, 6};
  Shuffle(list, random);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  std::vector<int> one{9};
  EXPECT_EQ(Shuffle(one, random), std::vector<int>{9});
}

}  // namespace
}  // namespace popcomb
