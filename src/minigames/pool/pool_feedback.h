// What a pool match shows besides the table: the camera that follows its pivot and shakes on hard knocks, the
// words that float up after a pot or announce a turn, and the tutorial's hand and pointers.
#pragma once

#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

class Label;
class Light;

class CameraController final : public Component {
 public:
  struct Shake {
    float ShakeDuration = 0;
    float ShakeIntensity = 0;
  };
  // Written by the balls.
  static Shake& Shaking() { return PerRun<Shake>(); }
  static void StartShake(float duration, float intensity);

  Ref<Node> Parent;
  Vec3 CameraOffset{0, 0, 0};
  // Its shadows cover the board the camera looks at.
  Ref<Light> Sun;

  void OnWake() override;
  void OnLateFrame() override;
};

class CheeringWordController final : public Component {
 public:
  bool IsTurnWord = false;
  float Progress = 0;
  Vec3 InitialPosition{0, 0, 0};
  bool IsDisappearing = false;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<Label> _label;
};

// The tutorial's hand over a ball: it spins, and shrinks away once told.
class TutorialCursorController final : public Component {
 public:
  bool Destroy = false;
  float Progress = 1;

  void OnFrame() override;
};

// An arrow that points at something on the tutorial board, hidden while the player touches.
class TutorialPointerController final : public Component {
 public:
  bool Hide = false;
  float Progress = 1;

  void OnFrame() override;
};

}  // namespace popcomb
