// The interface's touches and selection, settled once a frame before any component's frame, and its layout pass.
// Components ask here whether a touch belongs to the interface before they treat it as a touch on the game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace popcomb {

class Node;

namespace UI {

// A touch that moves this far (screen units) becomes a drag.
inline constexpr float kDragThreshold = 24;

// The touch of this frame lies over an element that stops touches (it may be one that does nothing with them).
bool IsTouchOverInterface();
// The touch now held began over the interface, so the game should leave it alone until it ends.
bool IsTouchHeldByInterface();
// The element that takes typed text and keys: the last one pressed that can hold the selection, or none.
Ref<Node> Selected();
void Select(Ref<Node> node);

// The topmost element at a point of the screen that stops touches, over all canvases on the screen.
Ref<Node> Raycast(Vec2 screenPoint);
// The node whose handler a press at this point would reach now, or none.
Ref<Node> PressTarget(Vec2 screenPoint);

// Marks a node as a screen for Inspect: the elements below it report its name.
void MarkScreen(Ref<Node> node);

// For the playtest driver: each label and button that shows in the window.
struct InspectedElement {
  std::string name;
  // The name of the nearest marked screen above it, or empty.
  std::string screen;
  // A label's text; for a button, the texts of its labels joined by spaces.
  std::string text;
  // Window pixels from the top left: x, y, width, height.
  Vec4 rect;
  bool isButton = false;
  // A touch at its centre would reach it now.
  bool pressable = false;
};
std::vector<InspectedElement> Inspect();

// For the frame loop: after input and scene loads, before any component's frame.
void BeginFrame();
// For the frame loop: after OnLateFrame. It does nothing unless a rectangle has changed.
void Layout();

}  // namespace UI
}  // namespace popcomb
