// The flow of one level in the "Game" scene: it picks the record to play (the next saga level, today's
// challenge or special level), has the grid, the cannon, the display, the collectors and the tutorials prepared
// in a fixed order, holds the level's state, stars and moves, and is the door through which the grid, the cannon,
// the booster bar and the popups lead the level to its zones, its bonus stage, its win or its loss.
//
//   GameManager::Instance->AddStars(1, ball->node->Position(), true);
//   if (GameManager::Instance->gameState == GameState::InGame) ...
//
// Its sources follow its concerns: game_start.cpp (the level's start), game_end.cpp (bonus stage, win, lose,
// revive), difficulty.cpp (the move cut of dynamic difficulty).
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/motion/routine.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/injection/interfaces.h"
#include "levels/bubble_type.h"
#include "levels/grid_vocabulary.h"
#include "levels/level_info.h"
#include "play/game_state.h"

namespace popcomb {

class LevelManager;
class GameData;
class LivesManager;
class InventoryManager;
class BoostersManager;
class ZoningLockManager;

class GameManager final : public Component, public Ombrelix::Injectable {
 public:
  // Awake after the grid, the cannon and the display, which it prepares when it is first enabled.
  static constexpr int kOrder = 100;
  static constexpr std::string_view kIsLastGameWonKey = "IsLastGameWon";
  static constexpr std::string_view kCameraStretch2DKey = "CameraStretch2D";
  // The record played when the level scene is opened without a level manager.
  static constexpr std::string_view kFallbackLevelResource = "Levels/{0}";
  // Saga levels from this number on send no finish report and no per-level events.
  static constexpr int kLastReportedSagaLevel = 499;
  // Quest 4 counts wins in at most this many moves (kMovesForQuickWinZoning with zoning on).
  static constexpr int kMovesForQuickWin = 20;
  static constexpr int kMovesForQuickWinZoning = 40;
  // A loss resets the wins-in-a-row quest only while it stands at this or below.
  static constexpr int kWinsInARowKeptFrom = 10;
  static constexpr double kWinPanelDelay = 1;
  static constexpr double kZoneLockWait = 0.3;
  static constexpr double kLockOfferDelay = 2;
  static constexpr double kZoneInterstitialDelay = 2;
  static constexpr int kTemporaryNoAdsMinutes = 2;

  static inline Ref<GameManager> Instance;

  Ref<LevelManager> _LevelManager;
  Ref<LivesManager> _LivesManager;
  Ref<BoostersManager> _boosterManager;
  Ref<GameData> _gameData;
  Ref<InventoryManager> _InventoryManager;

  // The record of the zone or phase being played; null once no zone or phase is left.
  std::shared_ptr<LevelInfo> _LevelInfo;
  // The record chosen at the start; it holds the zones or phases.
  std::shared_ptr<LevelInfo> _OriginalLevelInfo;
  // The saga level, or the day (index + 1) of a challenge or special level.
  int currentLevel = 1;
  float gameShadowDistance = 8.5F;

  // Set by the scene: a template per entry of bubblesAvailableToSpawnTypes, at the same index.
  std::vector<Template> bubblesAvailableToSpawnObjs;
  std::vector<BubbleType> bubblesAvailableToSpawnTypes;
  std::vector<BubbleType> bubblesAvailableForCannon;
  // Built at the start from the two arrays above; the grid makes its bubbles from it.
  std::map<BubbleType, Template> bubblesDictionary;

  // Booster balls.
  Template bombBall;
  Template fireBall;
  Template steelBall;
  Template steroBoltBall;
  Template sparklingBlastBall;
  Template magicBeamBall;
  Template shootingStarBall;
  Template neroOrbBall;
  Template zoningLock;
  // Overlays of special grid bubbles.
  Template fairiesOverlay;
  Template birdsOverlay;
  Template spiderWebOverlay;
  Template batOverlay;
  Template cloudOverlay;
  // Pop and blast effects.
  Template bubbleExplosionEffect;
  Template bubbleExplosionEffectWithCircular;
  Template bombExplosionEffect;
  Template fireballExplosionEffect;
  Template iceExplodeEffect;
  // Target markers of the aimed booster balls.
  Template normalBubbleHighlighter;
  Template emptyBubbleHighlighter;
  Template InvalidShotHighlighter;
  Template sparklingBlastBubbleHighlighter;
  PhysicsMaterial2D slippery;
  float controlCameraDownShift = 0;
  LayerMask tapMechanicinputLayerMask = kAllLayers;
  float placementMechanicGridDownShift = 0.75F;
  float tapMechanicGridDownShift = 0.75F;
  bool isUseBridgeModeInTapMechanic = true;
  bool isUseBubbleShooterDistribution = true;
  bool isUseOddEvenDistributionInTapMechanic = true;
  float bubbleCollectorABCameraDownShift = 2;

  // Zones and phases: -1 while the first is played.
  int currentPhaseIndex = -1;
  int totalZoningLockCount = 100;
  int currentCollectedBubblesCount = 0;
  bool isBigCupActive = false;
  Ref<ZoningLockManager> currentZoningLock;
  bool isCanCountInLock = false;
  bool isLongProjectileActive = false;
  bool isUsedAnyBooster = false;
  bool isUseSpecificLevel = false;
  bool isCPIMODE = false;
  bool isUsingDailyChallengeLevel = false;
  bool isUsingSpecialEventLevel = false;
  bool isUsingSpecialEventSecretLevel = false;
  GameState gameState = GameState::MainMenu;
  ControlMode _ControlMode = ControlMode::Shooting;
  GameMode gameMode = GameMode::CLEAR_THE_BUBBLES;
  bool isLevelPhysicsBased = false;
  bool isLevelPhysicsFloating = false;
  bool isZoningLevel = false;
  bool isPuzzleLevel = false;
  bool IsLastGameWon = false;
  int myStars = 0;
  int MovesUsed = 0;
  bool isWatchedExtraMovesRV = false;
  float levelStartTime = 0;

  // The level's start (game_start.cpp).
  void StartGame(bool isAdditive);
  void InitiateGameManager(bool isAdditive);
  bool GetIsNeroAvailable() const;
  static int Layermask_to_layer(LayerMask mask);
  int GetStars() const { return myStars; }
  void SetStarsValue(int val) { myStars = val; }
  bool GetSaved2DCameraStretch() const;
  void Set2DCameraStretch(bool val);
  void ForceReloadLevelData();
  void EnableQuestsNoAds();
  void GemCollected(Vec3 position, bool isMakeHaptic);
  void ActivateBigCup();
  void ActivateLongProjectile();
  bool IsInGame() const { return gameState == GameState::InGame; }

  // Boosters, called by the booster bar.
  bool UseBombBooster();
  bool UseFireballBooster();
  bool UseSteelBallBooster();
  bool UseSteroBoltBooster();
  bool UseSparklingBlastBooster();
  bool UseMagicBeamBooster();
  bool UseShootingStarBooster();

  // The level's end (game_end.cpp).
  void BubbleGridFinished();
  void StartBonus();
  void Win(int collectedBubbles);
  void Lose();
  void ReviveAndAddMoves(int valOfExtraMoves, InGameBooster boosterToGive, int boosterToGiveCount);
  void ShotDone() { ++MovesUsed; }
  void AddStars(int val, Vec3 position, bool isMakeHaptic);

  // Zones and phases.
  void LockGotUnlocked(bool isByRv);
  void ForceOpenLockByRV();
  void BubbleCollected();
  int GetCurrentPhaseIndex() const { return currentPhaseIndex; }

  // Dynamic difficulty (difficulty.cpp).
  int CalculatePlayerSkillLevel() const;
  int GetDynamicDifficultyMovesToDeduct() const;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void LoadLevel(bool isAdditive);
  // The base record's phase at `index`, or null.
  std::shared_ptr<LevelInfo> PhaseAt(int index) const;
  // The record of the next zone or phase, once one has been played; null when none is left.
  std::shared_ptr<LevelInfo> NextPhase() const;
  void ReportGameStarted();
  // The label of the start and finish reports.
  std::string LevelLabel() const;
  // A won challenge or special level: its reports, then its manager pays it and moves its day on.
  // The league's experience for a won level, by the level's difficulty.
  void AddWinExperience();
  void FinishDailyLevel();
  // Per-level events are sent only for levels that the level list holds.
  bool IsLevelInList() const;
  // Whether a saga level's streak follows its result: dynamic difficulty on, no puzzle, no nero-orb record, a
  // level at or above the first one that counts.
  bool IsStreakCountedLevel() const;
  Routine WaitForBallsToFallAndWin();
  Routine LoadNextZoningLevel(bool isByRv);
  void ReadZoningLockData();

  bool _isFirstEnable = true;
};

}  // namespace popcomb
