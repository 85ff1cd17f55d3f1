// Grids with a body: a turning grid hangs on its pivot bubble and holds on through anchors instead of the ceiling;
// a floating grid drifts and turns as one loose body. Shots push both. Also the bubbles' quality switches.
#include <deque>

#include "engine/core/log.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "ports/capture_mode.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

// A shot's push on a turning grid, and on a floating one.
constexpr float kTurningForceFactor = 3;
constexpr float kFloatingForceFactor = 100;
// The anchor fill gives up after this many cells.
constexpr int kMostAnchorSteps = 1000;
// A landed shot this close to the pivot, counted in cells, becomes an anchor.
constexpr float kAnchorIndexDistance = 1.3F;
// The floating body.
constexpr float kFloatingMass = 5;
constexpr float kFloatingGravityScale = 0.05F;
// A low-poly sphere is turned so its facets catch the light.
constexpr float kLowPolyTurn = 37.814F;
// A bubble weighs as a disc of this density.
constexpr float kBubbleDensity = 1;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void GridManager::SetPhysicsLevelCenterBubble(Ref<BubbleManager> val) {
  if (!val) return;
  physicsLevelCenterBubble = val;
  const Ref<Node> pivot = val->node;
  // Beside the bubbles' parent, which then hangs from it: the pivot turns with the rest.
  if (!physicsLevelCenterTransform) {
    const Ref<Node> holder = bubblesParent ? bubblesParent->Parent() : pivot->Parent();
    physicsLevelCenterTransform = NewNode("Physical Center", holder);
  }
  // Placed on the pivot before the bubbles are hung from it; moving it afterwards would drag them
  // all along.
  physicsLevelCenterTransform->SetPosition(pivot->Position());
  if (bubblesParent) bubblesParent->SetParent(physicsLevelCenterTransform);
  physicsLevelCenterPosition = pivot->Position();
  if (!physicsLevelCenterRb) {
    // Made once and kept if the pivot is set again. With no gravity and its position frozen the
    // body can only turn about the pivot, and the angular drag slows that turn.
    physicsLevelCenterRb = physicsLevelCenterTransform->Add<Body2D>(BodyType::Dynamic);
    physicsLevelCenterRb->SetGravityScale(0);
    physicsLevelCenterRb->SetAngularDrag(1);
    physicsLevelCenterRb->SetPositionFrozen(true);
  }
}

void GridManager::WeighPhysicsLevelBody() {
  if (!physicsLevelCenterRb || !bubblesParent) return;
  // The bubbles keep bodies of their own, so the pivot carries their weight: each a disc of its collider's size.
  const float bubbleMass = kBubbleDensity * glm::pi<float>() * ballRadius * ballRadius / 4;
  // The sums start from one disc at the centre, so a grid without children still has some mass and
  // inertia.
  float mass = bubbleMass;
  float inertia = bubbleMass * ballRadius * ballRadius / 8;
  const Vec2 centre = physicsLevelCenterTransform->Position2D();
  for (const Ref<Node> child : bubblesParent->Children()) {
    const float distance = glm::length(child->Position2D() - centre);
    mass += bubbleMass;
    // Parallel axis rule: a disc's own inertia plus its mass times the squared distance to the
    // pivot. With d = 1, a bubble 2 units away adds 0.785 * (4 + 0.125), about 3.24, so outer
    // bubbles make the grid much harder to turn.
    inertia += bubbleMass * (distance * distance + ballRadius * ballRadius / 8);
  }
  physicsLevelCenterRb->SetMass(mass);
  physicsLevelCenterRb->SetInertia(inertia);
}

void GridManager::AddAirCeil(Ref<BubbleManager> tempBubbleManager) {
  if (!tempBubbleManager) return;
  tempBubbleManager->SetIsAirCeil(true);
  listOfAirCeilBubbles.push_back(tempBubbleManager);
}

// Spreads breadth first from the anchors through occupied cells, then drops whatever was not
// reached. If no anchor is left, the whole grid counts as finished.
void GridManager::CheckAirCeil(int /*ceiling*/, int numberOfBridgingBalls, float /*hightestYinChain*/,
                               float /*lowestYinChain*/, bool isSpawnBall) {
  const Ref<GameManager> game = GameManager::Instance;
  CellArray<bool> anchored(columns, rows);
  std::deque<GridSpot> queue;
  for (const Ref<BubbleManager> anchor : listOfAirCeilBubbles) {
    // Anchors are not taken off the list when they pop, so old entries are skipped here: those not
    // resting, those whose cell now holds something else, and repeats.
    if (!anchor || !anchor->myGridMember || anchor->myGridMember->state != GridBubbleState::IDLE) continue;
    const int c = anchor->myGridMember->column;
    const int r = anchor->myGridMember->RowIndex();
    if (!CheckInIndexValidRange(c, r) || anchored.At(c, r) || grid.At(c, r) != anchor->node) continue;
    anchored.At(c, r) = true;
    queue.push_back({.row = r, .col = c});
  }
  int taken = 0;
  while (!queue.empty()) {
    // A cell is marked as it is queued and so is queued once, which bounds the walk by columns *
    // rows. The limit can matter only on a grid of more than 1000 cells.
    if (taken >= kMostAnchorSteps) {
      Log::Warning("infinite loop");
      break;
    }
    const GridSpot spot = queue.front();
    queue.pop_front();
    ++taken;
    for (const NeighbourStep step : NeighbourSteps(spot.row)) {
      const int c = spot.col + step.dc;
      const int r = spot.row + step.dr;
      if (!CheckInIndexValidRange(c, r) || anchored.At(c, r) || !grid.At(c, r)) continue;
      anchored.At(c, r) = true;
      queue.push_back({.row = r, .col = c});
    }
  }

  const bool isTap = game && game->_ControlMode == ControlMode::Tap;
  // In tap mode loose bubbles stay where they are unless both the bridge and the capture flags are
  // set; in other modes they drop.
  const bool isDropping = !isTap || (game->isUseBridgeModeInTapMechanic && game->isCPIMODE);
  const float ceilingY = topFrame ? topFrame->Position().y : gridStartPosition.y;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Ref<Node> bubble = grid.At(c, r);
      if (!bubble) continue;
      if (anchored.At(c, r)) {
        // Rows are walked in rising order, so the last write wins: the highest row index with a
        // held bubble at or below the ceiling line. Heights are read from the world because the
        // grid may have turned.
        if (bubble->Position().y <= ceilingY) currentNearRowToCannon = r;
        continue;
      }
      if (!isDropping) continue;
      // The cell is emptied before the bubble is released, so a search of the grid no longer finds
      // it. The state check then keeps a bubble that is already popping or falling from being
      // released twice.
      grid.At(c, r) = {};
      const Ref<GridMember> member = bubble->Get<GridMember>();
      if (member && member->state == GridBubbleState::IDLE) member->Explode(numberOfBridgingBalls, taken == 0);
    }
  }

  if (taken == 0) {
    if (game) game->BubbleGridFinished();
    return;
  }
  if (isSpawnBall && CannonManager::Instance) CannonManager::Instance->LoadBall(true, 0.2F, 0.1F);
  if (isKeepMovingToMinimumYLine) {
    // The running camera move is stopped first, so two of them never pull at once.
    cameraMovementCR.Stop();
    cameraMovementCR = StartRoutine(MoveToMinY(numberOfBridgingBalls, ceilingY, false));
    if (numberOfBridgingBalls <= 0) totalBallsToFall = 0;
  }
}

void GridMember::CheckDistanceToPhysicalCenterLevel() {
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid || !grid->physicsLevelCenterBubble || !grid->physicsLevelCenterBubble->myGridMember) return;
  const Ref<GridMember> pivot = grid->physicsLevelCenterBubble->myGridMember;
  // Measured in cell indices, so the turn of the grid does not matter, but row and column must
  // already be set. One column or one row away gives 1 and holds on; one of each gives about 1.41,
  // over the 1.3 limit, and does not.
  const Vec2 step{static_cast<float>(column - pivot->column), static_cast<float>(RowIndex() - pivot->RowIndex())};
  if (glm::length(step) <= kAnchorIndexDistance && connectedBubbleManager) grid->AddAirCeil(connectedBubbleManager);
}

void GridManager::RotateGridByForce(Vec2 bubbleVelocity, Vec2 bubblePosition) {
  // The force acts at the hit point, so the further its line passes from the pivot the stronger
  // the turn; a shot aimed straight through the pivot turns nothing.
  if (physicsLevelCenterRb)
    physicsLevelCenterRb->AddForceAtPosition(bubbleVelocity * kTurningForceFactor, bubblePosition);
}

void GridManager::RotateFloatingGridByForce(Vec2 bubbleVelocity, Vec2 bubblePosition) {
  if (physicsLevelCenterRb) {
    physicsLevelCenterRb->AddForceAtPosition(bubbleVelocity * kFloatingForceFactor, bubblePosition);
  }
}

float GridManager::GetPhysicsLevelRotationalSpeed() const {
  return physicsLevelCenterRb ? physicsLevelCenterRb->AngularVelocity() : 0;
}

float GridManager::GetPhysicsLevelSpeed() const {
  return physicsLevelCenterRb ? glm::length(physicsLevelCenterRb->Velocity()) : 0;
}

void GridManager::CreateFloatingLevel() {
  if (!physicsLevelCenterRb) return;
  // Weighed first for the inertia, which depends on where the bubbles sit. The mass it sets is
  // replaced on the next line; in the other order the fixed mass would be lost.
  WeighPhysicsLevelBody();
  physicsLevelCenterRb->SetMass(kFloatingMass);
  physicsLevelCenterRb->SetGravityScale(kFloatingGravityScale);
  physicsLevelCenterRb->SetAngularDrag(1);
  physicsLevelCenterRb->SetLinearDrag(1);
  // Undoes the freeze from SetPhysicsLevelCenterBubble, so the body can drift as well as turn.
  physicsLevelCenterRb->SetPositionFrozen(false);
  physicsLevelCenterRb->SetFixedRotation(false);
  if (!bubblesParent) return;
  for (const Ref<Node> child : bubblesParent->Children()) {
    if (const Ref<BubbleManager> bubble = child->Get<BubbleManager>()) {
      bubble->ConnectToFloatingLevel(physicsLevelCenterRb, false);
    }
  }
}

void GridManager::SwitchQualityMode(bool isHigh, bool isMid, bool isLow) {
  Log::Info("switch to: high:{} mid:{} low:{}", TrueFalse(isHigh), TrueFalse(isMid), TrueFalse(isLow));
  // Goes by cells, so a bubble already dropped from the grid keeps its quality.
  // ToggleSphereQuality goes by children instead.
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const Ref<Node> bubble = grid.At(c, r);
      if (!bubble) continue;
      if (const Ref<BubbleManager> manager = bubble->Get<BubbleManager>()) manager->SwitchQuality(isHigh, isMid, isLow);
    }
  }
}

void GridManager::ToggleSphereQuality() {
  isHighQualitySpheres = !isHighQualitySpheres;
  if (!bubblesParent) return;
  for (const Ref<Node> child : bubblesParent->Children()) {
    const Ref<BubbleManager> bubble = child->Get<BubbleManager>();
    if (!bubble || !bubble->myHighPolyModel) continue;
    bubble->myHighPolyModel->mesh = isHighQualitySpheres ? highPolySphereMesh : lowPolySphereMesh;
    // Only the low-poly mesh is turned; switching back to the high one sets the angle to 0 again.
    bubble->myHighPolyModel->node->SetLocalAngles({0, isHighQualitySpheres ? 0 : kLowPolyTurn, 0});
  }
}

// Capture footage: the popping gravity while a chain pops, then the falling gravity for what drops.
Routine GridManager::ToggleGravityInCPI3DMode(int numberOfBridgingBalls) {
  if (const Ref<ICaptureMode> capture = Ports::CaptureMode()) Physics3D::SetGravity(capture->PoppingGravity3D());
  co_await Seconds(GetDelayBeforePopping(numberOfBridgingBalls));
  // Capture mode is asked for again after the wait, since it may have ended meanwhile; gravity is
  // then left as it is.
  if (const Ref<ICaptureMode> capture = Ports::CaptureMode()) Physics3D::SetGravity(capture->FallingGravity3D());
}

Routine GridManager::ToggleGravityInCPI2DMode(int numberOfBridgingBalls) {
  if (const Ref<ICaptureMode> capture = Ports::CaptureMode()) Physics2D::SetGravity(capture->PoppingGravity2D());
  // The same delay that the pops take for this many bridging balls, so the falling gravity starts
  // as the drop does.
  co_await Seconds(GetDelayBeforePopping(numberOfBridgingBalls));
  if (const Ref<ICaptureMode> capture = Ports::CaptureMode()) Physics2D::SetGravity(capture->FallingGravity2D());
}

}  // namespace popcomb
