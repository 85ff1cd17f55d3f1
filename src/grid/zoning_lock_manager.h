// The lock of a zone: it hangs in front of the cannon with the number of bubbles still to collect, stays at the
// ceiling line once the cannon has climbed to it, and is thrown away when opened.
#pragma once

#include "engine/core/ref.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

class Label;
class SpriteRenderer;

// The bubbles to collect for a zone's lock: a share of the bubbles the zone was built with, plus a fixed extra.
int ZoningLockCount(float percentage, int zoneBubbles, int extra);

class ZoningLockManager final : public Component {
 public:
  Ref<Node> finishWord;
  Ref<Node> zoningLockText;
  float lockYShiftInY = 0.3F;
  // Local height above the cannon.
  float positionInSideCanon = 7;
  float zPos = -0.75F;
  Ref<Node> unlockEffect;
  Ref<SpriteRenderer> lockImage;
  TweenHandle mylockLocalMoveTween;
  float distanceToLockAtFinishLine = 2;
  float finishWordExtraShift = 2;
  bool isLockedInPosition = false;
  bool isBeingDestroyed = false;

  void InitZoningLockManager(int count, bool isShowFinish);
  void FadeLock(float val);
  void UpdateZoningLockText(int count);
  void ShowHideFinishWord(bool val);
  void DestroyLock(bool isByRv);
  void LockFailedToOpen();

 private:
  Routine WatchDistanceToFinishLine();
  Routine RemoveLock(bool isByRv);
  RoutineHandle _watchCR;
};

}  // namespace popcomb
