/*
 * Carries one steel ball from loading to removal. InitSteelBall adds one to the cannon's delay
 * counter and starts a routine that waits for the shot, then copies the collider radius and counts
 * down the ball's life. OnTriggerEnter can end that life sooner by exploding the one grid member
 * it accepts. Hit, timeout and OnDestroy all lead to ReleasePending, whose flag lets only the
 * first of them lower the counter.
 */
#include "shooting/steelball.h"

#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "services/audio/audio_custom_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"

namespace popcomb {

void Steelball::OnWake() {
  if (!connectedBubbleManager) connectedBubbleManager = node->Get<BubbleManager>();
}

void Steelball::InitSteelBall(bool isSpawn) {
  // The flag is set only when a cannon was found, so a repeated call cannot count the same ball
  // twice.
  if (const Ref<CannonManager> cannon = CannonManager::Instance; cannon && !_isHoldingPending) {
    cannon->ModifyDelayShotCounter(1);
    _isHoldingPending = true;
  }
  isSpawnBallAfterDestruction = isSpawn;
  if (connectedBubbleManager && connectedBubbleManager->myCircleCollider) {
    connectedBubbleManager->myCircleCollider->SetTrigger(true);
  }
  _routine.Stop();
  _routine = StartRoutine(SteelRoutine());
}

Routine Steelball::SteelRoutine() {
  // Life is counted from the shot, so a ball still waiting in the cannon does not expire.
  co_await Until([this] { return connectedBubbleManager && connectedBubbleManager->isBeingShot; });
  if (myActualCollider && connectedBubbleManager->myCircleCollider) {
    myActualCollider->SetRadius(connectedBubbleManager->myCircleCollider->Radius());
  }
  co_await Seconds(kLifeSeconds);
  if (!isMadeHit) ReleasePending();
  Destroy(node);
}

void Steelball::OnTriggerEnter(Ref<Collider2D> other) {
  // A refused contact leaves isMadeHit false, so the ball flies on and can still hit another
  // bubble.
  if (isMadeHit || !other || !other->node->HasTag(FieldTag::kBubble)) return;
  if (!connectedBubbleManager || !connectedBubbleManager->isBeingShot) return;
  const Ref<GridMember> member = other->node->Get<GridMember>();
  if (!member || member->state != GridBubbleState::IDLE) return;
  const Ref<BubbleManager> bubble = member->connectedBubbleManager;
  if (bubble && bubble->myBubbleType == BubbleType::ROTATOR_CENTER) return;
  // Set before the explosion, so a contact reported while it runs is turned away.
  isMadeHit = true;
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayBubbleSteelCollide();
  if (const Ref<GridManager> grid = GridManager::Instance)
    grid->ExplodeSingleGridMember(member, isSpawnBallAfterDestruction);
  if (bubble) bubble->Flash(0.1F, true, 1.1F);
  ReleasePending();
  Destroy(node);
}

void Steelball::ReleasePending() {
  if (!_isHoldingPending) return;
  _isHoldingPending = false;
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->ModifyDelayShotCounter(-1);
}

// A ball taken away by a cancel or the end of the level still gives back what it held.
void Steelball::OnDestroy() { ReleasePending(); }

}  // namespace popcomb
