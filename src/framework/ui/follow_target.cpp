/*
 * Brings the node to its target plus an offset in one of three ways each frame: a running lerp
 * comes first, then a chase, and with neither it snaps to the goal. Rotation is followed only when
 * snapping. Locks and the x range are applied to the result afterwards, and the callback runs
 * last, once the position is final.
 */
#include "framework/ui/follow_target.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace popcomb::Ombrelix {
namespace {

// Angles as the follower compares them: each taken into [0, 360).
float Positive(float degrees) {
  // fmod keeps the sign, so -30 stays -30 and becomes 330 below, while 400 becomes 40.
  const float wrapped = std::fmod(degrees, 360.0F);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

void FollowTarget::SetTarget(Ref<Node> target) {
  references.target = target;
  if (lerping) lerpTime = 0;
}

void FollowTarget::OnFrame() {
  const Ref<Node> target = references.target;
  if (!target) return;
  // The physics step, taken as the step of every frame, as the follower has always moved.
  const float step = Time::kPhysicsStep;
  const Vec3 start = node->Position();
  const Vec3 goal = target->Position() + references.offset;
  if (lerpTime > -1) {
    lerpTime += lerpSpeed * step;
    // The lerp starts from this frame's position, not from where it began, so a growing share of
    // the remaining gap is closed each frame.
    node->SetPosition(Lerp(start, goal, lerpTime));
    if (lerpTime > 1) lerpTime = -1;
  } else if (moveSpeed > -1) {
    node->SetPosition(Lerp(start, goal, moveSpeed * step));
  } else {
    if (followRotation) {
      const Vec3 angles = target->Angles();
      const Vec3 wanted = Vec3(Positive(angles.x), Positive(angles.y), Positive(angles.z)) + references.offsetRotation;
      if (smoothRotation) {
        // currentAngle is the z angle last tweened to, and 0 also counts as none yet. With a
        // threshold of 10 and a last angle of 90, a wanted 95 starts nothing and 101 starts a new
        // tween.
        if (std::fabs(currentAngle - wanted.z) > minSmoothAngle || currentAngle == 0) {
          currentAngle = wanted.z;
          rotationSequence.Kill();
          rotationSequence = Tween(node).Rotate(wanted, kSmoothRotationSeconds);
        }
      } else {
        node->SetAngles(wanted);
      }
    }
    node->SetPosition(goal);
  }
  Vec3 position = node->Position();
  if (lockX) position.x = start.x;
  if (lockY) position.y = start.y;
  // Comes after the lock, so a held x outside the range is still pulled into it.
  if (useRangeX) position.x = std::clamp(position.x, rangeX.x, rangeX.y);
  if (position != node->Position()) node->SetPosition(position);
  if (CameraMovedCallback) CameraMovedCallback();
}

}  // namespace popcomb::Ombrelix
