// Makes tower level records: random concentric towers inside the designer's bounds, every pair of towers
// differing in slot count by a chosen gap, turn speeds and the wrong-shot budget drawn from a difficulty. Nothing
// in play calls it; tools/tower_levels writes the shipped records with it.
//
//   TowerGenerationBounds bounds;  // one to three towers of 3 to 6 floors
//   TowerLevelGenerator::GenerateTowerLevel(record, LevelDifficultyTypes::Hard, bounds, Random::Rules());
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "levels/bubble_type.h"
#include "levels/grid_vocabulary.h"

namespace popcomb {

struct TowerLevelInfo;
struct TowerData;

// The designer's bounds; each pair is drawn between both ends.
struct TowerGenerationBounds {
  int minAmountOfTowers = 1;
  int maxAmountOfTowers = 1;
  int minAmountOfFloors = 3;
  int maxAmountOfFloors = 5;
  int minAmountOfBubblesPerFloor = 12;
  int maxAmountOfBubblesPerFloor = 22;
  int minAmountOfColors = 2;
  int maxAmountOfColors = 4;
  int minimumGapBetweenTowers = 7;
  int maxGapBetweenTowers = 10;
};

namespace TowerLevelGenerator {

inline constexpr float kRadiusFactor = 0.075F;

// Fills `level` with new towers and its budget; impossible bounds, or a difficulty other than the three, leave it as
// it was. False then.
bool GenerateTowerLevel(TowerLevelInfo& level, LevelDifficultyTypes levelDifficulty,
                        const TowerGenerationBounds& bounds, RandomStream& random);

// One slot count per tower, each at least `minDifference` and at most `maxDifference` from all others; fewer when
// the draws run out of candidates, none when the bounds cannot hold the towers.
std::vector<int> GenerateUniqueAmountOfBubblesPerFloor(int towerCount, int minAmountOfBubblesPerFloor,
                                                       int maxAmountOfBubblesPerFloor, int maxDifference,
                                                       int minDifference, RandomStream& random);
bool UniqueValuesWithinThreshold(int value, const std::set<int>& usedValues, int maxDifference, int minDifference);

// The lists each difficulty draws from; empty for any other value.
std::vector<float> RotationSpeeds(LevelDifficultyTypes levelDifficulty);
std::vector<float> IncrementalRotationSpeeds(LevelDifficultyTypes levelDifficulty);
float GetRotationSpeed(LevelDifficultyTypes levelDifficulty, RandomStream& random);
float GetIncrementalRotationSpeed(LevelDifficultyTypes levelDifficulty, RandomStream& random);
// 10, 8 or 5; 0 for any other value.
int WrongMovesBudget(LevelDifficultyTypes levelDifficulty);

// The narrowest tower first.
void SortTowerDataByFloorRadiusCount(std::vector<TowerData>& towers);

// The six plain colours, in their order.
std::vector<BubbleType> PlainColours();

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, RandomStream& random) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    const int k = random.Range(0, n);
    --n;
    std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
  }
  return list;
}

}  // namespace TowerLevelGenerator
}  // namespace popcomb
