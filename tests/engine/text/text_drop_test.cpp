// The drop under chunky labels and the effects of a grey control reach the drawn letters.
#include "engine/render/draw_list.h"
#include "engine/text/text.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

TEST(TextDropTest, TheDropRepeatsTheOutlineBelowFirstAndEffectsReachEveryQuad) {
  TextStyle style;
  style.outlineColor = Color::Hex(0x1c7a1c);
  style.outlineWidth = 6;
  const Rect box{{0, 0}, {600, 200}};
  DrawList plain;
  DrawText(plain, LayoutText("Play", style, box.Size()), box, kWhite, 1);

  style.dropDepth = 4;
  DrawList dropped;
  DrawText(dropped, LayoutText("Play", style, box.Size()), box, kWhite, 1, {.greyscale = 1});
  // Four letters: four outlines and four fills, and with the drop four more outlines before them all.
  ASSERT_EQ(plain.Vertices().size(), 8U * 4);
  ASSERT_EQ(dropped.Vertices().size(), 12U * 4);
  for (size_t i = 0; i < 16; ++i) {
    const Vertex2D& drop = dropped.Vertices()[i];
    const Vertex2D& outline = plain.Vertices()[i];
    EXPECT_FLOAT_EQ(drop.position.y, outline.position.y - 4);
    EXPECT_FLOAT_EQ(drop.position.x, outline.position.x);
    EXPECT_EQ(drop.color, style.outlineColor);
  }
  for (size_t i = 16; i < dropped.Vertices().size(); ++i) {
    EXPECT_EQ(dropped.Vertices()[i].position, plain.Vertices()[i - 16].position);
  }
  for (const DrawList::Batch& batch : dropped.Batches()) EXPECT_EQ(batch.effects.greyscale, 1);
}

}  // namespace
}  // namespace popcomb
