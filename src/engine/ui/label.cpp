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
  Color tint = draw.Tint(color);
  // The text module draws no effects, so a grey control greys the tint of its labels.
  if (draw.effects.greyscale > 0) {
    const float grey = tint.r * 0.3F + tint.g * 0.59F + tint.b * 0.11F;
    tint = Mix(tint, Color{grey, grey, grey, tint.a}, draw.effects.greyscale);
  }
  const Mat4& matrix = draw.matrix;
  const bool isUpright = matrix[0][1] == 0 && matrix[1][0] == 0 && matrix[0][2] == 0 && matrix[1][2] == 0;
  if (isUpright) {
    DrawText(draw.list, layout, detail::Bounds(matrix, draw.rect), tint, draw.unitsPerPixel);
  } else {
    DrawText(draw.list, layout, matrix, draw.rect, tint, draw.unitsPerPixel);
  }
}

void Label::CopyFrom(const Component& original) {
  const auto& label = static_cast<const Label&>(original);
  Element::CopyFrom(original);
  raycastTarget = label.raycastTarget;
  text = label.text;
  style = label.style;
}

}  // namespace popcomb
