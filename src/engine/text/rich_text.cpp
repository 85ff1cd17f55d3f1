/*
 * Turns a string into one TextChar per character, decoding UTF-8 and following colour tags with a
 * stack. ReadText walks the bytes once: a tag it understands changes the stack and yields nothing,
 * while anything else goes through DecodeOne, which moves the position on by at least one byte, so
 * the walk ends for every input. ParseColor decides whether an opening tag counts; when it gives
 * nothing, the tag's characters come out as plain text. Byte offsets point into the string as
 * passed in, so they jump where a tag was dropped.
 */
#include "engine/text/rich_text.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>

namespace popcomb::detail {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one character at `at`, moving past it.
char32_t DecodeOne(std::string_view text, size_t& at) {
  const auto lead = static_cast<uint8_t>(text[at]);
  int length = 0;
  char32_t code = 0;
  char32_t lowest = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
    lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
    lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
    lowest = 0x10000;
  } else {
    ++at;
    return kReplacement;
  }
  // Checked before the loop, which would otherwise read past the end for a sequence cut short.
  if (at + length > text.size()) {
    ++at;
    return kReplacement;
  }
  // Each further byte adds six bits: E2 82 AC starts from 2, becomes 0x82 and ends as 0x20AC. When
  // a byte does not belong, only the lead is passed over, so C3 41 gives a replacement and then
  // 'A'.
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return kReplacement;
    }
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are as bad as a broken byte.
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++at;
    return kReplacement;
  }
  at += length;
  return code;
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Names must be lower case, as ParseColor lowers the tag's value before comparing.
struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};
// The names that log lines and translated texts use, beside the hex forms.
constexpr std::array kNamedColors{
    NamedColor{"red", 0xFF0000},      NamedColor{"green", 0x00FF00},     NamedColor{"blue", 0x0000FF},
    NamedColor{"yellow", 0xFFFF00},   NamedColor{"orange", 0xFFA500},    NamedColor{"purple", 0xA020F0},
    NamedColor{"white", 0xFFFFFF},    NamedColor{"black", 0x000000},     NamedColor{"grey", 0x808080},
    NamedColor{"gray", 0x808080},     NamedColor{"aqua", 0x00FFFF},      NamedColor{"cyan", 0x00FFFF},
    NamedColor{"lime", 0x00FF00},     NamedColor{"magenta", 0xFF00FF},   NamedColor{"fuchsia", 0xFF00FF},
    NamedColor{"brown", 0xA52A2A},    NamedColor{"maroon", 0x800000},    NamedColor{"navy", 0x000080},
    NamedColor{"darkblue", 0x0000A0}, NamedColor{"lightblue", 0xADD8E6}, NamedColor{"olive", 0x808000},
    NamedColor{"teal", 0x008080},     NamedColor{"silver", 0xC0C0C0},
};

std::optional<Color> ParseColor(std::string_view value) {
  // Needs two characters, or a lone quote would count as both the opening and the closing one.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (!value.empty() && value.front() == '#') {
    const std::string_view digits = value.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha stays 1 when only six digits are given. Both lengths allowed are even, so reading
    // pairs stays within the digits; FFD700 gives 1, 215/255 and 0.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 0; i < digits.size(); i += 2) {
      const auto high = HexDigit(digits[i]);
      const auto low = HexDigit(digits[i + 1]);
      if (!high || !low) return std::nullopt;
      channels[i / 2] = static_cast<float>(*high * 16 + *low) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
  }
  std::string lower(value);
  // The cast matters: tolower is undefined for the negative values a plain char may hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedColor& named : kNamedColors) {
    if (lower == named.name) return Color::Hex(named.rgb);
  }
  return std::nullopt;
}

}  // namespace

std::vector<TextChar> ReadText(std::string_view text, Color color, bool isRich) {
  std::vector<TextChar> chars;
  // A character takes at least one byte, so this is room enough for the whole text.
  chars.reserve(text.size());
  // The colours of the open tags; the style's colour lies beneath them.
  std::vector<Color> colors{color};
  size_t at = 0;
  while (at < text.size()) {
    if (isRich && text[at] == '<') {
      const size_t close = text.find('>', at);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(at + 1, close - at - 1);
        constexpr std::string_view kOpen = "color=";
        if (tag.starts_with(kOpen)) {
          if (const auto tagColor = ParseColor(tag.substr(kOpen.size()))) {
            // The tag gives the colour; the style's alpha still fades it.
            colors.push_back(tagColor->WithAlpha(tagColor->a * color.a));
            at = close + 1;
            continue;
          }
        } else if (tag == "/color") {
          // A stray closing tag has nothing to end; it is dropped rather than shown to the player.
          if (colors.size() > 1) colors.pop_back();
          at = close + 1;
          continue;
        }
      }
    }
    const int start = static_cast<int>(at);
    const char32_t code = DecodeOne(text, at);
    chars.push_back({code, colors.back(), start, static_cast<int>(at)});
  }
  return chars;
}

}  // namespace popcomb::detail
