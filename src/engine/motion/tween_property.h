// How the engine's modules add verbs to Tweener: any value of up to four numbers can be tweened.
#pragma once

#include <functional>

#include "engine/motion/tween.h"

namespace popcomb::detail {

struct TweenProperty {
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
};

// The tween ends with `target` and is found by it. An empty target gives a tween that has ended.
TweenHandle TweenTo(Owner target, Owner caller, TweenProperty property, Vec4 to, float seconds);

// The target itself when it is a node, else the node of the component.
Ref<Node> NodeOf(Ref<Entity> target);

}  // namespace popcomb::detail
