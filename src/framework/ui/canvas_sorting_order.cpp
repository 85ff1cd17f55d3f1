#include "framework/ui/canvas_sorting_order.h"

#include <cmath>

#include "engine/scene/node.h"

namespace popcomb::Ombrelix {

int SortingOrderAt(float distance, float distanceFactor, int layerAdditionalOffset) {
  // Halves go to the even neighbour, so two labels at a shared half-step keep apart from frame to frame.
  return layerAdditionalOffset + static_cast<int>(std::nearbyint(static_cast<double>(distance) * distanceFactor));
}

void CanvasSortingOrder::OnWake() {
  if (!canvas) canvas = node->Get<Canvas>();
}

void CanvasSortingOrder::OnFrame() {
  const Ref<Camera> camera = mainCamera ? mainCamera : Camera::Main();
  if (!camera || !canvas) return;
  const float distance = glm::distance(node->Position(), camera->node->Position());
  canvas->sortingOrder = SortingOrderAt(distance, distanceFactor, layerAdditionalOffset);
}

}  // namespace popcomb::Ombrelix
