/*
 * Chooses the active saga and tower lists, reconciles the saved place with them and hands out the
 * record to play. LoadAllLevels has to run before the record getters, since it sets the lists and
 * the sizes used when a new random order is drawn. Progress itself lives in GameData; _level and
 * _Towerlevel are copies refreshed after a move or a lookup. Attempt counts and the session
 * counter are kept in Store instead. Most methods take a flag that selects the saga or the tower
 * side, and the two sides have separate progress.
 */
#include "levels/level_manager.h"

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "framework/injection/di_container.h"
#include "levels/level_position.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

std::string_view AttemptsKey(bool isTowerMinigame) {
  return isTowerMinigame ? LevelManager::kTowerLevelAttemptsKey : LevelManager::kLevelAttemptsKey;
}

// Gathers one side's saved fields into the form that MatchFolder and RecordIndexToPlay take.
// Callers build it anew after changing GameData.
LevelPosition SavedPosition(GameData& data, bool isTowerMinigame) {
  if (isTowerMinigame) {
    return {data.currentTowerlevel, data.currentTowerlevelIndexInFolder, data.randomListOfTowerLevelIndices,
            data.currentLoadedTowerLevelFolder, data.maxTowerLevelsInGame};
  }
  return {data.currentlevel, data.currentlevelIndexInFolder, data.randomListOfLevelIndices,
          data.currentLoadedLevelFolder, data.maxLevelsInGame};
}

}  // namespace

void LevelManager::LoadAllLevels(bool isIgnorePastLoad) {
  // Comes before the early return below, because the tower list has its own test for being loaded
  // already.
  LoadTowerLevels(isIgnorePastLoad);
  // An empty list is tried again on the next call; a filled one stays unless the caller asks to
  // ignore it.
  if (!allLevels->empty() && !isIgnorePastLoad) return;
  const std::string savedFolder = _GameData->currentLoadedLevelFolder;
  const std::string remoteFolder = ABManager::GeneralSettingsConfig().levelsControlFolderName;
  if (LevelsLibraryManager::Instance) {
    // This is the library's own list, not a copy, so the move counts applied below are written
    // into the library's records and stay with them.
    allLevels = ChooseSagaList(*LevelsLibraryManager::Instance, remoteFolder);
  } else {
    Log::Warning("No level library is loaded: there are no levels to play");
    allLevels = std::make_shared<LevelList>();
  }

  const DynamicDifficultyConfig& difficulty = ABManager::DynamicDifficultyConfig();
  if (difficulty.dynamicDifficultyEnabled && difficulty.isUseConfigShotsCountValues &&
      !difficulty.configShotsValues.empty()) {
    ApplyConfigShotsValues(*allLevels, difficulty.configShotsValues);
  }

  // Must be set before CheckFolderMatching, which reads it as the record count.
  MaxLevelSOSInFolder = static_cast<int>(allLevels->size());
  // The stored name is the remote one even when it named no list and LV5 plays.
  CheckFolderMatching(savedFolder, remoteFolder, false);
}

void LevelManager::LoadTowerLevels(bool isIgnorePastLoad) {
  if (!allTowerLevels->empty() && !isIgnorePastLoad) return;
  allTowerLevels =
      LevelsLibraryManager::Instance ? LevelsLibraryManager::Instance->towerLevels : std::make_shared<TowerLevelList>();
  MaxTowerLevelSOSInFolder = static_cast<int>(allTowerLevels->size());
  // The remote name only says whose progress the saved place is: a new name starts the list over.
  CheckFolderMatching(_GameData->currentLoadedTowerLevelFolder, ABManager::TowerMinigameConfig().levelsFolderName,
                      true);
}

// Compares the saved place with the one MatchFolder returns for the wanted folder and writes back
// only the parts that differ. The size of the list in question must already be set.
void LevelManager::CheckFolderMatching(const std::string& myCurrentFolderName, const std::string& folderToLoadActual,
                                       bool isTowerMinigame) {
  LevelPosition saved = SavedPosition(*_GameData, isTowerMinigame);
  saved.folder = myCurrentFolderName;
  const int recordCount = isTowerMinigame ? MaxTowerLevelSOSInFolder : MaxLevelSOSInFolder;
  const LevelPosition matched = MatchFolder(saved, folderToLoadActual, recordCount);
  // The random order is only cleared here; a new one is drawn by the record getters when they need
  // it.
  if (matched.shuffled.empty() && !saved.shuffled.empty()) _GameData->ClearRandomListOfLevelIndices(isTowerMinigame);
  if (matched.indexInFolder != saved.indexInFolder) {
    _GameData->SetCurrentlevelIndexInFolder(matched.indexInFolder, isTowerMinigame);
  }
  if (matched.folder != saved.folder) _GameData->SetLevelsFolderName(matched.folder, isTowerMinigame);
  if (matched.maxLevels != saved.maxLevels) _GameData->SetMaxLevelsINGame(matched.maxLevels, isTowerMinigame);
}

// Returns null for an empty list. Otherwise a negative index means that no record is due under the
// current order, so a new order is drawn and the place is looked up a second time.
std::shared_ptr<LevelInfo> LevelManager::GetLevelInfo() {
  _level = _GameData->currentlevel;
  const int listSize = static_cast<int>(allLevels->size());
  if (listSize == 0) return nullptr;
  int index = RecordIndexToPlay(SavedPosition(*_GameData, false), listSize);
  if (index < 0) {
    // Played past the end: the list comes round again in a fresh order.
    _GameData->CreateListOfRandomLevelIndices(MaxLevelSOSInFolder, false);
    index = RecordIndexToPlay(SavedPosition(*_GameData, false), listSize);
    // The index is used on the list straight away, so the second answer is brought into range
    // instead of drawing again.
    index = ClampRecordIndex(index, listSize);
  }
  const std::shared_ptr<LevelInfo>& record = (*allLevels)[static_cast<size_t>(index)];
  // A missing record is replaced by the first one, which can itself be null, so callers still have
  // to test the result.
  return record ? record : allLevels->front();
}

// Follows the same steps as GetLevelInfo with the tower's list, size and progress.
std::shared_ptr<TowerLevelInfo> LevelManager::GetTowerLevelInfo() {
  _Towerlevel = _GameData->currentTowerlevel;
  const int listSize = static_cast<int>(allTowerLevels->size());
  if (listSize == 0) return nullptr;
  int index = RecordIndexToPlay(SavedPosition(*_GameData, true), listSize);
  if (index < 0) {
    _GameData->CreateListOfRandomLevelIndices(MaxTowerLevelSOSInFolder, true);
    index = RecordIndexToPlay(SavedPosition(*_GameData, true), listSize);
    index = ClampRecordIndex(index, listSize);
  }
  const std::shared_ptr<TowerLevelInfo>& record = (*allTowerLevels)[static_cast<size_t>(index)];
  return record ? record : allTowerLevels->front();
}

int LevelManager::GetCurrentLevelNumber(bool isTowerMinigame) const {
  return isTowerMinigame ? _GameData->currentTowerlevel : _GameData->currentlevel;
}

void LevelManager::NextLevel(bool isTowerMinigame) {
  // A counter that is absent or -1 is left alone; any other value goes up by one, 3 to 4, for saga
  // and tower levels alike.
  if (Store::GetInt(kSessionRemoveAdsCounterKey, -1) != -1) {
    Store::SetInt(kSessionRemoveAdsCounterKey, Store::GetInt(kSessionRemoveAdsCounterKey, 0) + 1);
  }
  _GameData->AdvanceLevel(isTowerMinigame);
  if (isTowerMinigame) {
    // Read back after AdvanceLevel, so the copy follows whatever GameData settled on.
    _Towerlevel = _GameData->currentTowerlevel;
  } else {
    _level = _GameData->currentlevel;
  }
}

// Unlike NextLevel, this leaves the session counter as it is, however many levels are passed.
void LevelManager::NextLevelsCustom(int amount, bool isTowerMinigame) {
  _GameData->AdvanceLevelCustom(amount, isTowerMinigame);
  if (isTowerMinigame) {
    _Towerlevel = _GameData->currentTowerlevel;
  } else {
    _level = _GameData->currentlevel;
  }
}

int LevelManager::GetCurrentLevelAttempts(bool isTowerMinigame) const {
  // With nothing stored this gives 1, and the first IncrementLevelAttempts also stores 1, so the
  // second one is the first to show 2. After ResetLevelAttempts it gives 0 until the next
  // increment.
  return Store::GetInt(AttemptsKey(isTowerMinigame), 1);
}

void LevelManager::IncrementLevelAttempts(bool isTowerMinigame) {
  const std::string_view key = AttemptsKey(isTowerMinigame);
  Store::SetInt(key, Store::GetInt(key, 0) + 1);
}

void LevelManager::ResetLevelAttempts(bool isTowerMinigame) { Store::SetInt(AttemptsKey(isTowerMinigame), 0); }

int LevelManager::GetPastLevelAttempt(int deltaPastLevels) { return _GameData->GetPastLevelAttempt(deltaPastLevels); }

void LevelManager::SetIsShowedPastWin1stAttemptPopup(bool val) { _GameData->SetIsShowedPastWin1stAttemptPopup(val); }

bool LevelManager::GetIsShowedPastLevelFirstAttemptWinPopup() const {
  return _GameData->GetIsShowedPastWin1stAttemptPopup();
}

// Logs each index of the saga's random order and nothing when there is none; the tower's order is
// not covered.
void LevelManager::PringRandomLevelsIndecesLength() const {
  for (const int index : _GameData->randomListOfLevelIndices) Log::Info("Level index:{}", index);
}

// The methods above use _GameData without a null check, so injection has to come before any call
// that reaches it.
void LevelManager::InjectFields(Ombrelix::Injector& in) {
  in(_GameData);
  in(_DataManager);
}

}  // namespace popcomb
