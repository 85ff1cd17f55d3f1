/*
 * Lets a shot ball pass through the grid, gathers the bubbles it touches and burns them together.
 * InitFireBall starts a routine that waits for the shot and then runs the time limit, while
 * OnTriggerEnter fills the list. Running out of time or of bubbles to light leads to DestroyBalls,
 * which a flag lets run once.
 */
#include "shooting/fireball.h"

#include "engine/physics2d/body2d.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"

namespace popcomb {

void Fireball::OnWake() {
  if (!connectedBubbleManager) connectedBubbleManager = node->Get<BubbleManager>();
}

void Fireball::InitFireBall() {
  if (connectedBubbleManager && connectedBubbleManager->myCircleCollider) {
    // As a trigger the ball isn't stopped by the bubbles it meets.
    connectedBubbleManager->myCircleCollider->SetTrigger(true);
  }
  node->SetRotation(kNoRotation);
  // A repeated call drops the earlier wait, so two time limits never run side by side.
  _routine.Stop();
  _routine = StartRoutine(FireRoutine());
}

Routine Fireball::FireRoutine() {
  co_await Until([this] { return connectedBubbleManager && connectedBubbleManager->isBeingShot; });
  if (myActualCollider && connectedBubbleManager->myCircleCollider) {
    myActualCollider->SetRadius(connectedBubbleManager->myCircleCollider->Radius());
  }
  co_await Seconds(maxTIme);
  DestroyBalls();
}

void Fireball::OnTriggerEnter(Ref<Collider2D> other) {
  if (maxBallsToFire <= 0 || isStartedDestroying || !other || !other->node->HasTag(FieldTag::kBubble)) return;
  if (!connectedBubbleManager || !connectedBubbleManager->isBeingShot) return;
  const Ref<GridMember> member = other->node->Get<GridMember>();
  const Ref<BubbleManager> bubble = member ? member->connectedBubbleManager : Ref<BubbleManager>();
  // Skipping a bubble that is already marked keeps it from using up two of the allowed hits.
  if (!bubble || bubble->myBubbleType == BubbleType::ROTATOR_CENTER || bubble->isMarkedAsFire) return;
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) {
    audio->PlayBubbleFireCollide();
    audio->PlayBubbleCollide();
  }
  fireBallsList.push_back(member);
  bubble->MarkFire(true);
  bubble->FireMaterial();
  // With the default of 10, the tenth bubble brings this to 0 and sets off the burst at once.
  if (--maxBallsToFire <= 0) DestroyBalls();
}

void Fireball::DestroyBalls() {
  if (isStartedDestroying) return;
  isStartedDestroying = true;
  _routine.Stop();
  const Ref<GameManager> game = GameManager::Instance;
  if (game && game->fireballExplosionEffect) Instantiate(game->fireballExplosionEffect, node->Position());
  // With nothing hit there is no explosion to hand to the grid, so the cannon is released here.
  if (fireBallsList.empty()) {
    if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->isCanShoot = true;
  } else if (const Ref<GridManager> grid = GridManager::Instance) {
    grid->ExplodeFire(fireBallsList);
  }
  if (connectedBubbleManager) {
    // The node lives on for kDestroyDelay, so its colliders are switched off and its body stopped
    // for that last second.
    if (connectedBubbleManager->myCircleCollider) connectedBubbleManager->myCircleCollider->SetEnabled(false);
    if (connectedBubbleManager->myRigidbody2D) connectedBubbleManager->myRigidbody2D->SetVelocity({0, 0});
    connectedBubbleManager->SwitchQuality(false, false, true);
  }
  if (myActualCollider) myActualCollider->SetEnabled(false);
  Destroy(node, kDestroyDelay);
}

}  // namespace popcomb
