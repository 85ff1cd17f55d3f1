/*
 * Checks how a rectangle's anchors, pivot, size and offsets become a rectangle on the screen, and
 * how that result follows changes to the parent, the window and the safe area. Most tests put a
 * 400 by 200 parent at (100, 100), away from the screen's corner, so that a mistake between parent
 * and screen coordinates shows. Positions grow to the right and upwards.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/safe_area.h"

#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

// One row of the placement table: the inputs for a child, and the screen rectangle they must give.
struct Placing {
  const char* what;
  Anchors anchors;
  // Added to the span between the anchors. With the anchors together it is the whole size;
  // stretched over a parent 400 wide, -20 gives 380.
  Vec2 sizeDelta;
  // Where the pivot lies relative to its anchor point, so a negative x moves the rectangle left.
  Vec2 anchoredPosition;
  Rect expected;
};

// The parent covers (100, 100) to (500, 300) of the screen.
const Placing kPlacings[] = {
    {"centre", Anchors::Center(), {100, 50}, {0, 0}, {{250, 175}, {350, 225}}},
    {"top right corner, moved in", Anchors::TopRight(), {100, 50}, {-10, -10}, {{390, 240}, {490, 290}}},
    {"bottom left", Anchors::BottomLeft(), {40, 20}, {5, 5}, {{105, 105}, {145, 125}}},
    {"stretched, inset by the size", Anchors::Stretch(), {-20, -20}, {0, 0}, {{110, 110}, {490, 290}}},
    {"band along the top", Anchors::StretchTop(), {0, 60}, {0, 0}, {{100, 240}, {500, 300}}},
    {"band up the right", Anchors::StretchRight(), {50, 0}, {0, 0}, {{450, 100}, {500, 300}}},
    {"middle half, pivot bottom left", {{0.25F, 0}, {0.75F, 1}, {0, 0}}, {0, 0}, {10, 0}, {{210, 100}, {410, 300}}},
    {"centre anchor, pivot bottom left",
     {{0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}},
     {100, 50},
     {0, 0},
     {{300, 200}, {400, 250}}},
    {"pivot top right at the centre",
     {{0.5F, 0.5F}, {0.5F, 0.5F}, {1, 1}},
     {100, 50},
     {0, 0},
     {{200, 150}, {300, 200}}},
    {"a negative size is empty", Anchors::Center(), {-10, 50}, {0, 0}, {{300, 175}, {300, 225}}},
};

class RectTransformTest : public UITest {};

TEST_F(RectTransformTest, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
  const Ref<Node> parent = PanelAt(root, {100, 100}, {400, 200});
  for (const Placing& placing : kPlacings) {
    const Ref<RectTransform> rect =
        RectOf(NewPanel(parent, placing.anchors, placing.sizeDelta, placing.anchoredPosition));
    // Read with no frame in between, so the rectangle must be worked out on demand.
    const Rect got = rect->ScreenRect();
    EXPECT_NEAR(got.min.x, placing.expected.min.x, 1e-3) << placing.what;
    EXPECT_NEAR(got.min.y, placing.expected.min.y, 1e-3) << placing.what;
    EXPECT_NEAR(got.max.x, placing.expected.max.x, 1e-3) << placing.what;
    EXPECT_NEAR(got.max.y, placing.expected.max.y, 1e-3) << placing.what;
  }
}

TEST_F(RectTransformTest, OffsetsAndInsetsAreTheEdgesDistancesFromTheAnchors) {
  const Ref<Node> parent = PanelAt(root, {100, 100}, {400, 200});
  const Ref<RectTransform> rect = RectOf(NewPanel(parent, Anchors::Stretch()));
  // The order is left, bottom, right, top: 100 + 10, 100 + 20, 500 - 30 and 300 - 40 give the
  // edges below.
  rect->SetInsets(10, 20, 30, 40);
  EXPECT_EQ(rect->ScreenRect(), (Rect{{110, 120}, {470, 260}}));
  EXPECT_EQ(rect->OffsetMin(), Vec2(10, 20));
  // The far offsets are negative because they point inwards from the top right anchor.
  EXPECT_EQ(rect->OffsetMax(), Vec2(-30, -40));
  rect->SetOffsets({0, 0}, {0, 0});
  EXPECT_EQ(rect->ScreenRect(), (Rect{{100, 100}, {500, 300}}));
}

TEST_F(RectTransformTest, AChildFollowsItsParentAndScalesWithIt) {
  const Ref<Node> parent = PanelAt(root, {100, 100}, {400, 200});
  const Ref<RectTransform> child = RectOf(NewPanel(parent, Anchors::StretchTop(), {0, 50}));
  // A frame passes at the old size first, so the check below covers a change and not just the
  // first layout.
  Step();
  RectOf(parent)->SetSizeDelta({600, 400});
  Step();
  // The parent's top is now at 100 + 400 = 500, and the band keeps its height of 50 below it.
  EXPECT_EQ(child->ScreenRect(), (Rect{{100, 450}, {700, 500}}));
  // A scale about the parent's pivot, its bottom left, carries the child with it.
  parent->SetLocalScale(0.5F);
  // Distances from (100, 100) halve: the child's bottom goes from 350 above it to 175, which is
  // 275 on the screen.
  EXPECT_EQ(child->ScreenRect(), (Rect{{100, 275}, {400, 300}}));
}

TEST_F(RectTransformTest, TheCanvasCoversTheScreenAndFollowsItsSize) {
  const Ref<RectTransform> full = RectOf(NewPanel(root, Anchors::Stretch()));
  EXPECT_EQ(full->ScreenRect(), (Rect{{0, 0}, Screen::kReferenceSize}));
  Screen::SetWindow({1080, 2400});  // Taller than 9:16: the height grows.
  Step();
  EXPECT_EQ(full->ScreenRect(), (Rect{{0, 0}, Screen::Size()}));
  EXPECT_GT(Screen::Size().y, 1920);
}

TEST_F(RectTransformTest, ASafeAreaFitsTheScreensSafeArea) {
  Screen::SetWindow({540, 960}, 40, 20);
  const Ref<Node> safe = NewPanel(root, Anchors::Stretch());
  safe->Add<SafeArea>();
  EXPECT_EQ(RectOf(safe)->ScreenRect(), Screen::SafeArea());
  // No frame is stepped after this, so the rectangle must follow the new safe area as soon as it
  // is read.
  Screen::SetWindow({540, 960}, 0, 0);
  EXPECT_EQ(RectOf(safe)->ScreenRect(), (Rect{{0, 0}, Screen::Size()}));
}

}  // namespace
}  // namespace popcomb
