#include "kit/text_styles.h"

#include "engine/ui/build.h"

namespace popcomb::Kit {
namespace {

// How far an outline reaches out of the letters, as a share of their size: chunky, as on the buttons.
constexpr float kOutlineShare = 0.09F;
constexpr float kLineShare = 1.3F;
// How far the outline shows again below the letters, as a share of their size.
constexpr float kDropShare = 0.06F;

TextStyle Shrinking(float size) {
  TextStyle style;
  style.size = size;
  style.isShrunkToFit = true;
  style.minSize = kMinTextSize;
  style.isWrapped = false;
  return style;
}

}  // namespace

TextStyle OnColour(float size, Color outline) {
  TextStyle style = Shrinking(size);
  style.color = kWhite;
  style.outlineColor = outline;
  style.outlineWidth = size * kOutlineShare;
  style.dropDepth = size * kDropShare;
  return style;
}

TextStyle Title(Color outline) { return OnColour(kTitleSize, outline); }

TextStyle Body() {
  TextStyle style = Shrinking(kBodySize);
  style.color = Palette::kBrown;
  style.isWrapped = true;
  return style;
}

TextStyle Small() {
  TextStyle style = Body();
  style.size = kSmallSize;
  return style;
}

float LineHeight(const TextStyle& style) { return style.size * kLineShare + 2 * style.outlineWidth + style.dropDepth; }

Ref<Label> Text(Ref<Node> parent, std::string text, const TextStyle& style, Vec2 size, const Anchors& anchors,
                Vec2 position) {
  Anchors placed = anchors;
  if (size.x <= 0) {
    placed.min.x = 0;
    placed.max.x = 1;
  }
  const Vec2 box{size.x > 0 ? size.x : 0, size.y > 0 ? size.y : LineHeight(style)};
  const Ref<Label> label = NewLabel(parent, std::move(text), placed, box, position);
  label->style = style;
  return label;
}

}  // namespace popcomb::Kit
