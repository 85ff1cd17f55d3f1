// The canned transitions of screens and popups: Show springs a node in from a little smaller while it fades in,
// Hide does the reverse and then hides the node. Both run on real time, so a paused game still opens its popups.
//
//   Show(popup->node, [this] { OnOpened(); });
//   Hide(popup->node, [this] { OnClosed(); });
#pragma once

#include "engine/core/event.h"
#include "engine/motion/tween.h"

namespace popcomb {

class Node;

inline constexpr float kShowSeconds = 0.3F;
inline constexpr float kHideSeconds = 0.2F;
inline constexpr float kShowFromScale = 0.8F;

// Activates the node, then fades its alpha group (added when missing) from 0 to 1 and springs its scale from
// kShowFromScale to 1. `done` runs at the end.
TweenHandle Show(Ref<Node> node, Action done = {});
// Fades it to 0 and shrinks it to kShowFromScale, then hides it, puts its alpha and scale back, and runs `done`.
TweenHandle Hide(Ref<Node> node, Action done = {});

}  // namespace popcomb
