// The top bar's counters: a dark see-through bar with a light rim, an icon over its left end, the count in
// white, and optionally a green plus over its right end to get more ("Full +", "1250 +", "86").
//
//   auto coins = Kit::Pill(bar, Sprite("icons/coin"), "1250", Kit::WithPlus);
//   coins.plus->onClick.Add(this, [this] { OpenShop(); });
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace popcomb::Kit {

inline constexpr Vec2 kPillSize{290, 80};

enum PlusBadge { WithoutPlus, WithPlus };

struct PillParts {
  Ref<Node> node;
  Ref<Image> icon;
  Ref<Label> label;
  // Named "Plus"; empty without the badge.
  Ref<popcomb::Button> plus;
};

// The node is named `name`, and the bar spans `size`; the icon and the badge stand out over its ends.
PillParts Pill(Ref<Node> parent, Sprite icon, std::string text, PlusBadge badge = WithoutPlus, Vec2 size = kPillSize,
               std::string name = "Counter");

}  // namespace popcomb::Kit
