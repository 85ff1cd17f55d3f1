// Counts the losses at the current level, from which a level could be made easier after enough of them. It is
// bound for the whole run; no rule of the game asks it yet.
#pragma once

#include "framework/data/data_manager.h"
#include "framework/injection/interfaces.h"
#include "services/save/game_data.h"

namespace popcomb {

class DifficultyAdapter final : public Entity, public Ombrelix::Injectable, public Ombrelix::IInitializable {
 public:
  void Init() override {}

  // How many steps easier: 0 with no threshold, every loss with a threshold of -1, else a step per threshold.
  int GetDifficultyDecreaseRate() const;
  bool isSuitableForLevelDifficultyDecrease() const;
  void IncreaseNumberOfLoses();
  void ResetNumberOfLoses();
  int GetCurrentCurrentNumberOfLoses() const;

  void InjectFields(Ombrelix::Injector& in) override;

 private:
  int _numberOfLosesToDecreaseDifficulty = 2;
  Ref<GameData> _GameData;
  Ref<Ombrelix::DataManager> _DataManager;
};

}  // namespace popcomb
