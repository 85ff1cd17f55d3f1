// Rows, columns and grids: they place the node's active children in order, with spacing and padding, aligned
// within the node, and can size the node to what they hold. Change a field after the first layout? Then call
// MarkDirty on the node's rectangle, as the setters of RectTransform do.
//
//   auto buttons = NewPanel(popup, Anchors::Bottom(), {0, 160}, {0, 60})->Add<Row>();
//   buttons->spacing = 40;
//   buttons->fitsContent = true;
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_driver.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

class RectTransform;

struct Padding {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

// Where the children sit within the node, as a fraction of the room left over: 0,0 the bottom left, 1,1 the top
// right.
namespace Align {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCenter{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace Align

class LayoutGroup : public Component, public LayoutDriver {
 public:
  Padding padding;
  Vec2 alignment = Align::kCenter;
  // The node takes the size of what it holds (along the axes where its anchors meet).
  bool fitsContent = false;

  bool FitsContent() const override { return fitsContent; }
  void MarkDirty();

  void OnAttach() override { detail::NoteParts(node); }
  void OnDetach() override { detail::NoteParts(node); }
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
};

// In a line, left to right for a row and top to bottom for a column.
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;
  // Each child takes the node's whole height in a row, or whole width in a column.
  bool stretchesChildren = false;

  void Fit(RectTransform& own) override;
  void Arrange(const Rect& ownRect) override;

 protected:
  explicit LinearLayout(int axis) : _axis(axis) {}

 private:
  int _axis;
};

class Row final : public LinearLayout {
 public:
  Row() : LinearLayout(0) {}
};

class Column final : public LinearLayout {
 public:
  Column() : LinearLayout(1) {}
};

// Cells of one size, filled row by row from the top left.
class Grid final : public LayoutGroup {
 public:
  Vec2 cellSize{200, 200};
  Vec2 spacing{0, 0};
  // 0 puts as many in a row as the width holds.
  int columns = 0;

  int ColumnCount(float width) const;
  void Fit(RectTransform& own) override;
  void Arrange(const Rect& ownRect) override;
};

}  // namespace popcomb
