// A text in its rectangle: outline, wrapping, shrinking to fit, <color> tags (off with style.isRich = false) and
// the fallback font all come from the text module. The layout is kept until the text, the style or the size
// changes.
//
//   auto title = NewLabel(panel, "Settings", Anchors::StretchTop(), {0, 140});
//   title->style.size = 72;
//   title->style.outlineWidth = 6;
#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/element.h"

namespace popcomb {

class Label final : public Element {
 public:
  Label() { raycastTarget = false; }

  std::string text;
  TextStyle style;

  // The layout at the rectangle's present size.
  const TextLayout& Layout() const;
  // The size the text asks for at its style's size, wrapped at `width` if the style wraps.
  Vec2 PreferredSize(float width = kUnbounded) const { return MeasureText(text, style, width); }

  void DrawElement(const ElementDraw& draw) const override;
  void CopyFrom(const Component& original) override;

 private:
  mutable TextLayoutCache _cache;
};

}  // namespace popcomb
