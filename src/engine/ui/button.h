// A pressable control. It dips while held, is grey when it cannot be used, and fires onClick when a touch that
// began on it ends on it. Its touch target is at least kMinTouchSize square even where its picture is smaller.
//
//   auto play = NewButton(panel, "Play", Anchors::Bottom(), {480, 160});
//   play->onClick.Add(this, [this] { StartLevel(); });
#pragma once

#include "engine/core/event.h"
#include "engine/ui/element.h"
#include "engine/ui/selectable.h"

namespace popcomb {

inline constexpr float kMinTouchSize = 120;
// How far a held button shrinks.
inline constexpr float kPressedScale = 0.94F;

class Button : public Selectable, public RaycastTarget {
 public:
  Event<> onClick;
  // What dips while held; the button's own node when empty.
  Ref<Node> visual;

  bool IsPressed() const { return _isPressed; }

  bool IsHitAt(Vec2 localPoint, const Rect& localRect) const override;
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  void OnDisable() override { Restore(); }

 protected:
  void OnInteractableChanged() override { Restore(); }

 private:
  Ref<Node> Visual() const;
  void Restore();

  bool _isPressed = false;
  Vec3 _restingScale{1};
};

}  // namespace popcomb
