/*
 * Pushes raw touches, keys, text and wheel turns, then steps frames and reads the state each frame
 * shows. Pushed events wait for the next frame, and a press and its release are never shown as
 * beginning and ending in the same one.
 */
#include "engine/input/input.h"

#include "engine/core/screen.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AQuickTapBeginsInOneFrameAndEndsInTheNext) {
  Input::PushTouch(TouchPhase::Down, {100, 200});
  Input::PushTouch(TouchPhase::Up, {110, 200});
  Step();
  EXPECT_TRUE(Input::TouchBegan());
  EXPECT_TRUE(Input::TouchHeld());
  EXPECT_FALSE(Input::TouchEnded());
  EXPECT_EQ(Input::TouchPosition(), Screen::FromWindow({100, 200}));
  Step();
  EXPECT_FALSE(Input::TouchBegan());
  EXPECT_FALSE(Input::TouchHeld());
  EXPECT_TRUE(Input::TouchEnded());
  // The release point shows up only now, together with the end of the touch; the frame before
  // still gave the point of the press.
  EXPECT_EQ(Input::TouchPosition(), Screen::FromWindow({110, 200}));
  Step();
  EXPECT_FALSE(Input::TouchEnded());
  EXPECT_EQ(Input::TouchPosition(), Screen::FromWindow({110, 200})) << "it keeps its last place";
}

TEST_F(InputTest, TwoTapsBetweenTwoFramesAreBothSeen) {
  for (int i = 0; i < 2; ++i) {
    Input::PushTouch(TouchPhase::Down, {10, 10});
    Input::PushTouch(TouchPhase::Up, {10, 10});
  }
  std::vector<std::string> seen;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    if (Input::TouchBegan()) seen.emplace_back("began");
    if (Input::TouchEnded()) seen.emplace_back("ended");
  }
  // The four queued events take a frame each, and the fifth frame shows that nothing is left over.
  EXPECT_THAT(seen, testing::ElementsAre("began", "ended", "began", "ended"));
}

TEST_F(InputTest, AHeldTouchMovesAndKeysAndTextLastOneFrame) {
  Input::PushTouch(TouchPhase::Down, {0, 960});
  Step();
  Input::PushTouch(TouchPhase::Move, {50, 960});
  Input::PushKey(Key::Back);
  Input::PushText("hé");
  Input::PushWheel(1.5F);
  Step();
  EXPECT_TRUE(Input::TouchHeld());
  // The finger moved 50 window units, which are 100 screen units at the scale used here.
  EXPECT_NEAR(Input::TouchDelta().x, 100, 1e-3);
  EXPECT_TRUE(Input::KeyPressed(Key::Back));
  EXPECT_FALSE(Input::KeyPressed(Key{'m'}));
  EXPECT_EQ(Input::TypedText(), "hé");
  EXPECT_FLOAT_EQ(Input::Wheel(), 1.5F);
  Step();
  EXPECT_FALSE(Input::KeyPressed(Key::Back));
  EXPECT_EQ(Input::TypedText(), "");
  EXPECT_EQ(Input::Wheel(), 0);
  EXPECT_EQ(Input::TouchDelta(), Vec2());
}

}  // namespace
}  // namespace popcomb
