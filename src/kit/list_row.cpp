/*
 * Builds a row from a card picture, an optional icon, a title and an end panel, all sized or inset
 * from the row's height and fixed paddings.
 */
#include "kit/list_row.h"

#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "kit/text_styles.h"

namespace popcomb::Kit {
namespace {

constexpr float kPadding = 24;
// The card's picture hangs its soft edge below the rectangle.
constexpr float kRim = 2;
constexpr float kEdge = 10;
constexpr float kIconShare = 0.62F;

}  // namespace

ListRowParts ListRow(Ref<Node> parent, Sprite icon, std::string title, Vec2 size) {
  ListRowParts row;
  const float height = size.y;
  row.node = NewPanel(parent, size.x > 0 ? Anchors::Center() : Anchors::StretchMiddle(), size, Vec2(0), "Row");
  RectOf(NewImage(row.node, Sprite("kit/list_row"), Anchors::Stretch())->node)->SetInsets(-kRim, -kEdge, -kRim, -kRim);
  const float iconSize = height * kIconShare;
  float left = kPadding;
  if (icon) {
    row.icon = NewImage(row.node, icon, Anchors::Left(), Vec2(iconSize), {kPadding, 0});
    row.icon->node->SetName("Icon");
    row.icon->preserveAspect = true;
    row.icon->raycastTarget = false;
    // At the default height of 150 the icon is 93 wide, so the title starts at 24 + 93 + 24 = 141.
    // Without an icon it starts at 24 and row.icon stays empty.
    left += iconSize + kPadding;
  }
  TextStyle style = Body();
  style.align = TextAlign::Left;
  style.isWrapped = false;
  row.title = Text(row.node, std::move(title), style);
  // The right inset of 260 + 24 keeps the title clear of the end panel, which is itself moved in
  // by the padding.
  RectOf(row.title->node)->SetInsets(left, 0, kListRowEnd + kPadding, 0);
  row.end = NewPanel(row.node, Anchors::StretchRight(), {kListRowEnd, 0}, {-kPadding, 0}, "End");
  return row;
}

}  // namespace popcomb::Kit
