#include "levels/levels_difficulty.h"

#include <algorithm>

namespace popcomb {

bool LevelsDifficulty::GetIsLevelHard(int levelNumber) const {
  if (std::ranges::find(hard, levelNumber) != hard.end()) return true;
  if (levelNumber < 102) return false;
  const int place = levelNumber % 20;
  return place == 5 || place == 8 || place == 17 || place == 19;
}

bool LevelsDifficulty::GetIsLevelSuperHard(int levelNumber) const {
  if (std::ranges::find(superHard, levelNumber) != superHard.end()) return true;
  if (levelNumber <= 101) return false;
  const int place = levelNumber % 20;
  return place == 2 || place == 13;
}

}  // namespace popcomb
