#include "engine/ui/button.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace popcomb {

bool Button::IsHitAt(Vec2 localPoint, const Rect& localRect) const {
  Vec2 size = glm::max(localRect.Size(), Vec2(kMinTouchSize));
  // While it dips its node is smaller, but the finger that pressed it near an edge is still on it.
  if (_isPressed && Visual() == node) size /= kPressedScale;
  return Rect::Around(localRect.Center(), size).Contains(localPoint);
}

void Button::OnPress(const PointerEvent& /*event*/) {
  if (_isPressed) return;
  const Ref<Node> dipping = Visual();
  _isPressed = true;
  _restingScale = dipping->LocalScale();
  dipping->SetLocalScale(_restingScale * kPressedScale);
}

void Button::OnRelease(const PointerEvent& /*event*/) { Restore(); }

void Button::OnClick(const PointerEvent& /*event*/) { onClick(); }

Ref<Node> Button::Visual() const { return visual ? visual : node; }

void Button::Restore() {
  if (!_isPressed) return;
  _isPressed = false;
  if (const Ref<Node> dipping = Visual()) dipping->SetLocalScale(_restingScale);
}

}  // namespace popcomb
