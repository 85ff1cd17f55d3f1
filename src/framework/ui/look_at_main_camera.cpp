#include "framework/ui/look_at_main_camera.h"

#include "engine/scene/node.h"

namespace popcomb::Ombrelix {

void LookAtMainCamera::OnFirstFrame() {
  if (!MainCanvas) MainCanvas = node->Get<Canvas>();
  // The engine finds touches on a world canvas through the camera that draws it, so there is no event camera to
  // hand over: the camera is only the one to face.
  if (!isManualCamera) MainCamera = Camera::Main();
}

void LookAtMainCamera::ChangeTargetCamera(Ref<Camera> val) {
  MainCamera = val;
  SetEnabled(true);
}

void LookAtMainCamera::OnFrame() {
  if (!MainCamera) return;
  const Ref<Node> turned = MainCanvas ? MainCanvas->node : node;
  const Vec3 direction = turned->Position() - MainCamera->node->Position();
  if (glm::dot(direction, direction) <= 0) return;
  turned->SetRotation(LookRotation(glm::normalize(direction)));
  if (!isForceFixYAngle) return;
  Vec3 angles = turned->Angles();
  angles.y = 0;
  turned->SetAngles(angles);
}

}  // namespace popcomb::Ombrelix
