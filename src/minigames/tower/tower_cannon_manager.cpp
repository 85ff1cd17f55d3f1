/*
 * Loads a ball, fires it on a tap and resolves what it touches. LoadCannonBall starts a routine
 * when the grid is busy or the level is not loaded, and that routine calls it again once things
 * settle. OnFrame turns an accepted tap into ShootBall. From there the ball's TowerBubbleHitter
 * takes over: a touch of a seated bubble goes to that bubble's floor, a touch of the wall costs a
 * wrong shot, and both lead back to LoadCannonBall for the next ball.
 */
#include "minigames/tower/tower_cannon_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/ui/ui.h"
#include "minigames/tower/tower_bubble_manager.h"
#include "minigames/tower/tower_floor.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_grid_manager.h"
#include "minigames/tower/tower_level_loader.h"
#include "minigames/tower/tower_manager.h"
#include "minigames/tower/tower_rules.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"

namespace popcomb {
namespace {

constexpr float kGrowTime = 0.2F;
constexpr std::string_view kWallTag = "TopWall";

bool IsSettled() {
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  const Ref<TowerLevelLoader> loader = TowerLevelLoader::Instance;
  return grid && grid->actionHappeningCounter <= 0 && loader && loader->isLevelLoaded;
}

}  // namespace

// The first cannon built claims Instance here, before OnWake runs, so the comparison there can
// tell a duplicate from the owner.
TowerCannonManager::TowerCannonManager() {
  if (!Instance) Instance = Ref(this);
}

void TowerCannonManager::OnWake() {
  if (Instance != Ref(this)) Destroy(node);
}

void TowerCannonManager::InitTowerCannonManager(const std::vector<BubbleType>& startingBubbles, bool isAdditive) {
  if (cannonSpawnPoint) cannonSpawnPoint->SetActive(false);
  if (!isAdditive) {
    // A load still waiting from the previous start would otherwise finish later and put a second
    // ball in the cannon.
    StopAllRoutines();
    if (currentBubbleToShoot) Destroy(currentBubbleToShoot);
    currentBubbleToShoot = {};
    cannonBubbles = startingBubbles;
  }
  LoadCannonBall(true);
}

void TowerCannonManager::LoadCannonBall(bool isFirstBall) {
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  const Ref<TowerLevelLoader> loader = TowerLevelLoader::Instance;
  if (!grid) return;
  // isFirstBall travels through the wait unchanged, and nothing below has run yet, so a delayed
  // load speeds the towers up once, not once a try.
  if (grid->actionHappeningCounter != 0 || !loader || !loader->isLevelLoaded) {
    WaitForBubblesShiftingEnd(isFirstBall);
    return;
  }
  // Checked only past the wait, so the end is judged with no grid action still counted.
  grid->CheckGameEnd();
  if (!isFirstBall) {
    for (const Ref<TowerManager>& tower : grid->towersList) {
      if (tower) tower->globalRotationSpeed = SpedUpTurn(tower->globalRotationSpeed, tower->incrementalSpeedVal);
    }
  }
  BubbleType kind = BubbleType::BLUE;
  // The level's queue is used up from the front; once it is empty the grid picks the kind.
  if (!cannonBubbles.empty()) {
    kind = cannonBubbles.front();
    cannonBubbles.erase(cannonBubbles.begin());
  } else {
    kind = grid->GetRandomBubbleFromNearLevel();
  }
  const Template* source = grid->TemplateOf(kind);
  if (!source) {
    Log::Warning("The tower's cannon has no bubble of kind {}", static_cast<int>(kind));
    return;
  }
  const Vec3 spawn = cannonSpawnPoint ? cannonSpawnPoint->Position() : node->Position();
  currentBubbleToShoot = Instantiate(*source, spawn);
  const float size = referenceCannonBubble ? referenceCannonBubble->LocalScale().x : 1;
  currentBubbleToShoot->SetLocalScale(0);
  Tween(currentBubbleToShoot).Scale(size, kGrowTime);
  if (const Ref<TowerBubbleManager> ball = currentBubbleToShoot->Get<TowerBubbleManager>()) {
    ball->SetAsCannonState(highPolyCannonBubbleMesh);
  }
}

RoutineHandle TowerCannonManager::WaitForBubblesShiftingEnd(bool isFirstBall) {
  return StartRoutine(WaitForShiftingEnd(isFirstBall));
}

Routine TowerCannonManager::WaitForShiftingEnd(bool isFirstBall) {
  co_await Until([] { return IsSettled(); });
  // ReOrderBubbles slides bubbles for this same time without raising the counter, so a settled
  // grid may still be moving. LoadCannonBall tests the counter again afterwards, and an action
  // begun during this pause leads to another wait.
  co_await Seconds(TowerGridManager::Instance->gridBubbleLerpToSpotTime);
  LoadCannonBall(isFirstBall);
}

void TowerCannonManager::ShootBall() {
  ++shotsDone;
  if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayLightHaptic();
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayShoot();
  const Ref<TowerBubbleManager> ball =
      currentBubbleToShoot ? currentBubbleToShoot->Get<TowerBubbleManager>() : Ref<TowerBubbleManager>();
  if (!ball || !ball->myRigidbody3D) return;
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  if (grid && grid->isMakeCannonBubbleUseGravity) ball->myRigidbody3D->SetType(BodyType::Dynamic);
  ball->myRigidbody3D->SetVelocity({0, 0, shootPower});
}

void TowerCannonManager::ToggleIsCanShoot(bool isCanShoot) { this->isCanShoot = isCanShoot; }

bool TowerCannonManager::IsMouseWentDown() const { return Input::TouchBegan(); }
// The frame a touch begins is left out, so a press is not both down and held at once.
bool TowerCannonManager::IsMouseHeld() const { return Input::TouchHeld() && !Input::TouchBegan(); }
bool TowerCannonManager::IsMouseUp() const { return Input::TouchEnded(); }

// Decided as a touch begins and kept until a later one changes it. A tap on a selected control
// sets the flag and a tap off the interface clears it; a touch over the interface with nothing
// selected leaves it as it was.
void TowerCannonManager::UpdateIsIgnoreClick() {
  if (!Input::TouchBegan()) return;
  if (!UI::IsTouchOverInterface()) {
    isIgnoreClick = false;
  } else if (UI::Selected()) {
    isIgnoreClick = true;
  }
}

void TowerCannonManager::OnFrame() {
  const Ref<TowerGameManager> flow = TowerGameManager::Instance;
  if (!flow || flow->gameState != GameState::InGame) return;
  // Must come before the test below, which reads the flag for a touch that began in this same
  // frame.
  UpdateIsIgnoreClick();
  if (!IsMouseWentDown() || !currentBubbleToShoot || isIgnoreClick) return;
  if (flow->GetCurrentWrongMovesLeft() <= 0 || !isCanShoot || isAutoShootModeOn) return;
  ShootBall();
}

void TowerBubbleHitter::OnWake() {
  if (!connectedBubbleManager) connectedBubbleManager = node->Get<TowerBubbleManager>();
}

void TowerBubbleHitter::OnContactBegin3D(const Contact3D& contact) {
  if (!contact.other) return;
  const Ref<Node> other = contact.other->node;
  Log::Info("{} collide with: {}", node->Name(), other->Name());
  // One ball can touch several bubbles in a row; the flag lets only the first resolving touch
  // count.
  if (reachedGridDestination || !connectedBubbleManager) return;
  const Ref<TowerBubbleManager> bubble = other->GetInParents<TowerBubbleManager>();
  if (bubble && bubble != connectedBubbleManager) {
    if (!bubble->currentConnectedFloor) {
      Log::Info("ignore collision: {}", other->Name());
      return;
    }
    reachedGridDestination = true;
    bubble->currentConnectedFloor->PopABubble(connectedBubbleManager, bubble, true);
    return;
  }
  if (other->HasTag(kWallTag)) {
    reachedGridDestination = true;
    // The effect is left at the ball's place, so it is made before the node is destroyed.
    connectedBubbleManager->MakeDestructionEffect(true);
    Destroy(node);
    if (const Ref<TowerGameManager> flow = TowerGameManager::Instance) flow->WrongShotDone();
    if (const Ref<TowerCannonManager> cannon = TowerCannonManager::Instance) cannon->LoadCannonBall(false);
    return;
  }
  Log::Info("ignore collision: {}", other->Name());
}

}  // namespace popcomb
