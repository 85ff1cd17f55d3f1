// Which levels are labelled hard or super-hard: the numbers listed with the game, and past level 101 a fixed
// pattern in every twenty.
#pragma once

#include <string>
#include <vector>

namespace popcomb {

struct LevelsDifficulty {
  std::vector<int> hard;
  std::vector<int> superHard;

  bool GetIsLevelHard(int levelNumber) const;
  bool GetIsLevelSuperHard(int levelNumber) const;
};

// The lists shipped in content/levels_difficulty.json. A file that cannot be read is logged and marks no level
// below 102, where the pattern takes over anyway.
LevelsDifficulty LoadLevelsDifficulty();
// The same from any file, for tests and tools.
LevelsDifficulty LoadLevelsDifficulty(const std::string& path);

}  // namespace popcomb
