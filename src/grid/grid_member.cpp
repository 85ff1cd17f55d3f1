/*
 * Takes one bubble from its place in the grid through its pop and fall to its removal. Pop plays
 * the jump and calls Explode at the top, which hands over to Release at once or after a delay;
 * Explode can also be entered directly, without the jump. Release gives the bubble to the physics
 * and turns on OnFrame, which counts it, frees it when stuck and destroys it below the field. The
 * state runs from IDLE through POP to FALL, and the running totals live in the shared GridManager,
 * so each bubble must be counted in and out once.
 */
#include "grid/grid_member.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "grid/grid_manager.h"
#include "play/game_manager.h"
#include "ports/weekly_quests.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"

namespace popcomb {
namespace {

// A released bubble falls slowly at first, so the cascade reads.
constexpr float kReleaseGravityScale = 0.2F;
constexpr float kReleasePush = 0.1F;
// A falling bubble that moved less than this in a check interval, above the cannon + kStuckAboveCannon, is stuck.
constexpr float kStuckDistance = 0.5F;
constexpr float kStuckAboveCannon = 2;
constexpr float kStuckLift = 0.4F;
// After a stuck bubble has been lifted out of the physics, no further checks.
constexpr float kNoMoreChecks = 500;
constexpr float kZonedStuckCheck = 0.75F;
// How much a popping bubble's picture swells for each unit it jumps toward the viewer.
constexpr float kJumpSwell = 0.6F;

// Falls back to the fixed layer when there is no grid or its mask yields a negative layer.
int FallingLayer() {
  const Ref<GridManager> grid = GridManager::Instance;
  const int layer = grid ? GameManager::Layermask_to_layer(grid->fallingBubbleLayer) : -1;
  return layer >= 0 ? layer : FieldLayer::kFallingBubble;
}

float CannonHeight() { return CannonManager::Instance ? CannonManager::Instance->node->Position().y : 0; }

}  // namespace

// Copies only the tuning values. State, timers and the once-only flags are left out, so a copy
// does not inherit how far the original had got.
void GridMember::CopyFrom(const Component& original) {
  const auto& other = static_cast<const GridMember&>(original);
  radiusDecreaseFactor = other.radiusDecreaseFactor;
  jumpDistance = other.jumpDistance;
  stuckInPlacetimerChecker = other.stuckInPlacetimerChecker;
  stuckInPlaceResetTime = other.stuckInPlaceResetTime;
}

void GridMember::OnWake() {
  const Ref<GameManager> game = GameManager::Instance;
  if (game && game->isZoningLevel) stuckInPlacetimerChecker = kZonedStuckCheck;
  // Frames matter only once the bubble falls.
  SetEnabled(false);
}

void GridMember::Pop(int orderOfPop, int numberOfBridgingBalls, float freezeAtTopDelay) {
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid) return;
  // Counted only on leaving IDLE. The state is POP from here on, so the Explode call at the top of
  // the jump does not count the bubble again.
  if (state == GridBubbleState::IDLE) ++grid->totalBallsToFall;
  node->SetParent({});
  if (connectedBubbleManager) connectedBubbleManager->DisconnectFromFloatingLevel();
  state = GridBubbleState::POP;
  node->SetLayer(FallingLayer());
  KillTweens(node);
  // Toward the viewer and back: the cascade runs in queue order.
  const float jump = jumpDistance;
  // Each place in the queue waits one step longer: with a step of 0.05 seconds, order 3 starts
  // after 0.15.
  const float delay = grid->delayBetweenBridgeScales * static_cast<float>(orderOfPop);
  // A flat view cannot show depth, so the picture swells with the jump as it would come closer.
  const Ref<Node> visual = connectedBubbleManager ? connectedBubbleManager->mySpriteTransform : Ref<Node>();
  const float restScale = visual ? visual->LocalScale().x : 1;
  if (visual) {
    KillTweens(visual);
    // With a jump of 0.5 the picture grows to 1 + 0.5 * 0.6 = 1.3 times its resting scale.
    Tween(visual).Scale(restScale * (1 + jump * kJumpSwell), grid->timeToScaleUp).Delay(delay).Ease(Ease::OutBack);
  }
  Tween(node)
      .MoveZ(node->Position().z - jump, grid->timeToScaleUp)
      .Delay(delay)
      .Ease(Ease::OutBack)
      .OnComplete([this, numberOfBridgingBalls, freezeAtTopDelay, jump, visual, restScale] {
        // Looked up again because this runs after the tween, when the grid may be gone.
        const Ref<GridManager> gridNow = GridManager::Instance;
        if (connectedBubbleManager && connectedBubbleManager->isMarkedToExplodeEffect) {
          connectedBubbleManager->MakeBubbleExplosionEffect(false);
        }
        // The top of the jump bursts into sparks of the bubble's colour.
        if (connectedBubbleManager) {
          Instantiate(PopBurstTemplate(connectedBubbleManager->explosionColor), node->Position());
        }
        // Passing true means the wait has already happened in the cascade, so the bubble is
        // released at once. Explode can kill the node's tweens, so the move back has to start
        // after it.
        Explode(numberOfBridgingBalls, true);
        if (connectedBubbleManager && connectedBubbleManager->myCircleCollider) {
          const Ref<CircleCollider2D> collider = connectedBubbleManager->myCircleCollider;
          // A smaller collider lets falling bubbles slip past each other more easily when the
          // factor is below 1.
          collider->SetRadius(collider->Radius() * radiusDecreaseFactor);
        }
        const float back = gridNow ? gridNow->timeToScaleDown : 0.2F;
        Tween(node).MoveZ(node->Position().z + jump, back).Delay(freezeAtTopDelay).Ease(Ease::Linear);
        if (visual) Tween(visual).Scale(restScale, back).Delay(freezeAtTopDelay).Ease(Ease::Linear);
      });
}

void GridMember::Explode(int numberOfBridgingBalls, bool isUsePoppingDelay) {
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid) return;
  if (state == GridBubbleState::IDLE) ++grid->totalBallsToFall;
  // Detaches only while the bubble still points back to this member.
  if (connectedBubbleManager && connectedBubbleManager->myGridMember == Ref<GridMember>(this)) {
    KillTweens(node);
    node->SetParent({});
    connectedBubbleManager->DisconnectFromFloatingLevel();
  }
  state = GridBubbleState::POP;
  node->SetLayer(FallingLayer());
  // Taken back once, either by OnFrame at the kill height or by TakenOutOfField.
  ++grid->currentFallingBubbles;
  const double delay = isUsePoppingDelay ? 0 : grid->GetDelayBeforePopping(numberOfBridgingBalls);
  if (delay <= 0) {
    Release();
  } else {
    AfterReal(delay, [this] { Release(); });
  }
}

void GridMember::Release() {
  node->SetParent({});
  node->SetLocalScale(1);
  node->SetTag(FieldTag::kCannonBubble);
  const Ref<BubbleManager> bubble = connectedBubbleManager;
  // A bomb may have taken the 2D body and collider already: what is absent is skipped.
  if (bubble && bubble->myCircleCollider) bubble->myCircleCollider->SetTrigger(false);
  if (bubble && bubble->myRigidbody2D) {
    bubble->myRigidbody2D->SetType(BodyType::Dynamic);
    bubble->myRigidbody2D->SetGravityScale(kReleaseGravityScale);
    MakeExplosionForce();
  }
  // The reference point for the first stuck check.
  startToFallPosition = node->Position();
  state = GridBubbleState::FALL;
  // OnFrame does nothing outside the FALL state, so the state is set before frames are turned on.
  SetEnabled(true);
  if (bubble) bubble->StartMakingRollSound();
  const Ref<IWeeklyQuests> quests = Ports::WeeklyQuests();
  if (bubble && quests && ABManager::QuestsConfig().WeeklyQuests) {
    if (bubble->myBubbleType == BubbleType::RED) quests->AddQuestValue(kQuestRedBubbles, 1);
    if (bubble->myBubbleType == BubbleType::BLUE) quests->AddQuestValue(kQuestBlueBubbles, 1);
  }
}

// For a falling bubble removed by something other than the kill height. Turning frames off keeps
// OnFrame from lowering currentFallingBubbles a second time, and isCountedAsDestroyed, shared with
// OnFrame, keeps BallGotDestroyed to one call.
void GridMember::TakenOutOfField() {
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid || state == GridBubbleState::IDLE || isTakenOutOfField) return;
  isTakenOutOfField = true;
  if (!isCountedAsDestroyed) {
    isCountedAsDestroyed = true;
    grid->BallGotDestroyed();
  }
  --grid->currentFallingBubbles;
  SetEnabled(false);
}

void GridMember::MakeExplosionForce() {
  if (isMadeExplosionForce) return;
  isMadeExplosionForce = true;
  if (!connectedBubbleManager || !connectedBubbleManager->myRigidbody2D) return;
  connectedBubbleManager->myRigidbody2D->SetVelocity(
      {Random::Range(-kReleasePush, kReleasePush), Random::Range(-kReleasePush, kReleasePush)});
}

void GridMember::OnFrame() {
  if (state != GridBubbleState::FALL) return;
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid) return;
  const float y = node->Position().y;
  if (!isCountedAsDestroyed && grid->countAsDestroyedPosition && y < grid->countAsDestroyedPosition->Position().y) {
    isCountedAsDestroyed = true;
    grid->BallGotDestroyed();
  }
  const bool isBelowMinLine = grid->minYLine && y < grid->minYLine->Position().y;
  if (!isChangedToFallingBubbleTag && isBelowMinLine) {
    isChangedToFallingBubbleTag = true;
    node->SetLayer(FallingLayer());
  }
  // Undoes the lift from CheckIfStuck once the bubble is below the line: the collider works again
  // and the node moves back in depth.
  if (isUseStuckResetLogic && isBelowMinLine) {
    isUseStuckResetLogic = false;
    if (connectedBubbleManager && connectedBubbleManager->myCircleCollider) {
      connectedBubbleManager->myCircleCollider->SetEnabled(true);
      connectedBubbleManager->myCircleCollider->SetTrigger(false);
    }
    Tween(node).MoveZ(node->Position().z + kStuckLift, 2).Ease(Ease::OutBack);
  }
  // With the cannon at -4 and initialKillBubbleY at 3, the bubble goes below -7. The return
  // matters, since the node must not be used for the stuck check after that.
  if (y < CannonHeight() - grid->initialKillBubbleY) {
    --grid->currentFallingBubbles;
    state = GridBubbleState::FALL;
    SetEnabled(false);
    Destroy(node);
    return;
  }
  CheckIfStuck(Time::Delta());
}

// Compares positions once per interval, not per frame. A bubble that moved far enough, or is
// already low, just gets a new reference point.
void GridMember::CheckIfStuck(float frameTime) {
  stuckInPlacetimer += frameTime;
  if (stuckInPlacetimer <= stuckInPlacetimerChecker) return;
  stuckInPlacetimer = 0;
  const Vec3 position = node->Position();
  const bool hasHardlyMoved = glm::length(position - startToFallPosition) < kStuckDistance;
  if (!hasHardlyMoved || position.y <= CannonHeight() + kStuckAboveCannon) {
    startToFallPosition = position;
    isStuck = false;
    return;
  }
  isStuck = true;
  const Ref<GridManager> grid = GridManager::Instance;
  const Ref<BubbleManager> bubble = connectedBubbleManager;
  if (grid && grid->isUseFakeAutoBridgeMode) {
    if (bubble) {
      if (GameManager::Instance) bubble->ChangePhysicsMaterial(GameManager::Instance->slippery);
      // Each further stuck interval shrinks it again: 0.95, then 0.9025 of the radius it had at
      // first.
      if (bubble->myCircleCollider) bubble->myCircleCollider->SetRadius(bubble->myCircleCollider->Radius() * 0.95F);
      if (bubble->myRigidbody2D) bubble->myRigidbody2D->SetVelocity({Random::Range(-0.1F, 0.1F), -2});
    }
    startToFallPosition = position;
    // The next try comes after the reset time instead of the usual interval.
    stuckInPlacetimerChecker = stuckInPlaceResetTime;
    return;
  }
  startToFallPosition = position;
  Tween(node).MoveZ(position.z - kStuckLift, grid ? grid->timeToScaleUp : 0.2F).Ease(Ease::OutBack);
  const bool isZoned = GameManager::Instance && GameManager::Instance->isZoningLevel;
  if (bubble && bubble->myCircleCollider) {
    // Without its collider the bubble drops through whatever held it.
    bubble->myCircleCollider->SetEnabled(false);
    bubble->myCircleCollider->SetTrigger(true);
    // Chooses the way out: either OnFrame restores the collider below the line, or the bubble
    // flashes at the end of this method. Without a collider the flag is not set here.
    isUseStuckResetLogic = !ABManager::_GeneralSettingsConfig().isMakeBubbleFlashOnStuck || isZoned;
  }
  stuckInPlacetimerChecker = kNoMoreChecks;
  if (!isUseStuckResetLogic && bubble) bubble->Flash(1, false, 1);
}

}  // namespace popcomb
