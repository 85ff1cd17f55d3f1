// The game's colours and what they mean. Green goes on, gold buys or builds, blue is a video, red closes or warns,
// violet is the frame. Text is brown on cream, and white with a dark outline on colour.
#pragma once

#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/core/color.h"

namespace popcomb::Kit {

enum Tone { Green, Gold, Blue, Red, Violet };

namespace Palette {

// Text on the cream sheet and on list rows.
inline constexpr Color kBrown = Color::Hex(0x6a3c1c);
inline constexpr Color kCream = Color::Hex(0xfffaf0);
// The outline of white text on the dark bars and on the violet frame.
inline constexpr Color kInk = Color::Hex(0x2a1a5e);
// The dimmed game behind a popup.
inline constexpr Color kDim = Color::Hex(0x0c0630, 0.74F);
// The backdrop of screens that have none of their own.
inline constexpr Color kNight = Color::Hex(0x14102a);

}  // namespace Palette

// The darker edge of a tone's body, which also outlines the white text on it.
Color LipOf(Tone tone);
// The sliced body of a button in that tone.
Sprite BodyOf(Tone tone);
std::string_view NameOf(Tone tone);

}  // namespace popcomb::Kit
