/*
 * Keeps the loss count in the injected GameData rather than in the adapter, so InjectFields has to
 * run before the other methods that read or change it.
 */
#include "levels/difficulty_adapter.h"

#include "engine/core/log.h"
#include "framework/injection/di_container.h"

namespace popcomb {

int DifficultyAdapter::GetDifficultyDecreaseRate() const {
  const int loses = _GameData->numberOfLosesInCurrentLevel;
  // Has to come before the division below, which a threshold of 0 would break.
  if (_numberOfLosesToDecreaseDifficulty == 0) return 0;
  if (_numberOfLosesToDecreaseDifficulty == -1) return -loses;
  // Whole steps only: with a threshold of 2, five losses give 2.
  return loses / _numberOfLosesToDecreaseDifficulty;
}

bool DifficultyAdapter::isSuitableForLevelDifficultyDecrease() const {
  return _GameData->numberOfLosesInCurrentLevel >= _numberOfLosesToDecreaseDifficulty;
}

// Saves at once, so a loss is handed to GameData's saving without waiting for a later step.
void DifficultyAdapter::IncreaseNumberOfLoses() {
  ++_GameData->numberOfLosesInCurrentLevel;
  Log::Info("Loses {}", _GameData->numberOfLosesInCurrentLevel);
  _GameData->Save();
}

void DifficultyAdapter::ResetNumberOfLoses() {
  _GameData->numberOfLosesInCurrentLevel = 0;
  Log::Info("Loses {}", _GameData->numberOfLosesInCurrentLevel);
  _GameData->Save();
}

int DifficultyAdapter::GetCurrentCurrentNumberOfLoses() const { return _GameData->numberOfLosesInCurrentLevel; }

void DifficultyAdapter::InjectFields(Ombrelix::Injector& in) {
  in(_GameData);
  in(_DataManager);
}

}  // namespace popcomb
