// A label's string as the characters it shows, each with its colour: UTF-8 decoded and colour tags read.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace popcomb::detail {

struct TextChar {
  char32_t code = 0;
  Color color;
  // Its bytes in the string.
  int byte = 0;
  int byteEnd = 0;
};

// Broken UTF-8 gives U+FFFD for each bad byte. Without `isRich` every tag stays as written.
std::vector<TextChar> ReadText(std::string_view text, Color color, bool isRich);

}  // namespace popcomb::detail
