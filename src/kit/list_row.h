// One row of a list on a cream sheet: a raised card with an icon at its left, a brown title and, at its right
// end, a place for the row's own control or value.
//
//   auto row = Kit::ListRow(list, Sprite("icons/star"), "Collect 30 stars");
//   Kit::Button(row.end, Kit::Gold, "Claim", {}, {240, 110});
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace popcomb::Kit {

inline constexpr float kListRowHeight = 150;
inline constexpr float kListRowEnd = 260;

struct ListRowParts {
  Ref<Node> node;
  Ref<Image> icon;
  Ref<Label> title;
  // A panel over the row's right end, kListRowEnd wide.
  Ref<Node> end;
};

// A width of 0 stretches it over the parent's width.
ListRowParts ListRow(Ref<Node> parent, Sprite icon, std::string title, Vec2 size = {0, kListRowHeight});

}  // namespace popcomb::Kit
