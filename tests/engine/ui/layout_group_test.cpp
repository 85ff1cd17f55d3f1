#include "engine/ui/layout_group.h"

#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

class LayoutGroupTest : public UITest {
 protected:
  Ref<RectTransform> Child(Ref<Node> parent, Vec2 size) { return RectOf(NewPanel(parent, Anchors::Center(), size)); }
};

TEST_F(LayoutGroupTest, ARowPlacesChildrenWithSpacingPaddingAndAlignment) {
  const Ref<Node> panel = PanelAt(root, {100, 100}, {600, 200});
  const Ref<Row> row = panel->Add<Row>();
  row->spacing = 10;
  row->padding = {.left = 20, .top = 5};
  row->alignment = Align::kTopLeft;
  const Ref<RectTransform> a = Child(panel, {100, 50});
  const Ref<RectTransform> b = Child(panel, {200, 80});
  const Ref<RectTransform> hidden = Child(panel, {999, 999});
  hidden->node->SetActive(false);
  const Ref<RectTransform> c = Child(panel, {100, 50});
  EXPECT_EQ(a->ScreenRect(), (Rect{{120, 245}, {220, 295}}));
  EXPECT_EQ(b->ScreenRect(), (Rect{{230, 215}, {430, 295}}));
  EXPECT_EQ(c->ScreenRect(), (Rect{{440, 245}, {540, 295}}));

  // Centred, the leftover room splits evenly; a child that grows pushes the next one on.
  row->alignment = Align::kCenter;
  row->padding = {};
  row->MarkDirty();
  b->SetSizeDelta({220, 80});
  Step();
  EXPECT_EQ(a->ScreenRect(), (Rect{{180, 175}, {280, 225}}));
  EXPECT_EQ(c->ScreenRect(), (Rect{{520, 175}, {620, 225}}));
}

TEST_F(LayoutGroupTest, ColumnsFitTheirContentAndNestedFitsSettleInOnePass) {
  const Ref<Node> panel = PanelAt(root, {0, 0}, {1000, 1000});
  const Ref<Row> row = panel->Add<Row>();
  row->fitsContent = true;
  row->alignment = Align::kBottomLeft;
  const Ref<Node> columnNode = NewPanel(panel, Anchors::Center(), {0, 0});
  const Ref<Column> column = columnNode->Add<Column>();
  column->fitsContent = true;
  column->spacing = 10;
  column->padding = {10, 10, 10, 10};
  column->stretchesChildren = false;
  for (int i = 0; i < 3; ++i) Child(columnNode, {150, 100});
  Child(panel, {50, 50});
  // The column is 20 + 3 x 100 + 2 x 10 high and 170 wide; the row holds it and the box beside it.
  EXPECT_EQ(RectOf(columnNode)->Size(), Vec2(170, 340));
  EXPECT_EQ(RectOf(panel)->Size(), Vec2(220, 340));
  const Ref<RectTransform> first = RectOf(columnNode->Child(0));
  EXPECT_EQ(first->ScreenRect(), (Rect{{10, 230}, {160, 330}}));

  // Another row in the column grows both.
  Child(columnNode, {150, 100});
  Step();
  EXPECT_EQ(RectOf(panel)->Size(), Vec2(220, 450));
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromTheTopLeftAndFitsItsHeight) {
  const Ref<Node> panel = NewPanel(root, Anchors::TopLeft(), {340, 0});
  const Ref<Grid> grid = panel->Add<Grid>();
  grid->cellSize = {100, 100};
  grid->spacing = {20, 10};
  grid->alignment = Align::kTopLeft;
  grid->fitsContent = true;
  std::vector<Ref<RectTransform>> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Child(panel, {1, 1}));
  // Three to a row fit in 340.
  EXPECT_EQ(RectOf(panel)->ScreenRect(), (Rect{{0, 1920 - 210}, {340, 1920}}));
  EXPECT_EQ(cells[2]->ScreenRect(), (Rect{{240, 1820}, {340, 1920}}));
  EXPECT_EQ(cells[3]->ScreenRect(), (Rect{{0, 1710}, {100, 1810}}));
  EXPECT_EQ(cells[4]->Size(), Vec2(100, 100));
}

TEST_F(LayoutGroupTest, AnIdleScreenIsNotLaidOutAgain) {
  const Ref<Node> panel = PanelAt(root, {0, 0}, {600, 200});
  panel->Add<Row>();
  const Ref<RectTransform> child = Child(panel, {100, 50});
  Step();
  // Moving the node by hand shows whether a pass ran: an idle frame leaves it where it was put.
  child->node->SetLocalPosition({1, 2, 0});
  Step(3);
  EXPECT_EQ(child->node->LocalPosition(), Vec3(1, 2, 0));
  child->MarkDirty();
  Step();
  EXPECT_NE(child->node->LocalPosition(), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace popcomb
