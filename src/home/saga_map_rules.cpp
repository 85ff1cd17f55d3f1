/*
 * Works out a level's difficulty, its gift and a stage's marks from plain numbers and the
 * difficulty lists. It keeps no state: the caller passes the gift state in and stores what comes
 * back.
 */
#include "home/saga_map_rules.h"

#include <algorithm>

namespace popcomb {
namespace {

bool IsListed(const std::vector<int>& list, int level) { return std::ranges::find(list, level) != list.end(); }

// Past the lists, the same places in every twenty levels are hard or super hard.
bool IsPatternHard(int level) {
  const int place = level % 20;
  return place == 5 || place == 8 || place == 17 || place == 19;
}
bool IsPatternSuperHard(int level) {
  const int place = level % 20;
  return place == 2 || place == 13;
}

}  // namespace

LevelDifficultyTypes SagaLevelType(const LevelsDifficulty& lists, int level) {
  if (level < kSagaPatternFromLevel) {
    if (IsListed(lists.hard, level)) return LevelDifficultyTypes::Hard;
    if (IsListed(lists.superHard, level)) return LevelDifficultyTypes::SuperHard;
    return LevelDifficultyTypes::Normal;
  }
  // From 102 on the lists no longer matter here: 102 % 20 is 2, so super hard, and 105 % 20 is 5,
  // so hard.
  if (IsPatternHard(level)) return LevelDifficultyTypes::Hard;
  if (IsPatternSuperHard(level)) return LevelDifficultyTypes::SuperHard;
  return LevelDifficultyTypes::Normal;
}

SagaHardArt SagaStageHardArt(const LevelsDifficulty& lists, int level) {
  // Here the lists still count from 102 on, so level 105 listed as super hard wears both.
  SagaHardArt art{.hard = IsListed(lists.hard, level), .superHard = IsListed(lists.superHard, level)};
  if (level >= kSagaPatternFromLevel) {
    art.hard = art.hard || IsPatternHard(level);
    art.superHard = art.superHard || IsPatternSuperHard(level);
  }
  return art;
}

SagaGiftCheck CheckSagaGift(int level, int gotGift) {
  // A build at level 20 opens the box and returns 1, a second one at 20 keeps it shut, and level
  // 21 resets to 0, ready for level 30.
  if (level % kSagaGiftEvery != 0) return {.isOpenGift = false, .gotGift = 0};
  if (gotGift == 0) return {.isOpenGift = true, .gotGift = 1};
  return {.isOpenGift = false, .gotGift = gotGift};
}

bool SagaStageHasTheme(int stageNumber, bool isFirstStage, int levelsPerTheme) {
  if (stageNumber <= 0) return false;
  if (isFirstStage) return true;
  if (levelsPerTheme == -1) return true;
  // Must come before the modulo, which would divide by zero. With 5 levels per theme, levels 1, 6
  // and 11 begin one.
  if (levelsPerTheme == 0) return stageNumber == 1;
  return (stageNumber - 1) % levelsPerTheme == 0;
}

SagaRaceFlags SagaRaceFlagsOf(int stageNumber, int raceStartingLevel, int distanceRun) {
  // The starting level counts as run, so a start of 12 with a distance of 5 ends on 16.
  return {.isStart = stageNumber == raceStartingLevel, .isEnd = stageNumber == raceStartingLevel + distanceRun - 1};
}

}  // namespace popcomb
