// Fades a part of the interface as one: its alpha multiplies that of everything below it. It can also make that
// part ignore touches (while a popup springs in) or let them pass through it altogether.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tinted.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

class AlphaGroup final : public Component, public Fadable {
 public:
  float alpha = 1;
  // Off: buttons and the like below it take no touches, but still stop them.
  bool interactable = true;
  // Off: touches pass through everything below it as if it were not there.
  bool blocksRaycasts = true;

  void OnAttach() override { detail::NoteParts(node); }
  void OnDetach() override { detail::NoteParts(node); }
  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }

  void CopyFrom(const Component& original) override {
    const auto& group = static_cast<const AlphaGroup&>(original);
    alpha = group.alpha;
    interactable = group.interactable;
    blocksRaycasts = group.blocksRaycasts;
  }
};

}  // namespace popcomb
