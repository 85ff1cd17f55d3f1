/*
 * Maps a tone to its lip colour, its name and its body sprite. The name is also part of the
 * sprite's path, so Green loads "kit/button_green" and changing a name changes which picture is
 * looked up.
 */
#include "kit/palette.h"

#include <string>

namespace popcomb::Kit {

Color LipOf(Tone tone) {
  switch (tone) {
    case Green: return Color::Hex(0x1c7a1c);
    case Gold: return Color::Hex(0xc26400);
    case Blue: return Color::Hex(0x1557b0);
    case Red: return Color::Hex(0xa3102e);
    case Violet: return Color::Hex(0x43289e);
  }
  return Palette::kInk;
}

std::string_view NameOf(Tone tone) {
  switch (tone) {
    case Green: return "green";
    case Gold: return "gold";
    case Blue: return "blue";
    case Red: return "red";
    case Violet: return "violet";
  }
  return "violet";
}

Sprite BodyOf(Tone tone) { return Sprite("kit/button_" + std::string(NameOf(tone))); }

}  // namespace popcomb::Kit
