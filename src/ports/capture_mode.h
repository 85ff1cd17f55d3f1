// What the level's rules read of capture mode, the restyling for promotional footage: the grid's gravity while
// bubbles pop and fall, whether the grid comes down to the cannon, and the multipliers' order and shrink. The
// capture manager puts itself here while it lives; the rules consult it only while the level flow's capture
// switch is on.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace popcomb {

class ICaptureMode {
 public:
  // In the cannon-climbs style, the grid comes down to the cannon instead.
  virtual bool IsMakeGridGoTowardsPlayer() const = 0;
  virtual Vec3 PoppingGravity3D() const = 0;
  virtual Vec3 FallingGravity3D() const = 0;
  virtual Vec2 PoppingGravity2D() const = 0;
  virtual Vec2 FallingGravity2D() const = 0;
  // A multiplied body shrinks.
  virtual bool IsScaleDownOnSplit() const = 0;
  // The next multiplier block's value, taken off the list; none once the list is empty.
  virtual std::optional<int> TakeNextMultiplier() = 0;

 protected:
  ~ICaptureMode() = default;
};

namespace Ports {

inline Ref<ICaptureMode>& CaptureMode() {
  static Ref<ICaptureMode> instance;
  return instance;
}

// The capture manager when the level flow's capture switch is on, else none.
inline Ref<ICaptureMode> ActiveCaptureMode(bool isCaptureSwitchOn) {
  return isCaptureSwitchOn ? CaptureMode() : Ref<ICaptureMode>();
}

}  // namespace Ports
}  // namespace popcomb
