/*
 * Turns a win streak into a skill level, and that level together with the owned boosters into a
 * change of the move budget. The free functions work on plain numbers only; the GameManager
 * methods at the end collect those numbers from the save, the level, the race and the remote
 * settings, and pass them on.
 */
#include "play/difficulty.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "levels/level_manager.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "ports/race_level.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"

namespace popcomb {

int WinsPerSkillLevel(const DynamicDifficultyConfig& config) {
  return std::max(1, config.winStreakToIncrementSkillLevel);
}

int SkillLevel(int winStreak, const DynamicDifficultyConfig& config) {
  // The division is done in doubles and then floored: a streak of 7 at 3 wins per level is 2.33,
  // so level 2. Only the top is capped here.
  const double skill = std::floor(static_cast<double>(winStreak) / static_cast<double>(WinsPerSkillLevel(config)));
  return static_cast<int>(std::min(skill, static_cast<double>(config.maxSkillLevel)));
}

// Example: 30 shots, average 25, delta 2 and a skill cut of 12. As 18 is below 23, the skill cut
// becomes 30 - 25 + 2 = 7. A booster cut of 2 leaves 21, which is at least 10, so the result is
// -9.
int MovesToDeduct(const MoveCutInput& input, const DynamicDifficultyConfig& config) {
  const int shots = input.shotsCount;
  const int avg = input.avgMovesUsed;
  int skillCut = input.skillLevel * config.movesToDeductPerSkillLevel;
  // Skill alone never takes the budget below the average moves less the delta.
  if (shots - skillCut < avg - input.maxDeltaUnderAvg) skillCut = shots - avg + input.maxDeltaUnderAvg;
  // This part is all or nothing: when it would break the limit below it is dropped whole, not
  // trimmed to fit.
  int boosterCut = std::min(config.movesToDeductPerBooster * input.ownedBoosters, config.maxMovesToDeductForBoosters);
  // Boosters never leave fewer than 10 moves, and the first-use tutorial must be playable.
  if (shots - skillCut - boosterCut < 10 || input.isBoosterTutorial) boosterCut = 0;
  if (skillCut + boosterCut < shots) return -(skillCut + boosterCut);
  return 0;
}

int GameManager::CalculatePlayerSkillLevel() const {
  return SkillLevel(_gameData->currentWinStreak, ABManager::DynamicDifficultyConfig());
}

int GameManager::GetDynamicDifficultyMovesToDeduct() const {
  const DynamicDifficultyConfig& config = ABManager::DynamicDifficultyConfig();
  if (!_LevelInfo || !_LevelManager) return 0;
  // The minimum is inclusive: the level with exactly that number is already cut.
  if (_LevelManager->GetCurrentLevelNumber(false) < config.minLevelToActivateDynamicDifficulty) return 0;
  // The bar's open panel at the start is its first-use tutorial: such a level may be spared any cut.
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  // Two flags of the bar matter: inUse, together with the config switch, spares the level the
  // whole cut here, while hasTutorial below drops only the booster part.
  if (config.isTurnOffInTutorialLevels && bar && bar->inUse) return 0;
  const Ref<IRaceLevel> race = Ports::RaceOfCurrentLevel();
  // AddSaturated holds the booster total at the limit of int, where a plain sum of large counts
  // would overflow. The race's delta is read only if there is a race and it is active for this
  // level.
  const MoveCutInput input{
      .shotsCount = _LevelInfo->shotsCount,
      .avgMovesUsed = _LevelInfo->avgMovesUsed,
      .skillLevel = CalculatePlayerSkillLevel(),
      .ownedBoosters =
          AddSaturated(AddSaturated(_gameData->booster1Count, _gameData->booster2Count), _gameData->booster3Count),
      .maxDeltaUnderAvg = race && race->IsActivateNewDDAvgMovesToWin() ? race->DDMaxDeltaUnderAvgMovesToWin()
                                                                       : config.maxDeltaUnderAvgMovesToWin,
      .isBoosterTutorial = bar && bar->hasTutorial};
  return MovesToDeduct(input, config);
}

}  // namespace popcomb
