// Turns a canvas in the world to face the camera, as a billboard: labels over the city read straight on from
// wherever the camera looks.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace popcomb::Ombrelix {

class LookAtMainCamera final : public Component {
 public:
  // Off: the main camera is taken at start.
  bool isManualCamera = false;
  Ref<Camera> MainCamera;
  // Its own node's canvas when empty.
  Ref<Canvas> MainCanvas;
  // Keeps the canvas upright about the vertical: its yaw stays 0.
  bool isForceFixYAngle = false;

  // Faces another camera from now on, and switches itself on.
  void ChangeTargetCamera(Ref<Camera> val);

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace popcomb::Ombrelix
