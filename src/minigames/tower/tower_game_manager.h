// The flow of one tower level in the "Tower Minigame" scene: it takes the record of the tower progress, has the
// grid, the display, the loader and the cannon prepared in that order, counts the wrong shots left, and is the
// door through which the floors, the cannon and the shared popups lead the tower to its revive, its win (stars,
// the minigame's reward, experience, quests) or its loss.
//
//   TowerGameManager::Instance->WrongShotDone();
//   TowerGameManager::Instance->AddStars(1, pos, true, true);
//
// Its sources follow its concerns: tower_game_start.cpp (set-up), tower_game_end.cpp (win, loss, revive, reward).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/injection/interfaces.h"
#include "play/game_state.h"
#include "ports/tower_game.h"

namespace popcomb {

class LevelManager;
class LivesManager;
class InventoryManager;
class BoostersManager;
class GameData;
struct TowerLevelInfo;

class TowerGameManager final : public Component, public Ombrelix::Injectable, public ITowerGame {
 public:
  // Awake after the grid, the cannon and the display, which it prepares when it starts.
  static constexpr int kOrder = 100;
  static constexpr std::string_view kIsLastGameWonKey = "IsLastGameWon";
  // Tower levels from this number on send no finish report and no per-level events.
  static constexpr int kLastReportedTowerLevel = 499;
  // A loss resets the wins-in-a-row quest only while it stands at this or below.
  static constexpr int kWinsInARowKeptFrom = 10;
  static constexpr double kMoreMovesDelay = 0.5;

  static inline Ref<TowerGameManager> Instance;

  Ref<LevelManager> _LevelManager;
  Ref<LivesManager> _LivesManager;
  Ref<InventoryManager> _inventoryManager;
  Ref<BoostersManager> _BoostersManager;
  Ref<GameData> _gameData;

  // The record being played; both the same in the tower.
  std::shared_ptr<TowerLevelInfo> _LevelInfo;
  std::shared_ptr<TowerLevelInfo> _OriginalLevelInfo;
  float gameShadowDistance = 15;
  int currentLevel = 1;
  // Nothing in the tower sets it; kept so that the steps it would skip read the same as the saga's.
  bool isUseSpecificLevel = false;
  bool isCPIMODE = false;
  GameState gameState = GameState::MainMenu;
  int wrongeMovesLeft = 0;
  int myStars = 0;
  bool isWatchedExtraMovesRV = false;
  bool IsLastGameWon = false;
  std::string towerAnalyticsStr = "Tower";
  float levelStartTime = 0;

  // Set-up (tower_game_start.cpp).
  void InitiateGameManager(bool isAdditive);
  void LoadLevel(bool isAdditive);
  void StartGame();

  // Play and its end (tower_game_end.cpp).
  void WrongShotDone();
  void Win();
  void Lose() override;
  void GiveRewardOfMinigame(bool isRV);
  void ReviveAndAddMoves(int valOfExtraMoves) override;
  void AddStars(int val, Vec3 position, bool convertFromWorld, bool isMakeHaptic);
  int GetCurrentWrongMovesLeft() const { return wrongeMovesLeft; }
  // Adds without touching the label.
  void AddMoves(int val) { wrongeMovesLeft += val; }
  int GetStars() const override { return myStars; }
  void SetStarsValue(int val) override { myStars = val; }
  void ForceLose();
  void SkipLevelByRV() {}
  bool IsInGame() const { return gameState == GameState::InGame; }
  // "Tower" and the tower level number, the name of the level in the SDK's reports.
  std::string LevelReportName() const;

  int GetMoreMovesOpenedCount() const override;
  int GetTowerLevelNumber() const override;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
};

}  // namespace popcomb
