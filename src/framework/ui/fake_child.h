// Moves, turns and (optionally) scales an object with another as if it were that object's child, without being
// one: it keeps its own place in the tree.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace popcomb::Ombrelix {

class FakeChild final : public Component {
 public:
  Ref<Node> parentTransform;
  bool attemptChildScale = false;

  // Recorded at start.
  Vec3 startParentPosition{0};
  Quat startParentRotationQ = kNoRotation;
  Vec3 startParentScale{1};
  Vec3 startChildPosition{0};
  Quat startChildRotationQ = kNoRotation;
  Vec3 startChildScale{1};
  Mat4 parentMatrix{1};

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // Its start position in the parent's frame, scale divided out.
  Vec3 _offset{0};
  bool _hasStarted = false;
};

}  // namespace popcomb::Ombrelix
