// Touches reach colliders in the world through the main camera, unless the interface is in the way.
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

struct PressCounter : Component {
  int downs = 0;
  int ups = 0;
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
};

class WorldPointerTest : public EngineTest {
 protected:
  WorldPointerTest() {
    const Ref<Node> eye = NewNode("Camera", {});
    eye->SetPosition({0, 0, -10});
    eye->Add<Camera>();
    const Ref<Node> target = NewNode("Target");
    target->SetPosition({1, 2, 0});
    target->Add<CircleCollider2D>()->SetRadius(0.5F);
    counter = target->Add<PressCounter>();
    Step();
  }

  // Window pixels of a world point on the plane z = 0.
  Vec2 PixelOf(Vec3 world) { return Screen::ToWindow(Vec2(Camera::Main()->WorldToScreen(world))); }

  void Tap(Vec2 pixel) {
    Input::PushTouch(TouchPhase::Down, pixel);
    Input::PushTouch(TouchPhase::Up, pixel);
    Step(2);
  }

  Ref<PressCounter> counter;
};

TEST_F(WorldPointerTest, ATapOnAColliderPressesAndReleasesIt) {
  Tap(PixelOf({1, 2, 0}));
  EXPECT_EQ(counter->downs, 1);
  EXPECT_EQ(counter->ups, 1);

  Tap(PixelOf({3, 2, 0}));
  EXPECT_EQ(counter->downs, 1);
}

TEST_F(WorldPointerTest, TheInterfaceStopsTouchesAboveIt) {
  NewBox(NewCanvas("Cover")->node, kClear, Anchors::Stretch());
  Step();
  Tap(PixelOf({1, 2, 0}));
  EXPECT_EQ(counter->downs, 0);
}

}  // namespace
}  // namespace popcomb
