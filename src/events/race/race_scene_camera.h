// The race scene's touch camera: a drag slides the camera in depth along the path, it glides on a little when let
// go, and it stays inside the depth of its bounding box.
#pragma once

#include "engine/scene/component.h"

namespace popcomb {

class TouchCameraScroller final : public Component {
 public:
  // Set by its view: the box the camera's depth stays within (its node's depth and z scale).
  Ref<Node> boundary;
  // World depth per screen unit dragged.
  float dragFactor = 0.03F;
  // How fast a glide dies away, per second.
  float glideDamping = 4;

  // Takes the camera's depth as it is now and sets no glide; the bounds are read again.
  void Reinitialize();
  // The depth the camera rests at, or glides towards.
  float TargetDepth() const { return _target; }
  void SetTargetDepth(float depth);
  bool IsDragging() const { return _isDragging; }

  void OnEnable() override;
  void OnFrame() override;

 private:
  float ClampDepth(float depth) const;
  float _target = 0;
  float _velocity = 0;
  float _lastY = 0;
  bool _isDragging = false;
};

}  // namespace popcomb
