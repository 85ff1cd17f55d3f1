/*
 * Counts the balls that enter a 3D cup, dips its model and destroys each ball. The height read on
 * the first frame is the one later dips start from and return to. The second component waits a
 * random time, then lets its object drop and go.
 */
#include "shooting/cup_detector.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/physics3d/collider3d.h"
#include "engine/ui/label.h"
#include "grid/grid_member.h"
#include "shooting/bubble_manager.h"
#include "shooting/field_layers.h"

namespace popcomb {

void CupDetector::OnFirstFrame() {
  if (cupModel) startY = cupModel->LocalPosition().y;
  if (countText) countText->text = std::to_string(currentCount);
}

void CupDetector::OnTriggerEnter3D(Ref<Collider3D> other) {
  if (!other || !other->node->HasTag(FieldTag::kCannonBubble)) return;
  // The parent is counted as the ball and destroyed; a collider node without a parent stands for
  // itself.
  const Ref<Node> ball = other->node->Parent() ? other->node->Parent() : other->node;
  if (SourceSound) {
    SourceSound->clip = m_BallCollected;
    SourceSound->Play();
  }
  ++currentCount;
  if (countText) countText->text = std::to_string(currentCount);
  if (cupModel) {
    CompleteTweens(cupModel);
    const Vec3 rest = cupModel->LocalPosition();
    // Measured from startY, so quick catches don't push the cup ever lower.
    cupModel->SetLocalPosition({rest.x, startY - downDeltaOnFill, rest.z});
    Tween(cupModel).LocalMoveY(startY, kDipSeconds).Ease(Ease::Linear);
  }
  const Ref<BubbleManager> bubble = ball->Get<BubbleManager>();
  effect.Make(bubble ? bubble->myLineRendererColor.At(0) : kWhite, false);
  // A bubble thrown out of the grid is still owed to the grid's falling count.
  if (const Ref<GridMember> member = ball->Get<GridMember>()) member->TakenOutOfField();
  Destroy(ball);
}

void DelayedSinkAndDestroy::OnFirstFrame() { CustomDisappear(lowerTimeBound, upperTimeBound); }

void DelayedSinkAndDestroy::CustomDisappear(float low, float up) {
  // By default this waits 4 to 6 seconds; without a collider the node stays.
  After(Random::Range(low, up), [this] {
    if (!myCollider) return;
    // It falls through the floor before it goes.
    myCollider->SetTrigger(true);
    Destroy(node, kSinkSeconds);
  });
}

}  // namespace popcomb
