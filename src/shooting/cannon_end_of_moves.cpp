// Three moments of a level that belong to the cannon: the intro camera flight, the bonus stage that fires the
// moves left, and the end of moves that offers more.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "grid/grid_manager.h"
#include "grid/zoning_images_manager.h"
#include "play/fever_manager.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/in_game_ui_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/aim_rules.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/extra_moves_collector_manager.h"

namespace popcomb {
namespace {

// Runs the scripted stretches around normal play: it flies the chosen camera to its resting place
// before the game starts, fires the leftover moves as bonus balls, and offers more moves when none
// remain. The flight's completion callback starts the game, so play does not begin before the
// camera has landed. The bonus stage and the lose check are routines that share movesCount with
// ordinary shooting: the first drains it to zero, the second sleeps until it rises again. The
// saved camera index feeds the choice of camera for the next flight.
constexpr std::string_view kCameraKey = "Camera";
// The two camera constants are positions in myCameras, and the index is also written to the store,
// so renumbering them would change the meaning of choices already saved.
constexpr int kFlatCamera = 1;
constexpr int kTiltedCamera = 0;
// Marks a level without its own start height or field of view. The comparison is exact, so a real
// start height of -1 cannot be expressed.
constexpr float kNoStartValue = -1;
constexpr double kBetweenBonusShots = 0.1;
constexpr float kBonusRegrowSeconds = 0.2F;
constexpr float kShrinkSeconds = 0.2F;
constexpr double kBonusWinDelay = 0.5;
// The bonus stage's random aim: whole degrees from -15 up to 14.
constexpr int kBonusAngleMin = -15;
constexpr int kBonusAngleEnd = 15;

}  // namespace

void CannonManager::SaveCameraIndex(int index) { Store::SetInt(kCameraKey, index); }

int CannonManager::GetSavedCameraIndex() { return Store::GetInt(kCameraKey, kFlatCamera); }

// Switches all cameras off, enables the chosen one, puts it at the start point and tweens it back
// to where it stood. It needs at least two cameras, because the index may be 0 or 1.
void CannonManager::MakeCameraAnimation(bool isAdditive) {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game || myCameras.size() < 2) return;
  const RemoteSettingsConfig& remote = ABManager::_RemoteConfigSettings();
  if (camerasParent) {
    const bool isCups = remote.BubbleCollector || game->isZoningLevel;
    // The shift has to come before the resting position is read below, so that the flight ends at
    // the lowered place.
    camerasParent->Translate({0, -(isCups ? game->bubbleCollectorABCameraDownShift : game->controlCameraDownShift), 0});
  }
  for (const Ref<Camera>& camera : myCameras) {
    if (camera) camera->SetEnabled(false);
  }
  const int index = ChooseCameraIndex(remote.HybridCamera, game->isCPIMODE, GetSavedCameraIndex(), game->currentLevel);
  const Ref<Camera> camera = myCameras[index];
  if (!camera) return;
  if (index == kTiltedCamera) {
    // The touch depth must match the enabled camera, since screen points are turned into world
    // points at a depth that suits its view.
    touchZpos = CameraTouchZTilted;
  } else {
    touchZpos = CameraTouchZ2D;
    if (!game->GetSaved2DCameraStretch()) {
      Log::Info("change camera to ortho");
      camera->projection = Projection::Orthographic;
    }
  }
  camera->SetEnabled(true);

  const Vec3 end = camera->node->Position();
  Vec3 start = end;
  const Ref<GridManager> grid = GridManager::Instance;
  // The flight starts at the top frame in x and y but keeps the camera's own depth; a level's
  // start height then replaces only y.
  if (grid && grid->topFrame) start = {grid->topFrame->Position2D(), end.z};
  const std::shared_ptr<LevelInfo> level = game->_LevelInfo;
  if (level && level->cameraStartY != kNoStartValue) {
    const bool isOnePhaseZone =
        game->isZoningLevel && game->_OriginalLevelInfo && game->_OriginalLevelInfo->levelPhases.size() == 1;
    cameraSpeed = IntroCameraSpeed(cameraSpeed, true, isOnePhaseZone);
    start.y = level->cameraStartY;
  }
  // Depth is left out of the distance: 12 units at speed 6 take 2 seconds. A speed of zero or less
  // gives an instant move instead of a division by zero.
  const float seconds = cameraSpeed > 0 ? glm::distance(Vec2(end), Vec2(start)) / cameraSpeed : 0;
  camera->node->SetPosition(start);
  // The managers are fetched again here because the callback runs later. The limiter's screen
  // position is taken only now, with the camera at rest.
  Tween(camera->node).Move(end, seconds).Ease(Ease::InOutSine).OnComplete([this, isAdditive] {
    const Ref<GameManager> flow = GameManager::Instance;
    if (flow) flow->StartGame(isAdditive);
    TakeShotLimiterScreenPosition();
    const Ref<GridManager> field = GridManager::Instance;
    if (flow && flow->isZoningLevel && field) field->ToggleWallSpriteMask(false);
    if (const Ref<ZoningImagesManager> images = ZoningImagesManager::Instance) images->CameraAnimationEnd();
  });
  // The field of view runs for the same time as the move, so both finish together.
  if (level && level->cameraStartFOV != kNoStartValue) {
    const float fieldOfView = camera->fieldOfView;
    camera->fieldOfView = level->cameraStartFOV;
    Tween(camera).FieldOfView(fieldOfView, seconds).Ease(Ease::Linear);
  }
}

void CannonManager::StartBonusStage() {
  if (const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance) {
    ui->FadeStarsPanel(true);
    ui->FadeTopRightPanel(true);
  }
  if (const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance) {
    bar->ShowHideBoosters(false);
    bar->ShowHideBoostersCancel(false, false);
  }
  ShowHideRainbowBall(false);
  ShowHideArrowsParent(false);
  // An earlier run is stopped first, or two loops would spend movesCount at once.
  _bonusStage.Stop();
  _bonusStage = StartRoutine(BonusStage());
}

Routine CannonManager::BonusStage() {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game) co_return;
  if (game->isPuzzleLevel) {
    for (const Ref<Node>& ball : {firstBubbleToShoot, thirdBubbleToShoot, fourthBubbleToShoot}) {
      if (ball) Tween(ball).Scale(0, kShrinkSeconds).Ease(Ease::OutBack);
    }
  }
  if (ABManager::_FeverConfigSettings().FeverEnabled) {
    if (FeverManager::Instance) FeverManager::Instance->ForceResetFever();
    UpdateCannonFevers(0, 0);
  }
  const bool isCups = ABManager::_RemoteConfigSettings().ExtraMovesCollector;
  const Ref<ExtraMovesCollectorManager> cups = ExtraMovesCollectorManager::Instance;
  if (isCups && cups) cups->StartShowingCollectors();
  // Outside the Shooting mode, or with cups, each bonus shot gets a random barrel angle; otherwise
  // the barrel stays where it was.
  const bool isShootRandomly = game->_ControlMode != ControlMode::Shooting || isCups;
  const DynamicDifficultyConfig& difficulty = ABManager::_DynamicDifficulty();
  const std::shared_ptr<LevelInfo> level = game->_LevelInfo;
  // The skill entry reads extra while it is still being built. This works because members are
  // initialised in order and isDynamicDifficulty comes earlier.
  const BonusMovesRule extra{.isDynamicDifficulty = difficulty.dynamicDifficultyEnabled,
                             .level = game->currentLevel,
                             .minLevel = difficulty.minLevelToActivateDynamicDifficulty,
                             .hasRecord = level != nullptr,
                             .isBlackOrbLevel = level && level->isBWLevel,
                             .moves = movesCount,
                             .isUseConfigShotsCountValues = difficulty.isUseConfigShotsCountValues,
                             .fixedStarsCountOnWin = difficulty.fixedStarsCountOnWin,
                             .skill = extra.isDynamicDifficulty ? game->CalculatePlayerSkillLevel() : 0};
  movesCount += BonusExtraMoves(extra);
  if (game->isPuzzleLevel) movesCount += extraMovesToAddOnWinCount;
  if (const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance) ui->UpdateMovesText(movesCount);
  // The cups wait for every bonus ball, extra and banked moves included.
  if (isCups && cups && GridManager::Instance) GridManager::Instance->currentFallingBubbles += movesCount;

  while (movesCount > 0) {
    // Every move fires a ball: the one waiting unfired in the cannon, else a fresh one.
    const Ref<BubbleManager> loaded = currentBubbleToShootManager;
    // The first argument is false only for the last move, when movesCount is 1.
    if (!currentBubbleToShoot || !loaded || loaded->isBeingShot) LoadBall(movesCount != 1, 0.1F, 0.05F);
    if (isShootRandomly && actualCannon) {
      actualCannon->SetLocalAngles({0, 0, static_cast<float>(Random::Range(kBonusAngleMin, kBonusAngleEnd))});
    }
    if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayLightHaptic();
    ShootBall();
    --movesCount;
    if (const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance) ui->UpdateMovesText(movesCount);
    co_await Seconds(kBetweenBonusShots);
    const Ref<Node> fired = currentBubbleToShoot;
    const Ref<BubbleManager> firedBubble = currentBubbleToShootManager;
    if (fired && currentBallPosition) {
      if (firedBubble && firedBubble->myCircleCollider) firedBubble->myCircleCollider->SetEnabled(true);
      // Running tweens are ended before the new one, so nothing else drives the scale while the
      // ball grows to the holder's size.
      KillTweens(fired);
      Tween(fired).Scale(currentBallPosition->LocalScale().x, kBonusRegrowSeconds).Ease(Ease::OutBack);
    }
  }
  // With cups on, the routine ends without declaring the win itself.
  if (isCups) co_return;
  co_await Seconds(kBonusWinDelay);
  if (const Ref<GameManager> flow = GameManager::Instance) flow->Win(0);
}

// Waits for the last shot to settle, offers more moves, then sleeps until some arrive and unlocks
// shooting.
Routine CannonManager::WaitAndCheckLose() {
  co_await Seconds(1);
  // The last shot's flight, pops, falls and grid moves are all over.
  co_await Until([this] { return delayShotCounter == 0 && isCanShoot && IsLastShotResolved(); });
  // Moves may have been gained during the wait, in which case there is nothing to offer.
  if (movesCount > 0) co_return;
  const Ref<GameManager> game = GameManager::Instance;
  if (game && game->gameState == GameState::InGame) {
    // Shooting is locked only after the wait above, which itself needs isCanShoot to be true.
    isCanShoot = false;
    if (const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance) ui->ShowMoreMovesPopup();
  }
  co_await Until([this] { return movesCount > 0; });
  isCanShoot = true;
}

// Leaves one move and spends it through the call ordinary shots use, whatever the count was
// before.
void CannonManager::ForceLose() {
  movesCount = 1;
  DeductMoveCount();
}

}  // namespace popcomb
