// The base of the controls: buttons, toggles, sliders, drop-downs and text inputs. One that is not interactable
// takes no touches and is drawn grey, with everything below it.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

class Selectable : public Component, public PointerHandler {
 public:
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable);

  void OnAttach() override { detail::NoteParts(node); }
  void OnDetach() override { detail::NoteParts(node); }
  bool TakesTouches() const override { return _isInteractable && IsLive(); }
  // Whether a press makes it the selected element. Every control is selected by its press, so that code beside
  // the interface (the cannon) can tell a touch that began on one; a text input also takes typed text and keys
  // while selected.
  virtual bool HoldsSelection() const { return true; }

 protected:
  virtual void OnInteractableChanged() {}

 private:
  bool _isInteractable = true;
};

}  // namespace popcomb
