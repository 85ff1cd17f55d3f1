// The kit's text: Dosis ExtraBold that shrinks to fit and never goes below kMinTextSize. Brown on cream, white
// with a dark outline on colour.
//
//   Kit::Text(popup.body, "Keep going with 5 more moves!", Kit::Body());
//   Kit::Text(bar, "Level 24", Kit::Title());
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/anchors.h"
#include "engine/ui/label.h"
#include "kit/palette.h"

namespace popcomb::Kit {

inline constexpr float kTitleSize = 84;
inline constexpr float kButtonTextSize = 70;
inline constexpr float kBodySize = 54;
inline constexpr float kCounterSize = 52;
inline constexpr float kSmallSize = 44;
// Nothing a player has to read is smaller.
inline constexpr float kMinTextSize = 36;

// White with an outline of `outline`, for text on colour: a title, a button's label, a counter.
TextStyle OnColour(float size, Color outline);
// White on the frame or a plate; the title plate passes its own gold lip.
TextStyle Title(Color outline = Palette::kInk);
// Brown on cream, wrapped.
TextStyle Body();
TextStyle Small();

// A label on one line of its style's height unless `size` says otherwise; a width of 0 stretches it over the
// parent's width.
Ref<Label> Text(Ref<Node> parent, std::string text, const TextStyle& style, Vec2 size = Vec2(0),
                const Anchors& anchors = Anchors::Center(), Vec2 position = Vec2(0));
// The height a line of this style takes, room for its outline included.
float LineHeight(const TextStyle& style);

}  // namespace popcomb::Kit
