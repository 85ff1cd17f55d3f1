/*
 * Places a node's children in a line or a grid and can size the node to them. The layout pass
 * calls Fit, if fitsContent is set, before it places the node, and Arrange once the node's
 * rectangle is known. Both take their children from LaidOutChildren, so they count the same ones.
 * PlaceChild writes anchors, size and position to a child, which the pass turns into a rectangle
 * when it visits the child afterwards.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {
namespace {

// In child order. A child that is inactive or has no rectangle takes no slot and no spacing, so
// hiding one closes its gap at the next layout.
std::vector<Ref<RectTransform>> LaidOutChildren(const Node& node) {
  std::vector<Ref<RectTransform>> children;
  for (const auto& child : node.ChildView()) {
    if (!child->IsActiveSelf()) continue;
    if (const Ref<RectTransform> rect = child->Get<RectTransform>()) children.push_back(rect);
  }
  return children;
}

Rect Inner(const Rect& rect, const Padding& padding) {
  return {{rect.min.x + padding.left, rect.min.y + padding.bottom},
          {rect.max.x - padding.right, rect.max.y - padding.top}};
}

// Sets the node's size delta so that its size becomes `size` on the axes where its anchors meet.
void FitTo(RectTransform& own, Vec2 size) {
  const Vec2 span = own.AnchorMax() - own.AnchorMin();
  Vec2 sizeDelta = own.SizeDelta();
  // Where the anchors are apart the size follows the parent, so that axis keeps its size delta.
  if (span.x == 0) sizeDelta.x = size.x;
  if (span.y == 0) sizeDelta.y = size.y;
  own.SetSizeDelta(sizeDelta);
}

// Puts a child's rectangle at a box of its parent given by its bottom left corner, pinning its anchors to the
// parent's bottom left.
void PlaceChild(RectTransform& child, const Rect& parentRect, Vec2 bottomLeft, Vec2 size) {
  const Vec2 pivot = child.Pivot();
  child.SetAnchors({{0, 0}, {0, 0}, pivot});
  child.SetSizeDelta(size);
  // The anchored position is the pivot's, counted from the parent's bottom left: a child 100 wide
  // with its pivot at 0.5, placed 30 from the left, gets x = 80.
  child.SetAnchoredPosition(bottomLeft - parentRect.min + size * pivot);
}

}  // namespace

void LayoutGroup::MarkDirty() {
  if (const Ref<RectTransform> rect = RectOf(node)) rect->MarkDirty();
}

// Adds up the sizes along the axis and takes the largest across it: a row of 100x50 and 60x80 with
// a spacing of 10 and no padding asks for 170x80.
void LinearLayout::Fit(RectTransform& own) {
  const std::vector<Ref<RectTransform>> children = LaidOutChildren(*node);
  const int along = _axis;
  const int across = 1 - _axis;
  Vec2 content(0);
  for (const Ref<RectTransform> child : children) {
    const Vec2 size = detail::LaidOutSize(*child);
    content[along] += size[along];
    content[across] = std::max(content[across], size[across]);
  }
  if (!children.empty()) content[along] += spacing * static_cast<float>(Count(children) - 1);
  content += Vec2(padding.left + padding.right, padding.bottom + padding.top);
  // Stretched children take this size from the node, so the node cannot take it from them; its own
  // size delta is written back unchanged.
  if (stretchesChildren) content[across] = own.SizeDelta()[across];
  FitTo(own, content);
}

void LinearLayout::Arrange(const Rect& ownRect) {
  const std::vector<Ref<RectTransform>> children = LaidOutChildren(*node);
  const Rect inner = Inner(ownRect, padding);
  const int along = _axis;
  const int across = 1 - _axis;
  std::vector<Vec2> sizes;
  float total = 0;
  for (const Ref<RectTransform> child : children) {
    Vec2 size = detail::LaidOutSize(*child);
    if (stretchesChildren) size[across] = inner.Size()[across];
    sizes.push_back(size);
    total += size[along];
  }
  if (!children.empty()) total += spacing * static_cast<float>(Count(children) - 1);
  // A row runs from the left and a column from the top; the leftover room goes by the alignment.
  const float room = inner.Size()[along] - total;
  // The cursor is the next child's left edge in a row and its top edge in a column, as y points
  // up. If the children overflow, the room is negative and the alignment shares out the excess: at
  // 0.5 they stick out equally at both ends.
  float cursor = along == 0 ? inner.min.x + room * alignment.x : inner.max.y - room * (1 - alignment.y);
  for (int i = 0; i < Count(children); ++i) {
    const Vec2 size = sizes[i];
    Vec2 bottomLeft;
    const float crossRoom = inner.Size()[across] - size[across];
    bottomLeft[across] = inner.min[across] + crossRoom * alignment[across];
    if (along == 0) {
      bottomLeft.x = cursor;
      cursor += size.x + spacing;
    } else {
      bottomLeft.y = cursor - size.y;
      cursor -= size.y + spacing;
    }
    PlaceChild(*children[i], ownRect, bottomLeft, size);
  }
}

int Grid::ColumnCount(float width) const {
  if (columns > 0) return columns;
  // One spacing is added because n cells have n - 1 gaps: 640 without padding, for cells of 200
  // and a spacing of 20, gives 660 / 220 = 3 columns.
  const float available = width - padding.left - padding.right + spacing.x;
  return std::max(1, FloorToInt(available / (cellSize.x + spacing.x)));
}

void Grid::Fit(RectTransform& own) {
  const int count = Count(LaidOutChildren(*node));
  const int perRow = ColumnCount(detail::LaidOutSize(own).x);
  // Rounds up, so a part-filled row counts: 7 children at 3 per row give (7 + 2) / 3 = 3 rows.
  const int rows = (count + perRow - 1) / perRow;
  const int shownColumns = std::min(count, perRow);
  Vec2 content{shownColumns * cellSize.x + std::max(0, shownColumns - 1) * spacing.x,
               rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
  content += Vec2(padding.left + padding.right, padding.bottom + padding.top);
  // With columns that follow the width, only the height can follow the content.
  if (columns == 0) content.x = own.SizeDelta().x;
  FitTo(own, content);
}

void Grid::Arrange(const Rect& ownRect) {
  const std::vector<Ref<RectTransform>> children = LaidOutChildren(*node);
  const Rect inner = Inner(ownRect, padding);
  const int perRow = ColumnCount(ownRect.Width());
  const int count = Count(children);
  const int rows = (count + perRow - 1) / perRow;
  // With less than one full row the block is only as wide as its cells, so two cells in a grid
  // with room for three are still centred as a pair.
  const int shownColumns = std::min(count, perRow);
  const Vec2 block{shownColumns * cellSize.x + std::max(0, shownColumns - 1) * spacing.x,
                   rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
  const Vec2 room = inner.Size() - block;
  const Vec2 topLeft{inner.min.x + room.x * alignment.x, inner.max.y - room.y * (1 - alignment.y)};
  for (int i = 0; i < count; ++i) {
    const int column = i % perRow;
    const int row = i / perRow;
    const Vec2 bottomLeft{topLeft.x + column * (cellSize.x + spacing.x),
                          topLeft.y - row * (cellSize.y + spacing.y) - cellSize.y};
    PlaceChild(*children[i], ownRect, bottomLeft, cellSize);
  }
}

}  // namespace popcomb
