// The dim behind a Popup layer's top popup: it covers the layer, keeps touches from what lies below, and says so
// when a touch goes down on it. It fades in each time it comes back, as the popup over it springs in.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace popcomb::Ombrelix {

class PopupBackgroundBlocker final : public Component, public PointerHandler {
 public:
  Event<> OnBackgroundBlockerClick;

  void OnPress(const PointerEvent& /*event*/) override { OnBackgroundBlockerClick(); }
  void OnWake() override;
  void OnEnable() override;

 private:
  Ref<Image> _image;
  // The alpha its view gave it, which it fades in to.
  float _restAlpha = 1;
};

// Its look: a full-size image of the dimming colour under the blocker.
void BuildPopupBackgroundBlocker(Ref<Node> root);

}  // namespace popcomb::Ombrelix
