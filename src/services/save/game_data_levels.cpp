// The saga's and the tower's place in their level lists.
#include <numeric>

#include "framework/util/shuffle.h"
#include "services/save/game_data.h"
#include "services/save/save_rules.h"

namespace popcomb {

// Bundles references to one mode's fields, so a write through the returned track, even a temporary
// one, changes GameData itself. The braces fill the members by position, so their order must match
// LevelTrack's declaration.
GameData::LevelTrack GameData::Track(bool isTowerMinigame) {
  if (isTowerMinigame) {
    return {currentTowerlevel, currentTowerlevelIndexInFolder, randomListOfTowerLevelIndices,
            currentLoadedTowerLevelFolder, maxTowerLevelsInGame};
  }
  return {currentlevel, currentlevelIndexInFolder, randomListOfLevelIndices, currentLoadedLevelFolder, maxLevelsInGame};
}

void GameData::SetLevelsFolderName(const std::string& val, bool isTowerMinigame) {
  Track(isTowerMinigame).folder = val;
  Save();
}

void GameData::SetMaxLevelsINGame(int val, bool isTowerMinigame) {
  Track(isTowerMinigame).maxLevels = val;
  Save();
}

void GameData::SetCurrentlevelIndexInFolder(int val, bool isTowerMinigame) {
  Track(isTowerMinigame).indexInFolder = val;
  Save();
}

// The reference is to the live list, which AdvanceLevel, CreateListOfRandomLevelIndices and
// ClearRandomListOfLevelIndices change; copy it to keep a state.
const std::vector<int>& GameData::GetRandomListOfLevelIndices(bool isTowerMinigame) {
  return Track(isTowerMinigame).shuffled;
}

int GameData::GetMaxLevelsInGameType(bool isTowerMinigame) { return Track(isTowerMinigame).maxLevels; }

int GameData::GetCurrentlevelIndexInFolder(bool isTowerMinigame) { return Track(isTowerMinigame).indexInFolder; }

void GameData::AdvanceLevel(bool isTowerMinigame) {
  // The const covers the track, not the fields its references name, so the rule can still change
  // them.
  const LevelTrack track = Track(isTowerMinigame);
  SaveRules::AdvanceLevel(track.level, track.indexInFolder, track.shuffled, track.maxLevels);
  Save();
}

void GameData::AdvanceLevelCustom(int amount, bool isTowerMinigame) {
  const LevelTrack track = Track(isTowerMinigame);
  SaveRules::AdvanceLevelCustom(track.level, track.indexInFolder, amount, track.maxLevels);
  Save();
}

void GameData::CreateListOfRandomLevelIndices(int originalLevelsCount, bool isTowerMinigame) {
  // The temporary track ends with this line, but the reference names the GameData field and stays
  // valid.
  std::vector<int>& shuffled = Track(isTowerMinigame).shuffled;
  // Drops what was left of an older list; a negative count gives an empty one.
  shuffled.assign(static_cast<size_t>(std::max(0, originalLevelsCount)), 0);
  // A count of 4 gives 0, 1, 2, 3, so each index occurs exactly once before the order is mixed.
  std::iota(shuffled.begin(), shuffled.end(), 0);
  Ombrelix::Shuffle(shuffled, originalLevelsCount);
  Save();
}

void GameData::ClearRandomListOfLevelIndices(bool isTowerMinigame) {
  // With the list empty, AdvanceLevel steps the index again, from where it stood when the shuffled
  // list took over unless a setter or a jump moved it since.
  Track(isTowerMinigame).shuffled.clear();
  Save();
}

void GameData::SetIsFinishedTowerMinigame(bool val) {
  isFinishedTowerMinigame = val;
  Save();
}

void GameData::SetIsSkippedTowerMinigame(bool val) {
  isSkippedTowerMinigame = val;
  Save();
}

}  // namespace popcomb
