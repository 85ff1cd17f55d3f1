// What the interface's touches deliver: the handlers that elements implement, and PointerEvents, which lets a
// view listen to a node without a class of its own.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace popcomb {

// Positions in screen units.
struct PointerEvent {
  Vec2 position;
  // Where the touch began.
  Vec2 pressPosition;
  // Since the last frame.
  Vec2 delta;
};

// Takes presses and clicks: the nearest one at or above the element that the touch hits.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // A handler that does not take touches now lets them pass to the one that holds it.
  virtual bool TakesTouches() const { return true; }
  virtual void OnPress(const PointerEvent& /*event*/) {}
  // The touch ended, or became a drag that something else took.
  virtual void OnRelease(const PointerEvent& /*event*/) {}
  // The touch ended over the same handler without becoming a drag.
  virtual void OnClick(const PointerEvent& /*event*/) {}
};

// Takes drags. When a touch has moved far enough, the nearest handler at or above the pressed element that wants
// a drag in that direction gets it, so a sideways swipe that began inside a vertical list goes to the pager.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual bool WantsDrag(Vec2 /*movement*/) const { return true; }
  virtual void OnDragBegin(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

// Takes the mouse wheel; returns whether it used the notches.
class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual bool OnWheel(float notches) = 0;
};

// Events for a node's touches. It takes drags only while something listens to them.
class PointerEvents final : public Component, public PointerHandler, public DragHandler {
 public:
  Event<const PointerEvent&> onPress;
  Event<const PointerEvent&> onRelease;
  Event<const PointerEvent&> onClick;
  Event<const PointerEvent&> onDragBegin;
  Event<const PointerEvent&> onDrag;
  Event<const PointerEvent&> onDragEnd;

  void OnPress(const PointerEvent& event) override { onPress(event); }
  void OnRelease(const PointerEvent& event) override { onRelease(event); }
  void OnClick(const PointerEvent& event) override { onClick(event); }
  bool WantsDrag(Vec2 /*movement*/) const override {
    return onDragBegin.HasListeners() || onDrag.HasListeners() || onDragEnd.HasListeners();
  }
  void OnDragBegin(const PointerEvent& event) override { onDragBegin(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnDragEnd(const PointerEvent& event) override { onDragEnd(event); }
};

}  // namespace popcomb
