// A finished building's idle motion: a part that turns for ever (sails, a wheel), bobs (a boat, a balloon) or
// sways (a flag). Enabled, it moves from its resting pose; disabled, it settles back there.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace popcomb {

class DioramaIdleMotion final : public Component {
 public:
  // Degrees a second about each local axis.
  Vec3 spin{0};
  // Up and down by this much, and to and fro by these degrees, once every `period` seconds.
  float bob = 0;
  Vec3 sway{0};
  float period = 2;
  static constexpr float kShortestPeriod = 0.05F;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  bool _hasRest = false;
  Vec3 _restPosition{0};
  Quat _restRotation = kNoRotation;
  float _time = 0;
  Vec3 _turned{0};
};

}  // namespace popcomb
