/*
 * Answers whether a level number is hard or super-hard from two lists read out of a JSON file,
 * joined by a rule on the remainder by 20 for higher numbers. A read that throws a standard
 * exception ends in two empty lists, so the rule still answers without the file.
 */
#include "levels/levels_difficulty.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/json/json.h"

namespace popcomb {

bool LevelsDifficulty::GetIsLevelHard(int levelNumber) const {
  if (std::ranges::find(hard, levelNumber) != hard.end()) return true;
  if (levelNumber < 102) return false;
  // Level 105 leaves 5 and is hard, 120 leaves 0 and is not. The list is asked first, so it can
  // mark a number the rule would pass over.
  const int place = levelNumber % 20;
  return place == 5 || place == 8 || place == 17 || place == 19;
}

bool LevelsDifficulty::GetIsLevelSuperHard(int levelNumber) const {
  if (std::ranges::find(superHard, levelNumber) != superHard.end()) return true;
  if (levelNumber <= 101) return false;
  // Level 102 leaves 2 and 113 leaves 13. Neither remainder is in the hard rule, so the two rules
  // never overlap, though the lists can.
  const int place = levelNumber % 20;
  return place == 2 || place == 13;
}

namespace {

// Whole numbers only; anything else in a list is named in the log and skipped.
std::vector<int> ReadLevelNumbers(const Json::Value& file, const char* key, const std::string& path) {
  std::vector<int> numbers;
  const auto found = file.find(key);
  // A missing key gives an empty list without a log line, unlike a key of the wrong type.
  if (found == file.end()) return numbers;
  if (!found->is_array()) {
    Log::Warning("{}: \"{}\" is not a list of level numbers", path, key);
    return numbers;
  }
  for (const Json::Value& entry : *found) {
    if (!entry.is_number_integer()) {
      Log::Warning("{}: \"{}\" holds {}, which is no level number", path, key, Json::Dump(entry));
      continue;
    }
    numbers.push_back(entry.get<int>());
  }
  return numbers;
}

}  // namespace

LevelsDifficulty LoadLevelsDifficulty(const std::string& path) {
  try {
    const Json::Value file = Json::ReadFile(path);
    if (!file.is_object()) {
      Log::Warning("{}: the level difficulty file is not an object", path);
      return {};
    }
    return {.hard = ReadLevelNumbers(file, "hard", path), .superHard = ReadLevelNumbers(file, "superHard", path)};
  } catch (const std::exception& error) {
    Log::Warning("The level difficulty lists are left empty: {}", error.what());
    return {};
  }
}

LevelsDifficulty LoadLevelsDifficulty() { return LoadLevelsDifficulty(Paths::Content() + "/levels_difficulty.json"); }

}  // namespace popcomb
