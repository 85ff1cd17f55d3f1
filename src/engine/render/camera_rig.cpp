/*
 * Picks one virtual camera and moves the real one on the brain's node to match it. Each late frame
 * the brain asks for the live shot; when that differs from the last one, the current pose and
 * field of view become the start of a new glide, and Apply writes the mix. Once a glide is over
 * the weight stays at 1, so a shot that moves is still followed.
 */
#include "engine/render/camera_rig.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace popcomb {
namespace {

struct EnableCounter {
  uint64_t last = 0;
};

// Smooth at both ends, so a glide neither jerks off nor stops dead.
float SmoothStep(float t) { return t * t * (3 - 2 * t); }

}  // namespace

// Enabling again draws a new number, so the shot counts as the latest.
void VirtualCamera::OnEnable() { _enableOrder = ++PerRun<EnableCounter>().last; }

Ref<VirtualCamera> CameraBrain::LiveCamera() const {
  Ref<VirtualCamera> best;
  for (const Ref<VirtualCamera>& shot : shots) {
    if (!shot || !shot->IsLive()) continue;
    if (!best || shot->priority > best->priority ||
        (shot->priority == best->priority && shot->EnableOrder() > best->EnableOrder())) {
      best = shot;
    }
  }
  return best;
}

void CameraBrain::Snap() {
  _live = LiveCamera();
  _blend = 1;
  if (_live) Apply(_live->node->Position(), _live->node->Rotation(), _live->fieldOfView);
}

void CameraBrain::OnLateFrame() {
  const Ref<VirtualCamera> live = LiveCamera();
  // With no live shot the camera stays where it is, and _live keeps the last one followed.
  if (!live) return;
  if (live != _live) {
    // Glide from wherever the camera is now, even in the middle of another glide.
    _live = live;
    _fromPosition = node->Position();
    _fromRotation = node->Rotation();
    const Ref<Camera> camera = node->Get<Camera>();
    _fromFieldOfView = camera ? camera->fieldOfView : live->fieldOfView;
    _blend = blendSeconds > 0 ? 0 : 1;
  }
  // The frame that starts a glide already moves it: 0.016 s of 0.8 gives 0.02.
  if (_blend < 1) _blend = std::min(1.0F, _blend + Time::Delta() / blendSeconds);
  const float t = SmoothStep(_blend);
  const Ref<Node> shot = live->node;
  Apply(Mix(_fromPosition, shot->Position(), t), glm::slerp(_fromRotation, shot->Rotation(), t),
        Mix(_fromFieldOfView, live->fieldOfView, t));
}

void CameraBrain::Apply(Vec3 position, Quat rotation, float fieldOfView) {
  node->SetPosition(position);
  node->SetRotation(rotation);
  if (const Ref<Camera> camera = node->Get<Camera>()) camera->fieldOfView = fieldOfView;
}

}  // namespace popcomb
