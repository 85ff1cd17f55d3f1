// A cup for balls thrown in 3D: it counts what drops into it, dips a little with each ball and removes the ball.
// And the component that lets a fallen object sink through the floor and go.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "shooting/catch_effect.h"

namespace popcomb {

class AudioSource;
class Collider3D;
class Label;

class CupDetector final : public Component {
 public:
  static constexpr float kDipSeconds = 0.2F;

  int currentCount = 0;
  Ref<Label> countText;
  Ref<Node> cupModel;
  Ref<AudioSource> SourceSound;
  AudioClip m_BallCollected;
  float startY = 0;
  float downDeltaOnFill = 0.05F;
  CatchEffect effect;

  void OnFirstFrame() override;
  void OnTriggerEnter3D(Ref<Collider3D> other) override;
};

class DelayedSinkAndDestroy final : public Component {
 public:
  static constexpr double kSinkSeconds = 1;

  Ref<Collider3D> myCollider;
  float upperTimeBound = 6;
  float lowerTimeBound = 4;

  void OnFirstFrame() override;
  // The same disappearance after a delay between `low` and `up`.
  void CustomDisappear(float low, float up);
};

}  // namespace popcomb
