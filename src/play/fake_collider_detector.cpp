/*
 * Gives one star for each cannon ball that comes down on the floor. Solid contacts and trigger
 * entries both lead to Landed, which sorts out what does not count, marks the ball, plays the
 * feedback and books the star for kStarDelay later. The mark lives on the ball, so one that
 * touches a ramp and then the drain is still paid once.
 */
#include "play/fake_collider_detector.h"

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "play/game_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/field_layers.h"

namespace popcomb {

// A second detector removes its own node and leaves the first in place, but one already doomed is
// replaced.
void FakeColliderDetector::OnWake() {
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void FakeColliderDetector::OnDestroy() {
  // Only the registered detector clears the handle; otherwise a duplicate's removal would wipe the
  // one in use.
  if (Instance == this) Instance = nullptr;
}

void FakeColliderDetector::OnContactBegin(const Contact2D& contact) { Landed(contact.other); }

void FakeColliderDetector::OnTriggerEnter(Ref<Collider2D> other) { Landed(other); }

void FakeColliderDetector::Landed(const Ref<Collider2D>& other) {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game || ABManager::RemoteSettingsConfig().BubbleCollector || game->isZoningLevel) return;
  if (!other || !other->node->HasTag(FieldTag::kCannonBubble)) return;
  // The tagged collider may sit on a child node, so the ball is looked for up through the parents.
  const Ref<BubbleManager> ball = other->node->GetInParents<BubbleManager>();
  if (!ball || ball->isGaveExtraStar) return;
  if (game->gameState == GameState::InGame && !ABManager::GeneralSettingsConfig().useHapticOptimmizationV1 &&
      HapticManager::sharedInstance) {
    HapticManager::sharedInstance->PlayLightHaptic();
  }
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayFakeCollide();
  // Set before the wait, not with the star: a second contact within those 0.15 seconds would
  // otherwise book another one.
  ball->SetIsGaveExtraStar(true);
  ball->Flash(kFlashSeconds, true, 1);
  // Reached once per ball thanks to the mark, so the factor of 5 does not multiply up with further
  // contacts.
  if (ball->myRigidbody2D) ball->myRigidbody2D->SetMass(ball->myRigidbody2D->Mass() * kMassFactor);
  // The ball may be gone when the star comes; it comes from where the ball was last seen.
  const Ref<Node> ballNode = ball->node;
  const Vec3 landing = ballNode->Position();
  AfterReal(kStarDelay, [ballNode, landing] {
    // The manager and its state are read afresh because both may have changed during the wait;
    // once the level is won, the star is dropped.
    const Ref<GameManager> flow = GameManager::Instance;
    if (!flow || flow->gameState == GameState::Win) return;
    const Vec3 position = ballNode ? ballNode->Position() : landing;
    flow->AddStars(1, position, flow->gameState == GameState::InGame);
  });
}

}  // namespace popcomb
