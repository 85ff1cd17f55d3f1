/*
 * Slides the cup one physics step at a time and handles each ball that enters its trigger. The
 * ball's own CollectInBucket decides whether a catch counts; the lock count, star, sound and
 * effect follow from that. InitBallCollectorManager sets the count, the lock total and the slide
 * limit, and the widening routine works the limit out again from the new width. While that routine
 * runs, isScalingUp halts both sliding and catching, so the routine alone moves the node.
 */
#include "shooting/ball_collector_manager.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/label.h"
#include "grid/grid_manager.h"
#include "play/game_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/collector_rules.h"
#include "shooting/field_layers.h"

namespace popcomb {

void BallCollectorManager::OnWake() {
  // A doomed predecessor does not count as the owner, so a new cup can take over while the old one
  // is being torn down.
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void BallCollectorManager::OnDestroy() {
  // A duplicate that destroyed itself in OnWake must not clear the live cup's pointer.
  if (Instance == this) Instance = nullptr;
}

void BallCollectorManager::InitBallCollectorManager(int lockCount) {
  const Ref<GameManager> game = GameManager::Instance;
  const bool isZoned = game && game->isZoningLevel;
  if (!ABManager::RemoteSettingsConfig().BubbleCollector && !isZoned) {
    node->SetActive(false);
    return;
  }
  node->SetActive(true);
  currentCollectedBubbles = 0;
  myLockCount = lockCount;
  ShowCount();
  if (GridManager::Instance && GridManager::Instance->RightWall) {
    maxXpos = SlideLimit(GridManager::Instance->RightWall->Position().x, collectorWidth);
  }
}

void BallCollectorManager::ShowCount() {
  if (myText) myText->text = fmt::format("{}/{}", currentCollectedBubbles, myLockCount);
}

void BallCollectorManager::OnPhysicsStep() {
  if (isScalingUp) return;
  const SlideStep step = SlideOneStep(node->Position().x, currentDirection.x, Time::Delta(), moveSpeed, maxXpos);
  const Vec3 position = node->Position();
  node->SetPosition({step.x, position.y, position.z});
  currentDirection = {step.direction, 0, 0};
}

void BallCollectorManager::OnTriggerEnter(Ref<Collider2D> other) {
  if (isScalingUp || !other || !other->node->HasTag(FieldTag::kCannonBubble)) return;
  const Ref<BubbleManager> ball = other->node->GetInParents<BubbleManager>();
  // True once per ball, so a ball that enters the trigger again adds no count, star or sound.
  if (!ball || !ball->CollectInBucket()) return;
  const Ref<GameManager> game = GameManager::Instance;
  if (game && game->isCanCountInLock) {
    ++currentCollectedBubbles;
    ShowCount();
  }
  // With false as the second argument the ball stays bright and the delay goes unused.
  ball->Flash(1, false, 1);
  if (game) {
    if (isAddStar) game->AddStars(1, ball->node->Position(), true);
    game->BubbleCollected();
  }
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayBubbleCollect();
  if (effect.IsFull()) return;
  if (HapticManager::sharedInstance) HapticManager::sharedInstance->PlayLightHaptic();
  effect.Make(ball->myLineRendererColor.At(0), true);
}

void BallCollectorManager::ActivateBigCup() { StartRoutine(BigCupCR()); }

Routine BallCollectorManager::BigCupCR() {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (cannon) cannon->isCanShoot = false;
  isScalingUp = true;
  // Read before the first move, because the last step returns to this height.
  const Vec3 rest = node->LocalPosition();
  Tween(node).LocalMove({0, rest.y + kBigCupRise, rest.z}, kBigCupStepSeconds).Ease(Ease::OutBack);
  co_await Seconds(kBigCupStepSeconds);
  const Vec3 scale = node->LocalScale();
  Tween(node).ScaleX(scale.x * kBigCupFactor, kBigCupStepSeconds).Ease(Ease::OutElastic);
  if (myText) {
    // The label keeps its look while the cup widens under it.
    Tween(myText->node).ScaleX(myText->node->LocalScale().x / kBigCupFactor, kBigCupStepSeconds).Ease(Ease::OutElastic);
  }
  co_await Seconds(kBigCupStepSeconds);
  // The width grows by the same factor as the picture, 2 to 2.4 at the default, and the limit must
  // follow before sliding resumes.
  collectorWidth *= kBigCupFactor;
  if (GridManager::Instance && GridManager::Instance->RightWall) {
    maxXpos = SlideLimit(GridManager::Instance->RightWall->Position().x, collectorWidth);
  }
  Tween(node).LocalMove({0, rest.y, rest.z}, kBigCupStepSeconds).Ease(Ease::OutBack);
  co_await Seconds(kBigCupStepSeconds);
  if (CannonManager::Instance) CannonManager::Instance->isCanShoot = true;
  // Cleared last, so OnPhysicsStep does not fight the tween that lowers the cup.
  isScalingUp = false;
}

}  // namespace popcomb
