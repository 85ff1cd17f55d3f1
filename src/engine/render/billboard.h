// Keeps a picture in a 3D view facing the camera however the objects above it turn: a sprite on a spinning ring
// stays a round face instead of turning edge-on.
#pragma once

#include "engine/scene/component.h"

namespace popcomb {

// After every frame's motion, the node takes the main camera's rotation and stands `towardCamera` units from
// its parent's origin along the line to the camera, so that it is drawn in front of a solid of that radius.
class Billboard final : public Component {
 public:
  static constexpr int kOrder = 100;

  float towardCamera = 0;

  void OnLateFrame() override;
};

}  // namespace popcomb
