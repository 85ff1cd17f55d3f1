#include "kit/pill.h"

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "kit/palette.h"
#include "kit/text_styles.h"

namespace popcomb::Kit {
namespace {

// The icon is a little taller than the bar and centred on its left end's curve.
constexpr float kIconShare = 1.2F;
constexpr Vec2 kBadgeSize{72, 66};
// How far the badge's picture reaches below its body: the lip and the shadow.
constexpr float kBadgeLip = 24;
constexpr float kBadgeOverhang = 14;

}  // namespace

PillParts Pill(Ref<Node> parent, Sprite icon, std::string text, PlusBadge badge, Vec2 size, std::string name) {
  PillParts parts;
  const Ref<Image> bar = NewImage(parent, Sprite("kit/pill"), Anchors::Center(), size);
  parts.node = bar->node;
  parts.node->SetName(std::move(name));
  const float iconSize = size.y * kIconShare;
  parts.icon = NewImage(parts.node, icon, Anchors::Left(), Vec2(iconSize), {-iconSize * 0.3F, 0});
  parts.icon->node->SetName("Icon");
  parts.icon->preserveAspect = true;
  parts.icon->raycastTarget = false;
  // The count sits between the icon and the badge.
  const float left = iconSize * 0.7F + 6;
  const float right = badge == WithPlus ? kBadgeSize.x - kBadgeOverhang + 4 : size.y * 0.4F;
  parts.label = Text(parts.node, std::move(text), OnColour(kCounterSize, Palette::kInk));
  RectOf(parts.label->node)->SetInsets(left, 0, right, 0);
  if (badge == WithPlus) {
    parts.plus = NewButton(parts.node, "Plus", Anchors::Right(), kBadgeSize, {kBadgeOverhang, 0});
    const Ref<Image> face = NewImage(parts.plus->node, Sprite("kit/plus"), Anchors::Stretch());
    RectOf(face->node)->SetInsets(-2, -kBadgeLip, -2, -2);
    parts.plus->onClick.Add(parts.plus, [] { Audio::PlayOneShot("button"); });
  }
  return parts;
}

}  // namespace popcomb::Kit
