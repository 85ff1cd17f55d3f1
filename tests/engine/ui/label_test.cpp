/*
 * Checks what a label lays out and what it draws. The tests change the label's style or its
 * rectangle and then ask for Layout() again with no frame in between, so they depend on that call
 * answering for the current settings. The last one draws the canvas and reads the vertices.
 */
#include "engine/ui/label.h"

#include "engine/render/draw_list.h"
#include "engine/ui/alpha_group.h"
#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

class LabelTest : public UITest {};

TEST_F(LabelTest, ShrinkToFitKeepsALongTextInsideItsBox) {
  const Ref<Label> label =
      NewLabel(root, "A rather long reward description that needs two lines", Anchors::Center(), {400, 120});
  label->style.size = 72;
  label->style.isShrunkToFit = true;
  label->style.minSize = 12;
  const TextLayout& layout = label->Layout();
  EXPECT_TRUE(layout.isFitting);
  EXPECT_LT(layout.size, 72);
  EXPECT_LE(layout.UsedSize().x, 400 + 1e-3);
  EXPECT_LE(layout.UsedSize().y, 120 + 1e-3);

  // The box grows with its rectangle, and so does the text.
  const float small = layout.size;
  // The old size was copied into a float, as layout is a reference and may change with the label.
  RectOf(label->node)->SetSizeDelta({800, 240});
  EXPECT_GT(label->Layout().size, small);
}

TEST_F(LabelTest, ColourTagsCanBeSwitchedOff) {
  const Ref<Label> label = NewLabel(root, "<color=red>Hot</color>", Anchors::Center(), {600, 120});
  label->style.color = kWhite;
  const TextLayout& rich = label->Layout();
  ASSERT_FALSE(rich.glyphs.empty());
  // Only the letters of "Hot" become glyphs. With isRich off the tags are laid out as text too, so
  // the count rises above 3.
  EXPECT_EQ(Count(rich.glyphs), 3);
  EXPECT_NE(rich.glyphs[0].color, kWhite);
  label->style.isRich = false;
  EXPECT_GT(Count(label->Layout().glyphs), 3);
}

TEST_F(LabelTest, ALabelDrawsWithinItsRectangleFadedByItsGroups) {
  const Ref<Node> faded = NewPanel(root, Anchors::Stretch());
  faded->Add<AlphaGroup>()->alpha = 0.5F;
  NewLabel(faded, "Play", Anchors::BottomLeft(), {300, 100}, {150, 50});
  DrawList list;
  canvas->DrawTree(list);
  ASSERT_FALSE(list.Vertices().empty());
  for (const Vertex2D& vertex : list.Vertices()) {
    // The box starts at (150, 50) and is 300 by 100, so it ends at (450, 150).
    EXPECT_GE(vertex.position.x, 150);
    EXPECT_LE(vertex.position.x, 450);
    EXPECT_GE(vertex.position.y, 50);
    EXPECT_LE(vertex.position.y, 150);
    EXPECT_LE(vertex.color.a, 0.5F + 1e-6);
  }
}

}  // namespace
}  // namespace popcomb
