// The dim behind a Popup layer's top popup: it covers the layer, keeps touches from what lies below, and says so
// when a touch goes down on it.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace popcomb::Ombrelix {

class PopupBackgroundBlocker final : public Component, public PointerHandler {
 public:
  Event<> OnBackgroundBlockerClick;

  void OnPress(const PointerEvent& /*event*/) override { OnBackgroundBlockerClick(); }
};

// Its look: a full-size image of the dimming colour under the blocker.
void BuildPopupBackgroundBlocker(Ref<Node> root);

}  // namespace popcomb::Ombrelix
