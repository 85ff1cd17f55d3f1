/*
 * Runs the buttons of the level's cheat canvas by passing each press to the manager in charge.
 * Winning and losing look for a running level first and fall back to the tower game when there is
 * none. With neither present, those presses do nothing.
 */
#include "debug/in_game_cheats_manager.h"

#include "debug/cheat_popups.h"
#include "debug/saga_cheats_manager.h"
#include "economy/inventory_manager.h"
#include "engine/store/store.h"
#include "grid/grid_manager.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_grid_manager.h"
#include "play/game_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {

// The coin button uses this without a null test, so it must be injected before a press.
void InGameCheatsManager::InjectFields(Ombrelix::Injector& in) { in(_inventoryManager); }

void InGameCheatsManager::OnWake() {
  // A later copy removes its own node, so the first live one keeps the canvas.
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void InGameCheatsManager::OnDestroy() {
  if (Instance == this) Instance = {};
}

void InGameCheatsManager::OnFirstFrame() { ShowCanvas(IsDebugMode()); }

void InGameCheatsManager::ShowCanvas(bool isShown) {
  if (cheatsCanvas) cheatsCanvas->SetActive(isShown);
}

void InGameCheatsManager::OnClickWinLevel() {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game) {
    if (const Ref<TowerGridManager> tower = TowerGridManager::Instance) tower->StartBonusStage();
    return;
  }
  // A puzzle level is cleared of its bubbles instead of being told to win directly.
  if (game->isPuzzleLevel) {
    if (const Ref<GridManager> grid = GridManager::Instance) grid->ForceClearAllBubbles();
  } else {
    game->Win(0);
  }
}

void InGameCheatsManager::OnClickLoseLevel() {
  if (GameManager::Instance) {
    if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->ForceLose();
  } else if (const Ref<TowerGameManager> tower = TowerGameManager::Instance) {
    tower->ForceLose();
  }
}

void InGameCheatsManager::OnClickGet3000Coins() { _inventoryManager->AddCoins(SagaCheatsManager::kCheatCoins, true); }

void InGameCheatsManager::OnClickToggleCameraOrthographic() {
  if (const Ref<GameManager> game = GameManager::Instance) {
    // Flips the stored setting: a missing key counts as 1, so the first press passes false.
    game->Set2DCameraStretch(Store::GetInt("CameraStretch2D", 1) != 1);
  }
}

}  // namespace popcomb
