/*
 * Checks how window pixels map to the game's screen units, including the visible rectangle, the
 * safe area and the resize event. SetWindow comes first in each check, since the other calls
 * answer for the window it set last.
 */
#include "engine/core/screen.h"

#include "engine/scene/node.h"

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using ScreenTest = EngineTest;

TEST_F(ScreenTest, TheScreenIsAtLeastTheReferenceAndGrowsWithTheWindow) {
  // In the last case 1080 pixels cover 1920 units, so 1920 pixels cover 3413.33. That is 1973.33
  // more than the 1440 allowed, and half of it, 986.67, lies on either side.
  const struct {
    Vec2i pixels;
    Vec2 size;
    Rect window;
  } cases[] = {
      {{540, 960}, {1080, 1920}, {{0, 0}, {1080, 1920}}},
      {{1080, 2340}, {1080, 2340}, {{0, 0}, {1080, 2340}}},                 // A tall phone grows upward.
      {{1440, 1920}, {1440, 1920}, {{0, 0}, {1440, 1920}}},                 // 3:4 is as wide as the game gets.
      {{1920, 1080}, {1440, 1920}, {{-986.6667F, 0}, {2426.6667F, 1920}}},  // Beyond that it is centred.
  };
  for (const auto& each : cases) {
    Screen::SetWindow(each.pixels);
    EXPECT_NEAR(Screen::Size().x, each.size.x, 1e-2) << each.pixels.x;
    EXPECT_NEAR(Screen::Size().y, each.size.y, 1e-2) << each.pixels.x;
    EXPECT_NEAR(Screen::WindowRect().min.x, each.window.min.x, 1e-2) << each.pixels.x;
    EXPECT_NEAR(Screen::WindowRect().max.x, each.window.max.x, 1e-2) << each.pixels.x;
    EXPECT_NEAR(Screen::WindowRect().max.y, each.window.max.y, 1e-2) << each.pixels.x;
  }
}

TEST_F(ScreenTest, WindowPixelsCountFromTheTopLeftAndScreenUnitsFromTheBottomLeft) {
  Screen::SetWindow({540, 960});
  const Vec2 bottomLeft = Screen::FromWindow({0, 960});
  EXPECT_NEAR(bottomLeft.x, 0, 1e-4);
  EXPECT_NEAR(bottomLeft.y, 0, 1e-4);
  // At 540 pixels across, a pixel is two units, so 270 becomes 540.
  const Vec2 top = Screen::FromWindow({270, 0});
  EXPECT_NEAR(top.x, 540, 1e-3);
  EXPECT_NEAR(top.y, 1920, 1e-3);
  Screen::SetWindow({1920, 1080});
  const Vec2 point{100, 300};
  const Vec2 back = Screen::FromWindow(Screen::ToWindow(point));
  EXPECT_NEAR(back.x, point.x, 1e-3);
  EXPECT_NEAR(back.y, point.y, 1e-3);
  EXPECT_NEAR(Screen::FromWindow({0, 0}).x, Screen::WindowRect().min.x, 1e-3);
}

TEST_F(ScreenTest, TheSafeAreaLeavesOutTheInsetsAndResizingIsRaised) {
  int raised = 0;
  const Ref<Node> listener = NewNode("Listener");
  Screen::Resized().Add(listener, [&raised] { ++raised; });
  // One pixel is one unit at this size. The top inset of 100 leaves 1920 - 100 = 1820, and the
  // bottom one raises the lower edge to 50.
  Screen::SetWindow({1080, 1920}, 100, 50);
  EXPECT_EQ(raised, 1);
  EXPECT_NEAR(Screen::SafeArea().min.y, 50, 1e-3);
  EXPECT_NEAR(Screen::SafeArea().max.y, 1820, 1e-3);
  // Setting the same window and insets again is no change and raises nothing.
  Screen::SetWindow({1080, 1920}, 100, 50);
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace popcomb
