/*
 * Fit works out viewport, field of view and orthographic size from the aspect and the fields,
 * without touching a camera. UpdateCameraScale feeds it the window's aspect and applies to the
 * main camera only what the result flags as changed.
 */
#include "framework/ui/camera_scale.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/node.h"

namespace popcomb::Ombrelix {

CameraFit CameraScale::Fit(float screenAspect) const {
  CameraFit fit;
  // Below 1 the window is narrower than the target: 0.45 against 0.5625 gives r = 0.8 and a = 0.9.
  const float r = screenAspect / targetaspect;
  const float a = (r + 1) / 2;
  if (r < 1) {
    if (!isAdjustFovOnly) {
      fit.isLetterboxed = true;
      // A centred band of height r: for r = 0.8 it runs from 0.1 to 0.9.
      fit.viewport = Rect{{0, (1 - r) / 2}, {1, (1 - r) / 2 + r}};
    } else if (!isHasVirtualCam) {
      fit.isFovChanged = true;
      // With r = 0.8, fov 60 and factor 1 this is 0.9 * 75 = 67.5.
      fit.fieldOfView = increaseFOVfactor * a * (fov / r);
    }
    fit.orthographicSize = kOrthographicSize / r;
    return fit;
  }
  if (isAdjustFovOnly && !isHasVirtualCam) {
    if (isTargetPortrait) {
      // With a limit of 1 this holds for every r above 1; with 0.5, only for r above 2.
      if (limitScaleMin > 1 / r) {
        fit.isFovChanged = true;
        fit.fieldOfView = increaseFOVfactor * (fov / r) * a;
      }
    } else {
      fit.isFovChanged = true;
      fit.fieldOfView = fov / r;
    }
  }
  fit.orthographicSize = kOrthographicSize;
  return fit;
}

void CameraScale::UpdateCameraScale() {
  const Ref<Camera> main = mainCamera ? mainCamera : Camera::Main();
  if (!isHasVirtualCam && main) fov = main->fieldOfView;
  const Vec2i pixels = Screen::WindowPixels();
  // A window without area has no aspect, and a zero height would be a divisor below.
  if (pixels.x <= 0 || pixels.y <= 0) return;
  const float aspect = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
  if (aspect / targetaspect < 1) Log::Info("width is less");
  const CameraFit fit = Fit(aspect);
  if (main && fit.isLetterboxed) main->viewport = fit.viewport;
  if (main && fit.isFovChanged) main->fieldOfView = fit.fieldOfView;
  if (secondaryCamera && secondaryCamera->projection == Projection::Orthographic) {
    secondaryCamera->size = fit.orthographicSize;
  }
}

}  // namespace popcomb::Ombrelix
