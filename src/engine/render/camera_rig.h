// Cameras that stand in for one real camera: each virtual camera is a pose and a field of view, and the brain on
// the real camera follows the live one, blending over a while whenever another one goes live.
//
//   menuShot->SetActive(false); buildShot->SetActive(true);  // the brain glides to the build shot
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace popcomb {

class Camera;

class VirtualCamera final : public Component {
 public:
  float fieldOfView = 40;
  // Among live ones, the highest is followed; the later enabled wins a tie.
  int priority = 0;

  void OnEnable() override;
  uint64_t EnableOrder() const { return _enableOrder; }

 private:
  uint64_t _enableOrder = 0;
};

// On a node with a Camera.
class CameraBrain final : public Component {
 public:
  static constexpr float kBlendSeconds = 0.8F;

  float blendSeconds = kBlendSeconds;
  // The shots it may follow.
  std::vector<Ref<VirtualCamera>> shots;

  // The live virtual camera it follows, or none.
  Ref<VirtualCamera> LiveCamera() const;
  // Jumps to the live camera at once, with no blend.
  void Snap();
  bool IsBlending() const { return _blend < 1; }

  void OnFirstFrame() override { Snap(); }
  void OnLateFrame() override;

 private:
  void Apply(Vec3 position, Quat rotation, float fieldOfView);

  Ref<VirtualCamera> _live;
  Vec3 _fromPosition{0};
  Quat _fromRotation = kNoRotation;
  float _fromFieldOfView = 40;
  float _blend = 1;
};

}  // namespace popcomb
