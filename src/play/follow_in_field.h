// Keeps a display element on the screen point of a place in the field, which may climb or be seen from another
// camera. The element's anchors should be a point at the bottom left of a canvas that fills the window.
//
//   moves->Add<FollowInField>()->place = cannon->node->AddChild("Moves Place", {0, -0.85F, 0});
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

class FollowInField final : public Component {
 public:
  Ref<Node> place;

  void OnLateFrame() override {
    const Ref<Camera> camera = Camera::Main();
    const Ref<RectTransform> rect = node->Get<RectTransform>();
    if (!camera || !place || !rect) return;
    rect->SetAnchoredPosition(Vec2(camera->WorldToScreen(place->Position())));
  }
};

}  // namespace popcomb
