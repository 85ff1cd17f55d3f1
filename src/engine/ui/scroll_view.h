// A clipped window onto content that is larger than it: dragged, flung with inertia, springing back from its
// ends, and turned by the mouse wheel. The node is the viewport; `content` is a child rectangle that moves.
//
//   auto list = NewScrollView(panel, Anchors::Stretch());
//   auto rows = list->content->node->Add<Column>();
//   rows->fitsContent = true;
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace popcomb {

class RectTransform;

class ScrollView final : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<RectTransform> content;
  bool isVertical = true;
  bool isHorizontal = false;
  bool hasInertia = true;
  // The share of the speed that a fling keeps after one second.
  float decelerationRate = 0.135F;
  // Beyond an end: about how long it takes to spring back; 0 stops hard at the ends.
  float elasticity = 0.1F;
  // Screen units a notch of the wheel moves.
  float wheelStep = 120;
  // Raised when the content has moved, with its anchored position.
  Event<Vec2> onScrolled;

  Vec2 Velocity() const { return _velocity; }
  bool IsDragging() const { return _isDragging; }
  bool IsMoving() const { return _isDragging || _velocity != Vec2(0) || OutOfBounds() != Vec2(0); }
  // 0 at the top (or left), 1 at the bottom (or right).
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { _velocity = Vec2(0); }

  // Drags along a direction it does not scroll go to whatever holds it.
  bool WantsDrag(Vec2 movement) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  bool OnWheel(float notches) override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  // How far the content must move to come back within its ends, for a given anchored position.
  Vec2 OutOfBounds(Vec2 anchoredPosition) const;
  Vec2 OutOfBounds() const;
  Vec2 Mask(Vec2 movement) const { return {isHorizontal ? movement.x : 0, isVertical ? movement.y : 0}; }
  void MoveContent(Vec2 anchoredPosition);

  bool _isDragging = false;
  Vec2 _velocity{0};
  Vec2 _dragStartPointer{0};
  Vec2 _dragStartContent{0};
  Vec2 _lastContent{0};
};

}  // namespace popcomb
