/*
 * Lays out a label's text through one cache and draws it; Layout asks for it at the rectangle's
 * size, DrawElement at the size of the rectangle it is handed.
 */
#include "engine/ui/label.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_state.h"

namespace popcomb {

const TextLayout& Label::Layout() const {
  const Ref<RectTransform> rect = RectOf(node);
  return _cache.Get(text, style, rect ? rect->Size() : Vec2(0));
}

void Label::DrawElement(const ElementDraw& draw) const {
  if (text.empty()) return;
  const TextLayout& layout = _cache.Get(text, style, draw.rect.Size());
  // A grey control greys its labels' letters and outlines alike.
  const Color tint = draw.Tint(color);
  const Mat4& matrix = draw.matrix;
  // Without rotation or skew the bounds of the rectangle are the rectangle itself; a turned label
  // would lose its angle there, so it is drawn through the matrix.
  const bool isUpright = matrix[0][1] == 0 && matrix[1][0] == 0 && matrix[0][2] == 0 && matrix[1][2] == 0;
  if (isUpright) {
    DrawText(draw.list, layout, detail::Bounds(matrix, draw.rect), tint, draw.unitsPerPixel, draw.effects);
  } else {
    DrawText(draw.list, layout, matrix, draw.rect, tint, draw.unitsPerPixel, draw.effects);
  }
}

// The cast is unchecked: the original has to be a Label. The cached layout is not copied.
void Label::CopyFrom(const Component& original) {
  const auto& label = static_cast<const Label&>(original);
  Element::CopyFrom(original);
  raycastTarget = label.raycastTarget;
  text = label.text;
  style = label.style;
}

}  // namespace popcomb
