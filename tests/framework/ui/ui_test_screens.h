// Small screens, transitions and a frame for the tests of the screen system.
#pragma once

#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "framework/ui/ui_frame.h"
#include "tests/support/engine_test.h"

namespace popcomb::Ombrelix {

// Notes its hooks in the order they run.
class TestScreen : public UIScreen<> {
 public:
  std::vector<std::string> calls;

 protected:
  void OnCreated() override { calls.push_back("created"); }
  void OnOpening() override { calls.push_back("opening"); }
  void OnOpened() override { calls.push_back("opened"); }
  void OnClosing() override { calls.push_back("closing"); }
  void OnClosed() override { calls.push_back("closed"); }

 public:
  void CloseYourself() { UI_Close(); }
};

class PanelScreen final : public TestScreen {};
class PopupA final : public TestScreen {};
class PopupB final : public TestScreen {};
class PopupC final : public TestScreen {};
class StubbornPopup final : public TestScreen {};
class OnDemandPopup final : public TestScreen {};

struct CountProps : IScreenProperties {
  int count = 0;
  explicit CountProps(int value) : count(value) {}
};
struct OtherProps : IScreenProperties {};
class CountScreen final : public UIScreen<CountProps> {};

// Completes only when the test says so.
class ManualTransition final : public UITransition {
 public:
  void Animate(Ref<Node> /*target*/, Action completion) override { pending = std::move(completion); }
  void Finish() {
    Action done = std::move(pending);
    pending = nullptr;
    if (done) done();
  }
  Action pending;
};

// A screen that covers its layer but for a window in the middle, so touches beside it reach what lies below.
template <class T>
ScreenTemplate TestScreenTemplate() {
  return ScreenTemplate::Of<T>([](Ref<Node> root) {
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Center());
    RectOf(root)->SetSizeDelta({600, 600});
    NewBox(root, kWhite, Anchors::Stretch());
    root->Add<T>();
  });
}

class UIFrameTestBase : public EngineTest {
 protected:
  void Touch(TouchPhase phase, Vec2 point) {
    Input::PushTouch(phase, Screen::ToWindow(point));
    Step();
  }
  void Tap(Vec2 point) {
    Touch(TouchPhase::Down, point);
    Touch(TouchPhase::Up, point);
  }
  void PressBack() {
    Input::PushKey(Key::Back);
    Step();
  }
  // Where a node's rectangle lies on the screen.
  static Vec2 CentreOf(Ref<Node> node) { return RectOf(node)->ScreenRect().Center(); }

  Ref<UIFrame> Build(UISettings settings) {
    frame = settings.BuildUIFrame();
    frame->Initialize();
    return frame;
  }

  Ref<UIFrame> frame;
};

}  // namespace popcomb::Ombrelix
