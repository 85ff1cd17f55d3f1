/*
 * Copies selected fields of the injected save record into public members whenever UpdateData runs.
 * The members are a snapshot: later changes to the record do not show until the next call.
 */
#include "debug/data_inspector.h"

namespace popcomb {

void DataInspector::InjectFields(Ombrelix::Injector& in) {
  in(_GameData);
  in(_DataManager);
}

void DataInspector::UpdateData() {
  // Without a record the members keep their defaults or the last copy.
  if (!_GameData) return;
  const GameData& data = *_GameData;
  playerData = data.playerData;
  _BRRaceData = data._BRRaceData;
  currentlevel = data.currentlevel;
  currentlevelIndexInFolder = data.currentlevelIndexInFolder;
  coins = data.coins;
  specialCurrency1 = data.totalCollectedBubbles;
  stars = data.stars;
  booster1Count = data.booster1Count;
  booster2Count = data.booster2Count;
  booster3Count = data.booster3Count;
  past3LevelsAttempts = data.past3LevelsAttempts;
  currentTowerlevel = data.currentTowerlevel;
  currentTowerlevelIndexInFolder = data.currentTowerlevelIndexInFolder;
  currentLoadedTowerLevelFolder = data.currentLoadedTowerLevelFolder;
  maxTowerLevelsInGame = data.maxTowerLevelsInGame;
  isFinishedTowerMinigame = data.isFinishedTowerMinigame;
  isSkippedTowerMinigame = data.isSkippedTowerMinigame;
}

}  // namespace popcomb
