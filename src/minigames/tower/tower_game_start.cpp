/*
 * Sets the tower's flow object up and starts its level. On waking it claims the shared instance
 * and the tower port; on its first frame it loads the level record, prepares the grid, display,
 * loader and cannon in turn, and only then switches play on. A second flow object destroys its own
 * node and takes no part in any of this.
 */
#include <string>

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "economy/remove_banner_manager.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "framework/injection/di_container.h"
#include "levels/level_manager.h"
#include "minigames/tower/tower_cannon_manager.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_grid_manager.h"
#include "minigames/tower/tower_in_game_ui_manager.h"
#include "minigames/tower/tower_level_loader.h"
#include "services/save/game_data.h"
#include "services/sdk/orvane.h"

namespace popcomb {

void TowerGameManager::InjectFields(Ombrelix::Injector& in) {
  in(_LevelManager);
  in(_LivesManager);
  in(_inventoryManager);
  in(_BoostersManager);
  in(_gameData);
}

void TowerGameManager::OnWake() {
  // An instance already doomed may be replaced, so a new scene's flow can take over while the old
  // one is still going away.
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  Ports::TowerGame() = Ref<ITowerGame>(this);
  if (!Store::HasKey(kIsLastGameWonKey)) {
    IsLastGameWon = false;
    Store::SetInt(kIsLastGameWonKey, 0);
  } else {
    IsLastGameWon = Store::GetInt(kIsLastGameWonKey) == 1;
  }
}

void TowerGameManager::OnDestroy() {
  // A rejected duplicate is destroyed too, and must not clear the instance and port that belong to
  // the live one.
  if (Instance != this) return;
  Instance = nullptr;
  Ports::TowerGame() = nullptr;
}

void TowerGameManager::OnFirstFrame() {
  // Keeps a duplicate awaiting destruction from loading the level a second time.
  if (Instance != this) return;
  isCPIMODE = false;
  for (const Ref<Light>& light : FindComponents<Light>()) light->shadowRadius = gameShadowDistance;
  InitiateGameManager(false);
}

void TowerGameManager::InitiateGameManager(bool isAdditive) { LoadLevel(isAdditive); }

std::string TowerGameManager::LevelReportName() const {
  return towerAnalyticsStr + " " + std::to_string(GetTowerLevelNumber());
}

int TowerGameManager::GetTowerLevelNumber() const {
  return _LevelManager ? _LevelManager->GetCurrentLevelNumber(true) : currentLevel;
}

int TowerGameManager::GetMoreMovesOpenedCount() const {
  const Ref<TowerInGameUIManager> display = TowerInGameUIManager::Instance;
  return display ? display->currentMoreMovesOpenedCount : 0;
}

void TowerGameManager::LoadLevel(bool isAdditive) {
  isUseSpecificLevel = false;
  isCPIMODE = false;
  _LevelInfo = _LevelManager->GetTowerLevelInfo();
  // The records may not be loaded yet, so they are loaded once and the lookup is repeated.
  if (!_LevelInfo) {
    _LevelManager->LoadAllLevels(false);
    _LevelInfo = _LevelManager->GetTowerLevelInfo();
  }
  _OriginalLevelInfo = _LevelInfo;
  currentLevel = _LevelManager->GetCurrentLevelNumber(true);
  // With no record there is nothing to build; the in-game settings are the way out.
  if (!_LevelInfo) return;

  // Must be set before the display is prepared below, because the display reads this count for its
  // moves label.
  wrongeMovesLeft = _LevelInfo->maxWrongeMoves;
  Orvane::OnGameStarted(LevelReportName());
  _LevelManager->IncrementLevelAttempts(true);

  // The grid goes first: it refills the table of bubble templates that `TemplateOf` answers from.
  if (const Ref<TowerGridManager> grid = TowerGridManager::Instance) grid->InitTowerGridManager(false);
  if (const Ref<TowerInGameUIManager> display = TowerInGameUIManager::Instance) {
    display->InitTowerInGameUIManager(isAdditive);
  }
  if (const Ref<TowerLevelLoader> loader = TowerLevelLoader::Instance) loader->LoadLevel(_LevelInfo, false);
  if (const Ref<TowerCannonManager> cannon = TowerCannonManager::Instance) {
    cannon->InitTowerCannonManager(_LevelInfo->startingBubbles, isAdditive);
  }

  // Comes after all the preparation, so wrong shots and end-of-game checks are ignored while the
  // level is being built.
  StartGame();
  if (!Orvane::IsNoAdsActive()) Orvane::ShowBanner();
  if (const Ref<RemoveBannerManager> banner = RemoveBannerManager::Instance) banner->InitRemoveBannerManager(false);
}

void TowerGameManager::StartGame() {
  // The start time taken here is what `Win` subtracts to report the level's duration.
  gameState = GameState::InGame;
  levelStartTime = static_cast<float>(Time::Now());
}

}  // namespace popcomb
