// A canvas on the screen and touches at screen points, for the interface's tests.
#pragma once

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "engine/ui/ui.h"
#include "tests/support/engine_test.h"

namespace popcomb {

class UITest : public EngineTest {
 protected:
  UITest() : canvas(NewCanvas("Canvas")), root(canvas->node) {}

  void Touch(TouchPhase phase, Vec2 point, int frames = 1) {
    Input::PushTouch(phase, Screen::ToWindow(point));
    Step(frames);
  }
  void Tap(Vec2 point) {
    Touch(TouchPhase::Down, point);
    Touch(TouchPhase::Up, point);
  }
  // Down at `from`, moving in even steps a frame apart, up at `to`.
  void Swipe(Vec2 from, Vec2 to, int steps = 6) {
    Touch(TouchPhase::Down, from);
    for (int i = 1; i <= steps; ++i) Touch(TouchPhase::Move, Mix(from, to, static_cast<float>(i) / steps));
    Touch(TouchPhase::Up, to);
  }

  Ref<Canvas> canvas;
  Ref<Node> root;
};

// A box of the given size at a point of the canvas, anchored at its bottom left.
inline Ref<Node> PanelAt(Ref<Node> parent, Vec2 bottomLeft, Vec2 size, std::string name = "Panel") {
  return NewPanel(parent, Anchors::BottomLeft(), size, bottomLeft, std::move(name));
}

}  // namespace popcomb
