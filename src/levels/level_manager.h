// The level manager: loads the saga lists on first need, picks the record of the current level from the active
// list, moves the saved place on after a win, and counts attempts at the current level.
//
//   levelManager->LoadAllLevels(false);
//   const std::shared_ptr<LevelInfo> level = levelManager->GetLevelInfo();  // null for an empty list
//   levelManager->NextLevel(false);
//
// The tower minigame keeps its place beside the saga's in the save record; its records belong to the tower.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/data/data_manager.h"
#include "framework/injection/interfaces.h"
#include "levels/grid_vocabulary.h"
#include "levels/level_lists.h"
#include "ports/level_manager.h"
#include "services/save/game_data.h"

namespace popcomb {

class LevelManager final : public Entity,
                           public Ombrelix::Injectable,
                           public Ombrelix::IInitializable,
                           public ILevelManager {
 public:
  using Interfaces = Ombrelix::InterfaceList<ILevelManager>;

  static constexpr std::string_view kLevelAttemptsKey = "LevelAttempts";
  static constexpr std::string_view kTowerLevelAttemptsKey = "TowerLevelAttempts";
  // -1 or absent: the session is not counting levels for the remove-ads offer.
  static constexpr std::string_view kSessionRemoveAdsCounterKey = "SessionRemoveAdsCounter";

  // The debug overlay's switch, for this run only.
  bool isCheatsOn = false;
  LevelDifficultyTypes currentlevelDifficultyType = LevelDifficultyTypes::Normal;
  // The size of the active list; 1 until the lists are loaded.
  int MaxLevelSOSInFolder = 1;
  std::shared_ptr<LevelList> allLevels = std::make_shared<LevelList>();
  int MaxTowerLevelSOSInFolder = 1;
  std::shared_ptr<TowerLevelList> allTowerLevels = std::make_shared<TowerLevelList>();

  int Level() const { return _level; }
  int TowerLevel() const { return _Towerlevel; }

  void Init() override {}

  // Takes the saga list that the remote name selects from the library, and the tower list, whose saved place
  // follows the remote tower list name; does nothing when a list is loaded already, unless told to ignore that.
  void LoadAllLevels(bool isIgnorePastLoad) override;
  // Brings the saved place in line with the list `folderToLoadActual`; every change is saved at once.
  void CheckFolderMatching(const std::string& myCurrentFolderName, const std::string& folderToLoadActual,
                           bool isTowerMinigame);
  // The record of the current level; the first record in place of a missing one; null for an empty list.
  std::shared_ptr<LevelInfo> GetLevelInfo();
  // The tower record for the saved tower place, taken the same way; null for an empty tower list.
  std::shared_ptr<TowerLevelInfo> GetTowerLevelInfo();
  void PickLevelInfo() override { GetLevelInfo(); }

  int GetCurrentLevelNumber(bool isTowerMinigame) const override;
  void NextLevel(bool isTowerMinigame);
  // Skips levels; the place in the list stops at the list's saved size.
  void NextLevelsCustom(int amount, bool isTowerMinigame);

  // 1 when nothing is stored, though counting up starts from 0: the first load of a level stores 1.
  int GetCurrentLevelAttempts(bool isTowerMinigame) const;
  void IncrementLevelAttempts(bool isTowerMinigame);
  void ResetLevelAttempts(bool isTowerMinigame);

  int GetPastLevelAttempt(int deltaPastLevels);
  void SetIsShowedPastWin1stAttemptPopup(bool val);
  bool GetIsShowedPastLevelFirstAttemptWinPopup() const;
  void SetCurrentLevelDifficultyType(LevelDifficultyTypes type) { currentlevelDifficultyType = type; }
  void PringRandomLevelsIndecesLength() const;

  void InjectFields(Ombrelix::Injector& in) override;

 private:
  void LoadTowerLevels(bool isIgnorePastLoad);

  int _level = 0;
  Ref<GameData> _GameData;
  Ref<Ombrelix::DataManager> _DataManager;
  int _Towerlevel = 0;
};

}  // namespace popcomb
