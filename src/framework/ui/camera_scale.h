// Fits a camera to the window's shape. The scenes are laid out for one aspect (9:16 by default); a narrower
// window either letterboxes the main camera or widens its field of view, and an orthographic second camera gets
// the size that keeps its content in view.
#pragma once

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace popcomb::Ombrelix {

// What a fit decides for a window of `screenAspect` (width over height).
struct CameraFit {
  // Set when the main camera is letterboxed.
  bool isLetterboxed = false;
  Rect viewport{{0, 0}, {1, 1}};
  // Set when the main camera's field of view changes.
  bool isFovChanged = false;
  float fieldOfView = 0;
  float orthographicSize = 5;
};

class CameraScale final : public Component {
 public:
  static constexpr float kDefaultTargetAspect = 0.5625F;
  static constexpr float kOrthographicSize = 5;

  float targetaspect = kDefaultTargetAspect;
  Ref<Camera> mainCamera;
  Ref<Camera> secondaryCamera;
  // A virtual camera steers the field of view; this then leaves it alone.
  bool isHasVirtualCam = false;
  float fov = 0;
  bool isAdjustFovOnly = false;
  bool isTargetPortrait = false;
  float increaseFOVfactor = 1;
  float limitScaleMin = 1;

  // What the fit would be for a window of this shape, with the current fields.
  CameraFit Fit(float screenAspect) const;
  void UpdateCameraScale();

  void OnFirstFrame() override { UpdateCameraScale(); }
};

}  // namespace popcomb::Ombrelix
