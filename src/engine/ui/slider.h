// A value between two ends, set by pressing or dragging along the track (the node's rectangle). The fill
// stretches from the left to the value and the handle sits at it.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace popcomb {

class RectTransform;

class Slider final : public Selectable, public DragHandler {
 public:
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
  float min = 0;
  float max = 1;
  bool isWholeNumbers = false;
  Event<float> onChanged;

  float Value() const { return _value; }
  // Where the value lies between the ends, 0 to 1.
  float NormalizedValue() const { return max == min ? 0 : Clamp01((_value - min) / (max - min)); }
  void SetValue(float value, bool notify = true);
  void SetNormalizedValue(float fraction, bool notify = true) { SetValue(Mix(min, max, Clamp01(fraction)), notify); }

  void OnPress(const PointerEvent& event) override { SetFromPointer(event.position); }
  // Along the track only, so a vertical swipe over it still scrolls the list it is in.
  bool WantsDrag(Vec2 movement) const override { return std::abs(movement.x) > std::abs(movement.y); }
  void OnDrag(const PointerEvent& event) override { SetFromPointer(event.position); }
  void OnWake() override { ShowValue(); }

 private:
  void SetFromPointer(Vec2 screenPoint);
  void ShowValue() const;

  float _value = 0;
};

}  // namespace popcomb
