#include "minigames/tower/tower_level_generator.h"

#include <algorithm>

#include "levels/tower_level_info.h"

namespace popcomb::TowerLevelGenerator {

void SortTowerDataByFloorRadiusCount(std::vector<TowerData>& towers) {
  std::stable_sort(towers.begin(), towers.end(), [](const TowerData& a, const TowerData& b) {
    return a.towerFloorRadiusCount < b.towerFloorRadiusCount;
  });
}

bool GenerateTowerLevel(TowerLevelInfo& level, LevelDifficultyTypes levelDifficulty,
                        const TowerGenerationBounds& bounds, RandomStream& random) {
  // A difficulty without speed lists has nothing to draw the turns from.
  if (RotationSpeeds(levelDifficulty).empty()) return false;
  // A draw between two bounds takes both ends.
  const auto draw = [&random](int min, int max) { return random.Range(min, max + 1); };
  const int towerCount = draw(bounds.minAmountOfTowers, bounds.maxAmountOfTowers);

  std::vector<BubbleType> colours = PlainColours();
  Shuffle(colours, random);
  while (static_cast<int>(colours.size()) > bounds.maxAmountOfColors && !colours.empty())
    colours.erase(colours.begin());

  const std::vector<int> slotCounts = GenerateUniqueAmountOfBubblesPerFloor(
      towerCount, bounds.minAmountOfBubblesPerFloor, bounds.maxAmountOfBubblesPerFloor, bounds.maxGapBetweenTowers,
      bounds.minimumGapBetweenTowers, random);
  if (slotCounts.empty()) return false;

  level.Towers.clear();
  for (const int slots : slotCounts) {
    TowerData tower;
    tower.towerHeight = draw(bounds.minAmountOfFloors, bounds.maxAmountOfFloors);
    tower.towerFloorRadiusCount = slots;
    tower.wholeTowerRotationSpeed = GetRotationSpeed(levelDifficulty, random);
    tower.radiusFactor = kRadiusFactor;
    tower.incrementalSpeedVal = GetIncrementalRotationSpeed(levelDifficulty, random);
    // At least one colour, and no more than the list holds: a count outside it would pick past the list.
    const int colourCount = std::clamp(draw(bounds.minAmountOfColors, static_cast<int>(colours.size())), 1,
                                       static_cast<int>(colours.size()));
    for (int floor = 0; floor < tower.towerHeight; ++floor) {
      TowerFloorData data;
      for (int slot = 0; slot < slots; ++slot) {
        data.tilesPerFloorData.push_back({colours[static_cast<size_t>(random.Range(0, colourCount))]});
      }
      // The floor made last ends up on top.
      tower.towerFloorsData.insert(tower.towerFloorsData.begin(), std::move(data));
    }
    level.Towers.push_back(std::move(tower));
  }
  SortTowerDataByFloorRadiusCount(level.Towers);
  const int budget = WrongMovesBudget(levelDifficulty);
  if (budget > 0) level.maxWrongeMoves = budget;
  return true;
}

}  // namespace popcomb::TowerLevelGenerator
