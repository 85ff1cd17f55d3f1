/*
 * Applies the capture settings to a scene as it wakes, with one manager for the level and one for
 * the tower minigame, and moves the hand picture. Each manager registers itself as its class's
 * Instance, finds its scene's flow object and calls Apply if isCPIMODE is set there. The level's
 * manager also registers at Ports::CaptureMode, through which the grid and the multipliers read
 * their values. FollowMouse takes one setting from the registered manager on its first frame and
 * then tracks the pointer.
 */
#include "debug/cpi_manager.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/alpha_group.h"
#include "grid/grid_manager.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_grid_manager.h"
#include "minigames/tower/tower_in_game_ui_manager.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/in_game_ui_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/ball_collector_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

constexpr int kTiltedCameraIndex = 0;
constexpr int kFlatCameraIndex = 1;

void ShowAll(const std::vector<Ref<Node>>& nodes, bool isShown) {
  for (const Ref<Node>& shown : nodes) {
    if (shown) shown->SetActive(isShown);
  }
}

}  // namespace

void CPIManager::OnWake() {
  // A second manager removes its own node and returns before it touches Instance or the port. An
  // Instance that is already doomed does not count, so the manager of a new scene can take over
  // while the old one is still being destroyed.
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  Ports::CaptureMode() = Ref<ICaptureMode>(this);
  // The level flow clears its switch as it starts; this reads it first, while the scene is still being made.
  const Ref<GameManager> game = FindComponent<GameManager>();
  if (game && game->isCPIMODE) Apply();
}

void CPIManager::OnDestroy() {
  // A rejected duplicate gets here as well. Both comparisons keep it from clearing the
  // registration of the manager that stays.
  if (Instance == this) Instance = {};
  if (Ports::CaptureMode() == Ref<ICaptureMode>(this)) Ports::CaptureMode() = {};
}

// Consumes the list from the front: with 2, 3, 5 the first call returns 2 and leaves 3, 5. Once
// the list is empty the caller gets nullopt rather than a number.
std::optional<int> CPIManager::TakeNextMultiplier() {
  if (multipliersOrders.empty()) return std::nullopt;
  const int next = multipliersOrders.front();
  multipliersOrders.erase(multipliersOrders.begin());
  return next;
}

// Any of the lookups may come back empty, so each use is guarded and the remaining settings still
// apply. Values behind an isHide or isAffect flag keep what the level set when the flag is false,
// while switches such as the camera, the side walls and the aim arrow are written either way.
void CPIManager::Apply() {
  const Ref<GridManager> grid = FindComponent<GridManager>();
  const Ref<CannonManager> cannon = FindComponent<CannonManager>();
  const Ref<InGameUIManager> display = FindComponent<InGameUIManager>();
  const Ref<InGameBoostersUIManager> boosters = FindComponent<InGameBoostersUIManager>();
  Ref<AlphaGroup> interfaceGroup;
  if (display && display->node->ChildCount() > 0) interfaceGroup = display->node->Child(0)->GetOrAdd<AlphaGroup>();

  if (isPlayBGMusicByEngine && AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->UpdateBgMusic();
  CannonManager::SaveCameraIndex(isUseTiltedCamera ? kTiltedCameraIndex : kFlatCameraIndex);
  GridManager::SetExtraRule(isUseExtraRule);
  GridManager::SetMiniWall(isUseSideWalls);
  if (grid) {
    ShowAll(grid->fake3DWalls, isUse3DWallModels);
    ShowAll(grid->editorOnlyFake3DWalls, isActivate3DWallsColliders);
  }
  // The store commits with this frame, so the level reads these switches as it starts.
  if (isHideUI) {
    if (interfaceGroup) interfaceGroup->SetEnabled(true);
    if (cannon) cannon->ShowHideArrowsParent(false);
  }
  if (cannon && isAffectNextBallScale && cannon->secondBallPosition) {
    cannon->secondBallPosition->SetLocalScale(Vec3(nextBallScale));
  }
  if (grid && isAffectdelayBetweenBridgeScales) grid->delayBetweenBridgeScales = delayBetweenBridgeScales;
  // One physics world gets the falling gravity and the other keeps its own. The 2D setting is
  // stored as a Vec3, so its z is dropped here.
  if (isUseFull3DMode) {
    Physics3D::SetGravity(fallingGravityIn3DMode);
  } else {
    Physics2D::SetGravity({fallingGravityIn2DMode.x, fallingGravityIn2DMode.y});
  }
  if (cannon && isAffectcannonMoveSpeed) cannon->cannonMoveSpeed = cannonMoveSpeed;
  if (display) {
    if (isHideMenuButton && display->settingsButton) display->settingsButton->SetActive(false);
    // Alpha 0 hides the panel but leaves its node active, unlike the settings button above, which
    // is deactivated.
    if (isHideMoves && display->myMovesPanel) display->myMovesPanel->SetAlpha(0);
    display->ShowHideHand(isShowHand);
  }
  if (boosters && isHideBoosters) boosters->node->GetOrAdd<AlphaGroup>()->SetAlpha(0);
  if (cannon && cannon->arrowSprite) cannon->arrowSprite->node->SetActive(isShowAimArrow);
  if (const Ref<BallCollectorManager> collector = FindComponent<BallCollectorManager>()) {
    collector->isAddStar = isAddStarOnCollect;
  }
  // Must stay a reference: the two writes have to land in the shared remote settings, and a copy
  // would lose them.
  RemoteSettingsConfig& remote = ABManager::_RemoteConfigSettings();
  remote.BubbleCollector = isUseBubbleCollector;
  remote.Multipliers = isUseMultipliers;
}

void TowerGridCPIManager::OnWake() {
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  const Ref<TowerGameManager> flow = FindComponent<TowerGameManager>();
  if (flow && flow->isCPIMODE) Apply();
}

void TowerGridCPIManager::OnDestroy() {
  if (Instance == this) Instance = {};
}

void TowerGridCPIManager::Apply() {
  for (const Ref<Light>& light : FindComponents<Light>()) light->shadowRadius = customShadowDistance;
  if (const Ref<TowerGridManager> grid = FindComponent<TowerGridManager>()) {
    grid->isMakeMagicEffectOnDestroy = isMakeMagicEffectOnDestroy;
    grid->isMakeDestructionEffectOnDestroy = isMakeDestructionEffectOnDestroy;
    grid->spawnTimeBetweenbubbles = spawnTimeBetweenbubbles;
    // Without the override the grid keeps its own curve, whereas the three values above replace
    // the grid's in any case.
    if (isOverrideIncrementalPopSpeedCurve) grid->incrementalPopSpeedCurve1 = incrementalPopSpeedCurve;
  }
  const Ref<TowerInGameUIManager> display = FindComponent<TowerInGameUIManager>();
  // The rest concerns the interface alone, so without a display the lights and the grid are still
  // restyled.
  if (!display) return;
  display->ShowHideHand(isShowHand);
  if (isHideUI && display->mainButtonsCanvasGroup) {
    display->mainButtonsCanvasGroup->SetEnabled(true);
    display->mainButtonsCanvasGroup->SetAlpha(0);
  }
}

void FollowMouse::OnFirstFrame() {
  // The level's manager wins if both exist. With neither, the hand keeps the value set on this
  // component.
  if (const Ref<CPIManager> capture = CPIManager::Instance) {
    isAnimateHandOnClick = capture->isAnimateHandOnClick;
  } else if (const Ref<TowerGridCPIManager> tower = TowerGridCPIManager::Instance) {
    isAnimateHandOnClick = tower->isAnimateHandOnClick;
  }
}

void FollowMouse::OnFrame() {
  if (!recttransform) return;
  recttransform->node->SetPosition2D(Input::TouchPosition());
  // Checked after the move, so the hand follows the pointer even with the press animation off.
  if (!isAnimateHandOnClick) return;
  const bool isDown = Input::TouchBegan();
  const bool isUp = Input::TouchEnded();
  if (!isDown && !isUp) return;
  KillTweens(recttransform->node);
  const float step = isDown ? -kPressScale : kPressScale;
  Tween(recttransform->node).Scale(recttransform->node->LocalScale() + Vec3(step, step, 0), kPressSeconds);
}

}  // namespace popcomb
