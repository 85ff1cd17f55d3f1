// Keeps an object with another one: at an offset, eased in over a time or chased at a speed, with its axes
// optionally held or kept within a range, and its rotation followed at once or smoothly.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace popcomb::Ombrelix {

struct FollowReferences {
  Ref<Node> target;
  Vec3 offset{0};
  Vec3 offsetRotation{0};
};

class FollowTarget final : public Component {
 public:
  static constexpr float kDefaultMinSmoothAngle = 10;
  static constexpr float kSmoothRotationSeconds = 0.5F;

  FollowReferences references;
  float lerpSpeed = 1;
  // From 0 to 1 while a lerp runs; −1 when none does.
  float lerpTime = -1;
  // −1: no chase.
  float moveSpeed = -1;
  bool lockX = false;
  bool lockY = false;
  bool useRangeX = false;
  // Minimum and maximum.
  Vec2 rangeX{0};
  bool lerping = false;
  bool followRotation = false;
  bool smoothRotation = false;
  float minSmoothAngle = kDefaultMinSmoothAngle;
  float currentAngle = 0;
  TweenHandle rotationSequence;
  std::function<void()> CameraMovedCallback;

  Ref<Node> Target() const { return references.target; }
  // A new target restarts a running lerp.
  void SetTarget(Ref<Node> target);

  void OnFrame() override;
};

}  // namespace popcomb::Ombrelix
