#include "engine/ui/alpha_group.h"
#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

class InspectTest : public UITest {};

TEST_F(InspectTest, ListsVisibleLabelsAndButtonsWithWindowRectsAndWhetherTheyCanBePressed) {
  // The window is 540 x 960 pixels: half a pixel a unit.
  const Ref<Node> popup = NewPanel(root, Anchors::Stretch(), {}, {}, "SettingsPopup");
  UI::MarkScreen(popup);
  NewLabel(popup, "Settings", Anchors::TopLeft(), {400, 100}, {200, -100});
  const Ref<Button> close = NewButton(popup, "Close", Anchors::BottomLeft(), {120, 120}, {100, 200});
  NewLabel(close->node, "X", Anchors::Stretch());
  NewLabel(popup, "", Anchors::Center(), {100, 100});                // Empty: nothing shows.
  NewLabel(popup, "Far", Anchors::Center(), {100, 100}, {5000, 0});  // Outside the window.
  const Ref<Node> hidden = NewPanel(popup, Anchors::Stretch());
  hidden->Add<AlphaGroup>()->alpha = 0;
  NewLabel(hidden, "Faded", Anchors::Center(), {100, 100});

  std::vector<UI::InspectedElement> found = UI::Inspect();
  ASSERT_EQ(found.size(), 3U);
  EXPECT_EQ(found[0].name, "Label");
  EXPECT_EQ(found[0].text, "Settings");
  EXPECT_EQ(found[0].screen, "SettingsPopup");
  // Its top left lies 200 units from the left and 100 below the top: 100 and 50 pixels.
  EXPECT_EQ(found[0].rect, Vec4(100, 50, 200, 50));
  EXPECT_FALSE(found[0].pressable);
  EXPECT_EQ(found[1].name, "Close");
  EXPECT_TRUE(found[1].isButton);
  EXPECT_EQ(found[1].text, "X");
  // Its top is 200 + 120 units up from the bottom: (1920 - 320) / 2 pixels down.
  EXPECT_EQ(found[1].rect, Vec4(50, 800, 60, 60));
  EXPECT_TRUE(found[1].pressable);
  EXPECT_EQ(found[2].text, "X");
  EXPECT_TRUE(found[2].pressable);

  // Under a sheet that stops touches, it shows but cannot be pressed.
  NewBox(root, kWhite.WithAlpha(0.2F), Anchors::Stretch());
  found = UI::Inspect();
  ASSERT_EQ(found.size(), 3U);
  EXPECT_FALSE(found[1].pressable);
}

}  // namespace
}  // namespace popcomb
