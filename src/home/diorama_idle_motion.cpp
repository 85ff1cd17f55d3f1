/*
 * Computes a node's pose each frame from the rest pose saved when first enabled, so errors do not
 * build up and disabling can restore it.
 */
#include "home/diorama_idle_motion.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace popcomb {

void DioramaIdleMotion::OnEnable() {
  if (_hasRest) return;
  _hasRest = true;
  _restPosition = node->LocalPosition();
  _restRotation = node->LocalRotation();
}

void DioramaIdleMotion::OnDisable() {
  if (!_hasRest) return;
  node->SetLocalPosition(_restPosition);
  node->SetLocalRotation(_restRotation);
  _time = 0;
  _turned = Vec3(0);
}

void DioramaIdleMotion::OnFrame() {
  const float seconds = Time::Delta();
  // The floor keeps a `period` of zero from dividing by zero in the wave below.
  _time = Repeat(_time + seconds, std::max(period, kShortestPeriod));
  for (int axis = 0; axis < 3; ++axis) _turned[axis] = Repeat(_turned[axis] + spin[axis] * seconds, 360);
  const float wave = std::sin(2 * kPi * _time / std::max(period, kShortestPeriod));
  node->SetLocalPosition(_restPosition + Vec3(0, bob * wave, 0));
  node->SetLocalRotation(_restRotation * Euler(_turned + sway * wave));
}

}  // namespace popcomb
