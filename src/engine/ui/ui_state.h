// The interface's state for one run: its canvases, whether layout is due, and the touch under way.
#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace popcomb::detail {

struct UIState {
  std::vector<Ref<Canvas>> canvases;
  // CanvasesTopFirst's answer, kept so that a held touch allocates nothing once warm.
  std::vector<Ref<Canvas>> canvasesTopFirst;
  int enableCount = 0;
  bool isLayoutDirty = true;
  // While the pass places children, their changes need no further pass.
  bool isInLayoutPass = false;

  bool isTouchOverInterface = false;
  Ref<Node> selected;

  // The touch under way.
  bool isPressing = false;
  bool isDragging = false;
  bool pressBeganOverInterface = false;
  Ref<Node> pressedNode;
  Ref<PointerHandler> pressed;
  Ref<DragHandler> dragged;
  Vec2 pressPosition{0};
};

inline UIState& UI() { return PerRun<UIState>(); }

// The upright box around a rectangle carried by a matrix.
Rect Bounds(const Mat4& matrix, const Rect& rect);

// Canvases on the screen that take touches, the topmost first. The list is overwritten by the next call.
const std::vector<Ref<Canvas>>& CanvasesTopFirst();

// The walk that touches and inspection share: the node that a point hits in one canvas, the last drawn first.
Ref<Node> RaycastCanvas(const Canvas& canvas, Vec2 point);
// From a hit, the handler that takes presses: the nearest at or above it that takes touches, unless an alpha group
// above it is not interactable.
Ref<PointerHandler> PressHandlerAt(Ref<Node> hit);

}  // namespace popcomb::detail
