// Sorts a canvas in the world by its distance to the main camera, so that labels over the city's buildings
// cover each other in depth order.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace popcomb::Ombrelix {

// offset + distance * factor, rounded to the nearest integer, halves to the even one.
int SortingOrderAt(float distance, float distanceFactor, int layerAdditionalOffset);

class CanvasSortingOrder final : public Component {
 public:
  static constexpr float kDefaultDistanceFactor = 1000;
  static constexpr int kDefaultLayerOffset = 1000;

  float distanceFactor = kDefaultDistanceFactor;
  int layerAdditionalOffset = kDefaultLayerOffset;
  // The main camera when empty.
  Ref<Camera> mainCamera;
  // Taken from its own node at start when empty.
  Ref<Canvas> canvas;

  void SetDistanceFactor(float val) { distanceFactor = val; }

  void OnWake() override;
  void OnFrame() override;
};

}  // namespace popcomb::Ombrelix
