// Fades a part of the interface as one: its alpha multiplies that of everything below it. It can also make that
// part ignore touches (while a popup springs in) or let them pass through it altogether.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tinted.h"

namespace popcomb {

class AlphaGroup final : public Component, public Fadable {
 public:
  float alpha = 1;
  // Off: buttons and the like below it take no touches, but still stop them.
  bool interactable = true;
  // Off: touches pass through everything below it as if it were not there.
  bool blocksRaycasts = true;

  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }
};

}  // namespace popcomb
