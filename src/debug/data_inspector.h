// A copy of part of the save record, refreshed after every load and save, for reading the player's state while
// the game runs (the debugger, or a test). It has no screen.
#pragma once

#include <string>
#include <vector>

#include "framework/data/data_manager.h"
#include "framework/injection/di_container.h"
#include "ports/data_inspector.h"
#include "services/save/game_data.h"

namespace popcomb {

class DataInspector final : public Entity, public Ombrelix::Injectable, public IDataInspector {
 public:
  using Interfaces = Ombrelix::InterfaceList<IDataInspector>;

  int currentlevel = 1;
  int currentlevelIndexInFolder = -1;
  int coins = 0;
  // The collected bubbles.
  int specialCurrency1 = 0;
  int stars = 0;
  int booster1Count = 0;
  int booster2Count = 0;
  int booster3Count = 0;
  std::vector<int> past3LevelsAttempts;
  PlayerData playerData;
  BRRaceData _BRRaceData;
  int currentTowerlevel = 1;
  int currentTowerlevelIndexInFolder = -1;
  // Kept as the scene sets it: nothing refreshes it.
  std::vector<int> randomListOfTowerLevelIndices;
  std::string currentLoadedTowerLevelFolder = "Normal Tower Levels";
  int maxTowerLevelsInGame = 3;
  bool isFinishedTowerMinigame = false;
  bool isSkippedTowerMinigame = false;

  void InjectFields(Ombrelix::Injector& in) override;
  void Init() {}
  void UpdateData() override;

 private:
  Ref<GameData> _GameData;
  Ref<Ombrelix::DataManager> _DataManager;
};

}  // namespace popcomb
