// Which levels are labelled hard or super-hard: the numbers listed with the game, and past level 101 a fixed
// pattern in every twenty.
#pragma once

#include <vector>

namespace popcomb {

struct LevelsDifficulty {
  std::vector<int> hard;
  std::vector<int> superHard;

  bool GetIsLevelHard(int levelNumber) const;
  bool GetIsLevelSuperHard(int levelNumber) const;
};

}  // namespace popcomb
