#include "kit/button.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "kit/text_styles.h"

namespace popcomb::Kit {
namespace {

// How far the body's picture reaches out of the button's rectangle: its rim, and the lip and shadow below.
constexpr float kRim = 3;
constexpr float kLipAndShadow = 23;
// A label's size, an icon's height and an icon button's picture as shares of the body's height, and the room
// between the parts of the line and at its ends.
constexpr float kTextShare = 0.5F;
constexpr float kIconShare = 0.56F;
constexpr float kIconButtonShare = 0.68F;
constexpr float kGapShare = 0.12F;
constexpr float kSideShare = 0.25F;
// An icon gives up at most this share of its size to a long word.
constexpr float kSmallestIconShare = 0.6F;
// Room a squeezed text keeps beyond its letters, so that it fits at the size it is given.
constexpr float kTextSlack = 2;

Ref<Image> NewIcon(Ref<Node> parent, Sprite sprite) {
  if (!sprite) return {};
  const Ref<Image> icon = NewImage(parent, sprite, Anchors::Left());
  icon->node->SetName("Icon");
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  return icon;
}

Ref<Image> NewBody(Ref<Node> parent, Tone tone) {
  const Ref<Image> body = NewImage(parent, BodyOf(tone), Anchors::Stretch());
  body->node->SetName("Body");
  RectOf(body->node)->SetInsets(-kRim, -kLipAndShadow, -kRim, -kRim);
  return body;
}

ButtonParts NewButtonParts(Ref<Node> parent, Tone tone, std::string name, Vec2 size) {
  ButtonParts parts;
  parts.button = NewButton(parent, std::move(name), Anchors::Center(), size);
  parts.node = parts.button->node;
  parts.body = NewBody(parts.node, tone);
  parts.button->onClick.Add(parts.button, [] { Audio::PlayOneShot("button"); });
  return parts;
}

void Refit(const ButtonParts& button) {
  if (const Ref<RectTransform> rect = RectOf(button.node)) rect->MarkDirty();
}

// An icon's width at a height, from its picture's shape.
float WidthAt(const Image& icon, float height) {
  const Vec2 size = icon.sprite.Size();
  return size.y > 0 ? height * size.x / size.y : height;
}

void Place(Ref<Node> node, float left, float width, float height) {
  const Ref<RectTransform> rect = RectOf(node);
  rect->SetAnchors(Anchors::Left());
  rect->SetSizeDelta({width, height});
  rect->SetAnchoredPosition({left, 0});
}

}  // namespace

Extras Price(int coins) { return {.value = std::to_string(coins), .valueIcon = Sprite("icons/coin")}; }

Extras Video() { return {.icon = Sprite("icons/play")}; }

Extras WithIcon(Sprite icon) { return {.icon = icon}; }

ButtonParts Button(Ref<Node> parent, Tone tone, std::string label, const Extras& extras, Vec2 size) {
  ButtonParts parts = NewButtonParts(parent, tone, label, size);
  const Ref<ButtonFace> face = parts.node->Add<ButtonFace>();
  // A flat button still says its word at a size a player can read.
  const float textSize = std::clamp(size.y * kTextShare, kMinTextSize, kButtonTextSize);
  face->icon = NewIcon(parts.node, extras.icon);
  parts.label = NewLabel(parts.node, std::move(label), Anchors::Left());
  parts.label->style = OnColour(textSize, LipOf(tone));
  face->label = parts.label;
  if (!extras.value.empty()) {
    face->valueIcon = NewIcon(parts.node, extras.valueIcon);
    parts.value = NewLabel(parts.node, extras.value, Anchors::Left());
    parts.value->node->SetName("Value");
    parts.value->style = OnColour(textSize, LipOf(tone));
    face->value = parts.value;
  }
  return parts;
}

ButtonParts IconButton(Ref<Node> parent, Tone tone, Sprite icon, std::string name, Vec2 size) {
  ButtonParts parts = NewButtonParts(parent, tone, std::move(name), size);
  const Ref<Image> image =
      NewImage(parts.node, icon, Anchors::Center(), Vec2(std::min(size.x, size.y) * kIconButtonShare));
  image->node->SetName("Icon");
  image->preserveAspect = true;
  image->raycastTarget = false;
  return parts;
}

void SetLabel(const ButtonParts& button, std::string text) {
  if (!button.label) return;
  button.label->text = std::move(text);
  Refit(button);
}

void SetValue(const ButtonParts& button, std::string text) {
  if (!button.value) return;
  button.value->text = std::move(text);
  Refit(button);
}

void SetButtonText(Ref<Label> labelOrValue, std::string text) {
  if (!labelOrValue) return;
  labelOrValue->text = std::move(text);
  const Ref<Node> button = labelOrValue->node->Parent();
  if (const Ref<RectTransform> rect = button ? RectOf(button) : Ref<RectTransform>()) rect->MarkDirty();
}

void ButtonFace::Arrange(const Rect& ownRect) {
  const float width = ownRect.Width();
  const float height = ownRect.Height();
  const float iconHeight = height * kIconShare;
  const float gap = height * kGapShare;
  // A text's width is its letters, which may shrink, and its outline and slack, which do not.
  struct Part {
    Ref<Node> node;
    float width = 0;
    bool isText = false;
    float rim = 0;
    // How far its letters may shrink.
    float smallest = 1;
  };
  const auto text = [](const Label& shown) {
    const float rim = 2 * shown.style.outlineWidth + kTextSlack;
    const float smallest =
        shown.style.isShrunkToFit && shown.style.size > 0 ? std::min(1.0F, shown.style.minSize / shown.style.size) : 1;
    return Part{shown.node, PreferredWidth(shown.text, shown.style), true, rim, smallest};
  };
  std::vector<Part> parts;
  if (icon) parts.push_back({icon->node, WidthAt(*icon, iconHeight)});
  if (label) parts.push_back(text(*label));
  if (valueIcon) parts.push_back({valueIcon->node, WidthAt(*valueIcon, iconHeight)});
  if (value) parts.push_back(text(*value));
  float gaps = gap * static_cast<float>(std::max(0, Count(parts) - 1));
  float icons = 0;
  float rims = 0;
  float letters = 0;
  float smallestLetters = 0;
  for (const Part& part : parts) {
    if (!part.isText) {
      icons += part.width;
      continue;
    }
    rims += part.rim;
    letters += std::max(0.0F, part.width - part.rim);
    smallestLetters += std::max(0.0F, part.width - part.rim) * part.smallest;
  }
  // Words that do not fit even at their smallest take the room at the ends first, then the icons shrink.
  const float room = std::clamp(gaps + icons + rims + smallestLetters, std::max(0.0F, width - 2 * height * kSideShare),
                                std::max(0.0F, width));
  const float iconScale =
      icons > 0 ? std::clamp((room - gaps - rims - smallestLetters) / icons, kSmallestIconShare, 1.0F) : 1;
  const float fixed = gaps + icons * iconScale + rims;
  // When the words do not fit, the label and the value give up room alike, so they shrink to one size.
  const float squeeze = letters > 0 ? std::min(1.0F, std::max(0.0F, room - fixed) / letters) : 1;
  float total = fixed;
  for (Part& part : parts) {
    if (!part.isText) {
      part.width *= iconScale;
      continue;
    }
    part.width = std::max(0.0F, part.width - part.rim) * squeeze + part.rim;
    total += part.width - part.rim;
  }
  float left = (width - total) / 2;
  for (const Part& part : parts) {
    Place(part.node, left, part.width, part.isText ? height : iconHeight * iconScale);
    left += part.width + gap;
  }
}

}  // namespace popcomb::Kit
