/*
 * Poses the node afresh from its parent and the main camera, leaving it untouched when either is
 * absent.
 */
#include "engine/render/billboard.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace popcomb {

void Billboard::OnLateFrame() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<Node> parent = node->Parent();
  if (!camera || !parent) return;
  const Vec3 centre = parent->Position();
  const Vec3 toCamera = camera->node->Position() - centre;
  const float distance = glm::length(toCamera);
  node->SetRotation(camera->node->Rotation());
  // A camera exactly at the parent's centre gives no direction to divide out.
  node->SetPosition(distance > 0 ? centre + toCamera * (towardCamera / distance) : centre);
}

}  // namespace popcomb
