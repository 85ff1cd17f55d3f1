/*
 * Starts a level and carries it on into its later phases. OnEnable settles the control mode once,
 * then InitiateGameManager has LoadLevel pick the level record and sets up the scene's other
 * managers from it. Both methods also run with isAdditive true, which moves on within the loaded
 * level and leaves out the once-per-level setup. _OriginalLevelInfo holds the whole level, while
 * _LevelInfo holds the part being played and becomes null when no phase is left. Managers reached
 * through a static instance are tested first, so a scene may lack some of them.
 */
#include <fmt/format.h>

#include <bit>
#include <string>

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "economy/remove_banner_manager.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "framework/injection/di_container.h"
#include "grid/grid_manager.h"
#include "grid/themes_manager.h"
#include "grid/zoning_images_manager.h"
#include "grid/zoning_progress_ui_manager.h"
#include "levels/level_lists.h"
#include "levels/level_manager.h"
#include "play/fake_collider_detector.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/spawn_collectable_coin_manager.h"
#include "play/tutorials.h"
#include "ports/daily_levels.h"
#include "ports/level_rewards.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "services/sdk/orvane.h"
#include "shooting/ball_collector_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/extra_moves_collector_manager.h"
#include "shooting/multiplier_manager.h"
#include "shooting/projectile_reflection_emitter.h"
#include "shooting/tap_manager.h"

namespace popcomb {

void GameManager::InjectFields(Ombrelix::Injector& in) {
  // The level scene opened on its own has no level manager: it plays "Levels/1".
  in.Optional(_LevelManager);
  // These are used further down without a null test, so they have to be bound. _LevelManager is
  // optional and is tested before use.
  in(_LivesManager);
  in(_gameData);
  in(_InventoryManager);
  in.Optional(_boosterManager);
}

void GameManager::OnWake() {
  // A second live manager removes its own node and leaves before it touches Instance or the store.
  // One that is already doomed does not count, so a reloaded scene can take over while the old
  // object is still going away.
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  if (!Store::HasKey(kIsLastGameWonKey)) {
    IsLastGameWon = false;
    Store::SetInt(kIsLastGameWonKey, 0);
  } else {
    IsLastGameWon = Store::GetInt(kIsLastGameWonKey) == 1;
  }
}

void GameManager::OnDestroy() {
  // A duplicate removed in OnWake also ends up here, and it must not clear the pointer to the
  // surviving manager.
  if (Instance == this) Instance = nullptr;
}

void GameManager::OnEnable() {
  // The setup runs once per object: switching the node off and on again does not reload the level.
  // The Instance test keeps a duplicate that is waiting for its removal from starting a level too.
  if (!_isFirstEnable || Instance != this) return;
  _isFirstEnable = false;
  isCPIMODE = false;
  // The level's shadows reach as far as its lights cast them.
  for (const Ref<Light>& light : FindComponents<Light>()) light->shadowRadius = gameShadowDistance;
  const RemoteSettingsConfig& remote = ABManager::RemoteSettingsConfig();
  // Tap wins when both flags are set, and with neither the mode keeps the value it had. This has
  // to come before InitiateGameManager, which turns the cannon off for Placement.
  if (remote.TapMechanic) {
    _ControlMode = ControlMode::Tap;
  } else if (remote.PlacementMechanic) {
    _ControlMode = ControlMode::Placement;
  }
  InitiateGameManager(false);
}

void GameManager::StartGame(bool isAdditive) {
  gameState = GameState::InGame;
  // A later phase keeps the first start time, so the time counts from the start of the whole
  // level.
  if (!isAdditive) levelStartTime = static_cast<float>(Time::Now());
}

void GameManager::LoadLevel(bool isAdditive) {
  isUseSpecificLevel = false;
  isCPIMODE = false;
  isUsingDailyChallengeLevel = false;
  isUsingSpecialEventLevel = false;
  isUsingSpecialEventSecretLevel = false;
  if (!_LevelManager) {
    // Opened on its own: the first level, with nothing to number it for a report.
    _LevelInfo = LoadLevelResource(1);
    _OriginalLevelInfo = _LevelInfo;
    if (isAdditive) return;
  } else if (isAdditive) {
    // A later phase leaves here: the base record, isZoningLevel and isPuzzleLevel stay as the
    // first load set them, and the start is not reported twice. When no phase is left the result
    // is null, and InitiateGameManager stops there.
    _LevelInfo = NextPhase();
    return;
  } else if (const Ref<IDailyChallengeLevels> challenge = Ports::DailyChallengeLevels();
             challenge && challenge->GetIsLoadingDailyChallengeLevel()) {
    isUseSpecificLevel = true;
    isUsingDailyChallengeLevel = true;
    _LevelInfo = challenge->GetCurrentDailyChallengeLevelInfo();
    // The index counts from 0 and the level shown from 1, so index 0 becomes level 1. The special
    // levels below do the same.
    currentLevel = challenge->GetCurrentLoadedChallengeIndex() + 1;
    _OriginalLevelInfo = _LevelInfo;
  } else if (const Ref<ISpecialLevels> special = Ports::SpecialLevels();
             special && special->GetIsLoadingSpecialLevel()) {
    isUseSpecificLevel = true;
    isUsingSpecialEventLevel = true;
    isUsingSpecialEventSecretLevel = special->GetIsLoadingSpecialSecretLevel();
    _LevelInfo = special->GetCurrentSpecialLevelLevelInfo();
    currentLevel = (isUsingSpecialEventSecretLevel ? special->GetCurrentLoadedSpecialSecretLevelIndex()
                                                   : special->GetCurrentLoadedSpecialLevelIndex()) +
                   1;
    _OriginalLevelInfo = _LevelInfo;
  } else {
    _LevelInfo = _LevelManager->GetLevelInfo();
    // The records may not be loaded yet, so they are loaded and asked for once more. A second null
    // is caught by the test on _OriginalLevelInfo below.
    if (!_LevelInfo) {
      _LevelManager->LoadAllLevels(false);
      _LevelInfo = _LevelManager->GetLevelInfo();
    }
    currentLevel = _LevelManager->GetCurrentLevelNumber(false);
    _OriginalLevelInfo = _LevelInfo;
  }
  // A puzzle record only holds its phases, and plays the first one first, whichever kind of level it is.
  if (_LevelManager && _LevelInfo && _LevelInfo->isPuzzleLevel) _LevelInfo = PhaseAt(0);
  if (!_OriginalLevelInfo) return;
  // The flags come from the base record, because for a puzzle _LevelInfo already points at its
  // first phase.
  isZoningLevel = _OriginalLevelInfo->isZoningLevel;
  isPuzzleLevel = _OriginalLevelInfo->isPuzzleLevel;
  if (_LevelManager && _LevelInfo) ReportGameStarted();
}

// Null marks the end of the level: with 3 phases, indexes 0 to 2 give a record and 3 gives null.
std::shared_ptr<LevelInfo> GameManager::PhaseAt(int index) const {
  if (!_OriginalLevelInfo || index < 0 || index >= static_cast<int>(_OriginalLevelInfo->levelPhases.size())) {
    return nullptr;
  }
  // Shares the base record's life: a phase is part of it.
  return {_OriginalLevelInfo, &_OriginalLevelInfo->levelPhases[static_cast<size_t>(index)]};
}

std::shared_ptr<LevelInfo> GameManager::NextPhase() const {
  // The zone at the phase index; for a puzzle, whose first phase was played first, the one after it.
  if (currentPhaseIndex < 0) return nullptr;
  // At phase index 0 a zoning level gets levelPhases[0], as its base record was played first. A
  // puzzle gets levelPhases[1], as it began with levelPhases[0]. The index itself is not advanced
  // here.
  return PhaseAt(isPuzzleLevel ? currentPhaseIndex + 1 : currentPhaseIndex);
}

void GameManager::ReportGameStarted() {
  Orvane::OnGameStarted(LevelLabel());
  // The caller has checked _LevelManager. Daily challenges and special levels do not count as
  // attempts at the saga level.
  if (!isUseSpecificLevel) _LevelManager->IncrementLevelAttempts(false);
}

std::string GameManager::LevelLabel() const {
  if (isUsingDailyChallengeLevel) return fmt::format("Daily Challenge {}", currentLevel);
  if (isUsingSpecialEventLevel) {
    return fmt::format("{} {}", isUsingSpecialEventSecretLevel ? "Daily Special Secret Level" : "Daily Special Level",
                       currentLevel);
  }
  if (_LevelManager) return std::to_string(_LevelManager->GetCurrentLevelNumber(false));
  return std::to_string(currentLevel);
}

void GameManager::InitiateGameManager(bool isAdditive) {
  LoadLevel(isAdditive);
  // Without a record nothing below runs, so the managers keep the state of the phase before.
  if (!_LevelInfo) return;
  gameMode = _LevelInfo->gameMode;
  isLevelPhysicsBased = _LevelInfo->isLevelPhysicsBased;
  isLevelPhysicsFloating = _LevelInfo->isLevelPhysicsFloating;
  if (!isAdditive) {
    bubblesDictionary.clear();
    // The two lists are paired by position, and the shorter one sets the limit: 5 types with 4
    // objects give 4 entries. For a type listed twice the later object stays.
    const size_t count = std::min(bubblesAvailableToSpawnTypes.size(), bubblesAvailableToSpawnObjs.size());
    for (size_t i = 0; i < count; ++i)
      bubblesDictionary[bubblesAvailableToSpawnTypes[i]] = bubblesAvailableToSpawnObjs[i];
  }
  if (GridManager::Instance) GridManager::Instance->InitGridManager(isAdditive);
  if (isZoningLevel) ReadZoningLockData();
  if (!isAdditive) {
    if (ZoningImagesManager::Instance) ZoningImagesManager::Instance->InitZoningImagesManager();
    // A zoning level plays its base record and then its phases, so 2 phases make 3 steps. A
    // puzzle's base record is not played itself, so 2 phases make 2 steps.
    const int phases = _OriginalLevelInfo ? static_cast<int>(_OriginalLevelInfo->levelPhases.size()) : 0;
    if (ZoningProgressUIManager::Instance)
      ZoningProgressUIManager::Instance->InitZoningProgressUIManager(isPuzzleLevel ? phases : phases + 1);
    if (ThemesManager::Instance) ThemesManager::Instance->ApplyLevelTheme();
  }
  if (ABManager::RemoteSettingsConfig().BubbleCollector || isZoningLevel) {
    if (FakeColliderDetector::Instance) FakeColliderDetector::Instance->node->SetActive(false);
  }
  if (InGameUIManager::sharedInstance) {
    InGameUIManager::sharedInstance->InitInGameUIManager(isAdditive);
    if (isZoningLevel) {
      InGameUIManager::sharedInstance->UpdateZoningSliderText(currentCollectedBubblesCount, totalZoningLockCount);
    }
  }
  if (const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance) {
    // The bar is already built in a later phase, so it is only faded back in. A full init would
    // set the free shots back to 0 and look for a tutorial again.
    if (isAdditive) {
      bar->ShowHideBoosters(true);
      bar->ShowHideBoostersCancel(false, false);
    } else {
      bar->InitInGameBoostersUIManager();
    }
    bar->ShowHideMoves(false);
    bar->ShowHideBoostersBg(false);
  }
  if (const Ref<CannonManager> cannon = CannonManager::Instance) {
    // Its preparation runs the camera's intro, whose end starts the game.
    cannon->InitCannonManager(isAdditive);
    // Placement needs no aimed shot, so once the cannon is set up its projectile mode is disabled
    // and it is turned off, in later phases as well.
    if (_ControlMode == ControlMode::Placement) {
      if (cannon->projectileLogic) cannon->projectileLogic->DisableProjectileMode();
      cannon->TurnOffCannon();
    }
  }
  if (TapManager::Instance) TapManager::Instance->InitTapManager();
  if (PlacementTutorialManager::Instance) PlacementTutorialManager::Instance->InitPlacementTutorialManager();
  if (MultiplierSpawnerManager::Instance) MultiplierSpawnerManager::Instance->InitMultiplierSpawnerManager();
  if (BallCollectorManager::Instance) BallCollectorManager::Instance->InitBallCollectorManager(totalZoningLockCount);
  if (ExtraMovesCollectorManager::Instance) ExtraMovesCollectorManager::Instance->InitExtraMovesCollectorManager();
  if (SwapBallTutorialManager::Instance) SwapBallTutorialManager::Instance->InitSwapBallTutorialManager();
  // Everything below belongs to the level as a whole and must not be repeated for a phase.
  if (isAdditive) return;
  if (SpawnCollectableCoinManager::Instance) SpawnCollectableCoinManager::Instance->InitSpawnCollectableCoinManager();
  if (!Orvane::IsNoAdsActive() && !ABManager::RemoteSettingsConfig().BubbleCollector && !isZoningLevel) {
    Orvane::ShowBanner();
  }
  if (const Ref<RemoveBannerManager> banner = RemoveBannerManager::Instance)
    banner->InitRemoveBannerManager(isZoningLevel);
  if (ABManager::DioramaConfig().DioramaEnabled) _gameData->ModifyDioramaCurrencyAvailableCount(0, true);
  if (const Ref<IWinStreakReward> streak = Ports::WinStreakReward()) streak->InitStreakManager();
  // The away bonus waits for a saga level: daily challenges and special levels leave it be.
  if (!isUseSpecificLevel && _gameData->isThereAnyRestingBonus && InGameUIManager::sharedInstance) {
    InGameUIManager::sharedInstance->ShowRestingBonusPanel();
  }
}

bool GameManager::GetIsNeroAvailable() const {
  // After the last zone the current record is gone; the base record holds the same flag.
  const std::shared_ptr<LevelInfo>& record = _LevelInfo ? _LevelInfo : _OriginalLevelInfo;
  // The unlock level itself counts: with an unlock level of 10, level 10 has the orb and level 9
  // does not. Daily and special levels are ruled out, since their currentLevel is a place in their
  // own list and not saga progress.
  const BWSettingsConfig& nero = ABManager::BWSettingsConfig();
  return record && record->isBWLevel && nero.BWEnabled && currentLevel >= nero.neroOrbUnlockLevel &&
         !isUseSpecificLevel;
}

int GameManager::Layermask_to_layer(LayerMask mask) {
  // The sign bit read as a signed mask makes it negative, which has no layer.
  if (mask == 0 || static_cast<int32_t>(mask) < 0) return -1;
  // This is the position of the highest set bit: 8 has 28 leading zeros, so the layer is 3. With
  // several bits set the highest one wins, so 12 gives 3 as well.
  return 31 - std::countl_zero(mask);
}

// Until a choice is saved the camera counts as stretched.
bool GameManager::GetSaved2DCameraStretch() const { return Store::GetInt(kCameraStretch2DKey, 1) == 1; }

void GameManager::Set2DCameraStretch(bool val) {
  // Saved before the camera is looked up, so the choice is kept even in a scene without the second
  // camera.
  Store::SetInt(kCameraStretch2DKey, val ? 1 : 0);
  // The flat camera follows at once: stretched (perspective) on 1, orthographic otherwise.
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (!cannon || cannon->myCameras.size() < 2 || !cannon->myCameras[1]) return;
  cannon->myCameras[1]->projection = val ? Projection::Perspective : Projection::Orthographic;
}

void GameManager::ForceReloadLevelData() {
  if (_LevelManager) _LevelManager->LoadAllLevels(true);
}

void GameManager::EnableQuestsNoAds() { _gameData->SetTemporaryNoAds(kTemporaryNoAdsMinutes); }

void GameManager::GemCollected(Vec3 position, bool isMakeHaptic) {
  if (InGameUIManager::sharedInstance) InGameUIManager::sharedInstance->DoGemAnimation(position, true, isMakeHaptic);
}

void GameManager::ActivateBigCup() {
  // The flag lets the cup be activated once; later calls change nothing.
  if (isBigCupActive) return;
  isBigCupActive = true;
  if (BallCollectorManager::Instance) BallCollectorManager::Instance->ActivateBigCup();
}

void GameManager::ActivateLongProjectile() {
  // As with the big cup, a repeated call ends here and does not reach the projectile again.
  if (isLongProjectileActive) return;
  isLongProjectileActive = true;
  if (CannonManager::Instance && CannonManager::Instance->projectileLogic) {
    CannonManager::Instance->projectileLogic->ActivateLongProjectile();
  }
}

}  // namespace popcomb
