// The saga map's rules over plain data: a level's difficulty, which stages the map builds and how each one looks,
// and when the gift box of a tenth level is due.
#pragma once

#include "levels/grid_vocabulary.h"
#include "levels/levels_difficulty.h"

namespace popcomb {

// The map shows three levels behind the current one and thirty-nine ahead.
constexpr int kSagaFirstOffset = -3;
constexpr int kSagaLastOffset = 39;
constexpr int kSagaStageCount = kSagaLastOffset - kSagaFirstOffset + 1;
// Every tenth level carries a gift.
constexpr int kSagaGiftEvery = 10;
// The first-try badge only shows once a player is past the first levels.
constexpr int kSagaFirstTryFromLevel = 8;

// The listed levels are labelled from the lists; from this level on a fixed pattern in every twenty does it.
constexpr int kSagaPatternFromLevel = 102;

// A level's difficulty for the play button and the win rewards. Below the pattern a level in both lists counts as
// hard.
LevelDifficultyTypes SagaLevelType(const LevelsDifficulty& lists, int level);

// Which difficulty art a stage wears; unlike the level type, a stage may wear both.
struct SagaHardArt {
  bool hard = false;
  bool superHard = false;
};
SagaHardArt SagaStageHardArt(const LevelsDifficulty& lists, int level);

// The gift check of one build: whether the box opens, and what "GotGift" holds afterwards.
struct SagaGiftCheck {
  bool isOpenGift = false;
  int gotGift = 0;
};
SagaGiftCheck CheckSagaGift(int level, int gotGift);

// How one stage looks, from the level it shows and the current level.
enum class SagaStageKind { Blank, Passed, Current, Next };
struct SagaStageLook {
  SagaStageKind kind = SagaStageKind::Next;
  bool isGift = false;
  // The badge of a level won at the first try; the one just passed gets it with its animation instead.
  bool isFirstTry = false;
  bool isFirstTryAnimated = false;
  // The stage just passed fills its track with an animation; older ones are full at once.
  bool isLoadingAnimated = false;
};
// `pastAttempts(d)` is the attempt count of the level won d levels ago (0 the latest).
template <class PastAttempts>
SagaStageLook SagaStageLookOf(int stageNumber, int levelNumber, PastAttempts pastAttempts) {
  SagaStageLook look;
  if (stageNumber <= 0) {
    look.kind = SagaStageKind::Blank;
    return look;
  }
  look.isGift = stageNumber > levelNumber && stageNumber % kSagaGiftEvery == 0;
  if (stageNumber == levelNumber) {
    look.kind = SagaStageKind::Current;
    return look;
  }
  if (stageNumber > levelNumber) return look;
  look.kind = SagaStageKind::Passed;
  const int delta = levelNumber - stageNumber - 1;
  if (levelNumber > kSagaFirstTryFromLevel && delta > 0 && pastAttempts(delta) == 1) look.isFirstTry = true;
  if (stageNumber == levelNumber - 1) {
    look.isLoadingAnimated = true;
    look.isFirstTryAnimated = levelNumber > kSagaFirstTryFromLevel && pastAttempts(0) == 1;
  }
  return look;
}

// Whether a stage starts a theme backdrop: the first stage of the map always, others where a theme begins
// ((n - 1) mod levelsPerTheme is 0; 0 means level 1 only, -1 every stage). Never below level 1.
bool SagaStageHasTheme(int stageNumber, bool isFirstStage, int levelsPerTheme);

// The episode race's flags: the start on the race's first level, the end on its last.
struct SagaRaceFlags {
  bool isStart = false;
  bool isEnd = false;
};
SagaRaceFlags SagaRaceFlagsOf(int stageNumber, int raceStartingLevel, int distanceRun);

}  // namespace popcomb
