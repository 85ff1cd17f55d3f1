/*
 * Builds a Color from hex text one digit at a time, and samples a Gradient by mixing the two keys
 * that enclose a place.
 */
#include "engine/core/color.h"

#include "engine/core/math.h"

namespace popcomb {

std::optional<Color> ParseHexColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  uint32_t bits = 0;
  for (const char digit : text.substr(1)) {
    uint32_t value = 0;
    if (digit >= '0' && digit <= '9') {
      value = digit - '0';
    } else if (digit >= 'a' && digit <= 'f') {
      value = digit - 'a' + 10;
    } else if (digit >= 'A' && digit <= 'F') {
      value = digit - 'A' + 10;
    } else {
      return std::nullopt;
    }
    bits = bits * 16 + value;
  }
  if (text.size() == 7) return Color::Hex(bits);
  // Alpha is the low byte, so shifting it out leaves rgb: "#ff000080" gives 0xff0000 with alpha
  // 128/255, about 0.5.
  return Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

Color Gradient::At(float place) const {
  if (keys.empty()) return kWhite;
  if (place <= keys.front().at) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    // Two keys at one place make a hard step, and the place itself still gets the earlier key's
    // colour.
    if (place <= keys[i].at) {
      const Key& from = keys[i - 1];
      const Key& to = keys[i];
      return Mix(from.color, to.color, InverseLerp(from.at, to.at, place));
    }
  }
  return keys.back().color;
}

}  // namespace popcomb
