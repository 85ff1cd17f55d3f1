/*
 * Records both poses on the first frame, then each frame rebuilds the parent's matrix and sets the
 * node's position and rotation from it and the recorded start values. A parent assigned after the
 * first frame has no recorded start, so the node then stays where it is.
 */
#include "framework/ui/fake_child.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/node.h"

namespace popcomb::Ombrelix {

void FakeChild::OnFirstFrame() {
  if (!parentTransform) return;
  startParentPosition = parentTransform->Position();
  startParentRotationQ = parentTransform->Rotation();
  startParentScale = parentTransform->WorldScale();
  startChildPosition = node->Position();
  startChildRotationQ = node->Rotation();
  startChildScale = node->LocalScale();
  // Takes the parent's turn off first, then its scale. A child 4 to the right of an unturned
  // parent of scale 2 gets an offset of 2; if the parent grows to 3, the child stands 6 away.
  _offset = glm::inverse(startParentRotationQ) * (startChildPosition - startParentPosition) / startParentScale;
  _hasStarted = true;
}

void FakeChild::OnFrame() {
  if (!parentTransform || !_hasStarted) return;
  parentMatrix = glm::translate(Mat4(1), parentTransform->Position()) * glm::mat4_cast(parentTransform->Rotation()) *
                 glm::scale(Mat4(1), parentTransform->WorldScale());
  node->SetPosition(Vec3(parentMatrix * Vec4(_offset, 1)));
  // The parent's turn since the start, put in front of the child's own start rotation. While the
  // parent hasn't turned, the first two factors cancel.
  node->SetRotation(parentTransform->Rotation() * glm::inverse(startParentRotationQ) * startChildRotationQ);
  if (attemptChildScale) node->SetLocalScale(startChildScale * (parentTransform->WorldScale() / startParentScale));
}

}  // namespace popcomb::Ombrelix
