/*
 * Supplies the numbers a generated tower level is built from: bubbles per floor for each tower,
 * turn speeds and their increments, the wrong moves allowed and the plain colours. The floor
 * counts are drawn one tower at a time, each checked against those already taken. Speeds are drawn
 * from fixed lists by difficulty. Random choices use the caller's stream, so the order of calls
 * decides which numbers each gets.
 */
#include <cstdlib>

#include "engine/core/log.h"
#include "minigames/tower/tower_level_generator.h"

namespace popcomb::TowerLevelGenerator {
namespace {

std::string Joined(const std::vector<int>& values) {
  std::string text;
  for (const int value : values) {
    if (!text.empty()) text += ", ";
    text += std::to_string(value);
  }
  return text;
}

}  // namespace

// The value must keep its distance from every used value, not just the latest. An empty set
// accepts anything, so the first tower is free to take any count in the range.
bool UniqueValuesWithinThreshold(int value, const std::set<int>& usedValues, int maxDifference, int minDifference) {
  for (const int used : usedValues) {
    const int distance = std::abs(value - used);
    if (distance < minDifference || distance > maxDifference) return false;
  }
  return true;
}

std::vector<int> GenerateUniqueAmountOfBubblesPerFloor(int towerCount, int minAmountOfBubblesPerFloor,
                                                       int maxAmountOfBubblesPerFloor, int maxDifference,
                                                       int minDifference, RandomStream& random) {
  Log::Info(" GenerateUniqueAmountOfBubblesPerFloor in towers: {}", towerCount);
  // Both ends count, so 6 to 9 gives a range of 4. The test below then rejects a difference of 4,
  // which would need 5 values, and more than 4 towers, since counts may not repeat.
  const int range = maxAmountOfBubblesPerFloor - minAmountOfBubblesPerFloor + 1;
  if (range < minDifference + 1 || range < maxDifference + 1 || range < towerCount) {
    Log::Info(" Generate Failed, impossible values ");
    return {};
  }
  std::vector<int> result;
  std::set<int> used;
  for (int tower = 0; tower < towerCount; ++tower) {
    std::vector<int> validValues;
    for (int value = minAmountOfBubblesPerFloor; value <= maxAmountOfBubblesPerFloor; ++value) {
      // The separate lookup matters when minDifference is 0, because a repeated value has distance
      // 0 and would pass the threshold test.
      if (used.count(value) == 0 && UniqueValuesWithinThreshold(value, used, maxDifference, minDifference)) {
        validValues.push_back(value);
      }
    }
    // Picks are not taken back, so an early one can block the rest and the result may be shorter
    // than towerCount. For 3 towers, counts 1 to 5 and differences 2 to 4, picking 2 then 4 leaves
    // nothing, though 1, 3, 5 would fit.
    if (validValues.empty()) {
      Log::Info(" Generate Failed, no possible values left, try adapt ");
      Log::Info("Unique amount of bubbles per floor: {}", Joined(result));
      return result;
    }
    Log::Info("current validValues : {}", Joined(validValues));
    Log::Info("current used values: {}", Joined(std::vector<int>(used.begin(), used.end())));
    // The size is passed as the upper end, so this relies on Range leaving that end out. The list
    // is not empty here.
    const int picked = validValues[static_cast<size_t>(random.Range(0, static_cast<int>(validValues.size())))];
    result.push_back(picked);
    used.insert(picked);
    Log::Info("Updaet used values: {}", Joined(std::vector<int>(used.begin(), used.end())));
  }
  Log::Info("{} Unique amount of bubbles per floor: {}", result.size(), Joined(result));
  return result;
}

// Repeated entries weigh the draw: four of Normal's six are 37.5 in size and two are 25. Each size
// appears equally often with both signs, so neither direction is favoured.
std::vector<float> RotationSpeeds(LevelDifficultyTypes levelDifficulty) {
  switch (levelDifficulty) {
    case LevelDifficultyTypes::Normal: return {-25, 25, -37.5F, 37.5F, -37.5F, 37.5F};
    case LevelDifficultyTypes::Hard: return {-37.5F, 37.5F, -50, 50};
    case LevelDifficultyTypes::SuperHard: return {-25, 25, -37.5F, 37.5F, -50, 50};
  }
  return {};
}

// Normal's two zeros mean its turns never speed up, yet a draw from them still takes a number from
// the stream.
std::vector<float> IncrementalRotationSpeeds(LevelDifficultyTypes levelDifficulty) {
  switch (levelDifficulty) {
    case LevelDifficultyTypes::Normal: return {0, 0};
    case LevelDifficultyTypes::Hard: return {0, 0.5F};
    case LevelDifficultyTypes::SuperHard: return {0, 0.5F, 1};
  }
  return {};
}

namespace {

// An empty list, as given for an unlisted difficulty, yields 0 without using the random stream.
float Draw(const std::vector<float>& list, RandomStream& random) {
  if (list.empty()) return 0;
  return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace

float GetRotationSpeed(LevelDifficultyTypes levelDifficulty, RandomStream& random) {
  return Draw(RotationSpeeds(levelDifficulty), random);
}

float GetIncrementalRotationSpeed(LevelDifficultyTypes levelDifficulty, RandomStream& random) {
  return Draw(IncrementalRotationSpeeds(levelDifficulty), random);
}

// A difficulty outside the three cases leaves no wrong moves at all.
int WrongMovesBudget(LevelDifficultyTypes levelDifficulty) {
  switch (levelDifficulty) {
    case LevelDifficultyTypes::Normal: return 10;
    case LevelDifficultyTypes::Hard: return 8;
    case LevelDifficultyTypes::SuperHard: return 5;
  }
  return 0;
}

std::vector<BubbleType> PlainColours() {
  return {BubbleType::RED,    BubbleType::BLUE,  BubbleType::GREEN,
          BubbleType::YELLOW, BubbleType::BLACK, BubbleType::CYAN};
}

}  // namespace popcomb::TowerLevelGenerator
