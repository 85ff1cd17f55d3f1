#include "services/tracking/product_price.h"

#include <cctype>
#include <string>

namespace popcomb {
namespace {

bool IsDigit(char character) { return std::isdigit(static_cast<unsigned char>(character)) != 0; }

// A space, a no-break space, a narrow no-break space or an apostrophe between groups of three ("1 299,99 €",
// "CHF 1'299.90"): the length of the mark in bytes, or 0.
size_t SpaceMarkAt(std::string_view text, size_t at) {
  for (const std::string_view mark : {" ", "'", "\u00a0", "\u202f"}) {
    if (text.substr(at, mark.size()) == mark) return mark.size();
  }
  return 0;
}

bool HasThreeDigitsAt(std::string_view text, size_t at) {
  if (at + 3 > text.size()) return false;
  for (size_t i = at; i < at + 3; ++i) {
    if (!IsDigit(text[i])) return false;
  }
  return at + 3 == text.size() || !IsDigit(text[at + 3]);
}

}  // namespace

float ParsePrice(std::string_view priceText) {
  size_t at = 0;
  while (at < priceText.size() && !IsDigit(priceText[at])) ++at;
  if (at == priceText.size()) return 0;

  // The number's digits and its dot and comma marks, as they come; a mark counts only when a digit follows.
  std::string digitsAndMarks;
  while (at < priceText.size()) {
    const char character = priceText[at];
    if (IsDigit(character)) {
      digitsAndMarks += character;
      ++at;
    } else if ((character == '.' || character == ',') && at + 1 < priceText.size() && IsDigit(priceText[at + 1])) {
      digitsAndMarks += character;
      ++at;
    } else if (const size_t mark = SpaceMarkAt(priceText, at); mark > 0 && HasThreeDigitsAt(priceText, at + mark)) {
      at += mark;
    } else {
      break;
    }
  }

  const size_t lastMark = digitsAndMarks.find_last_of(".,");
  const size_t digitsAfter = lastMark == std::string::npos ? 0 : digitsAndMarks.size() - lastMark - 1;
  const bool hasDecimals = lastMark != std::string::npos && digitsAfter >= 1 && digitsAfter <= 2;
  double value = 0;
  double scale = 1;
  for (size_t i = 0; i < digitsAndMarks.size(); ++i) {
    const char character = digitsAndMarks[i];
    if (!IsDigit(character)) continue;
    if (hasDecimals && i > lastMark) {
      scale /= 10;
      value += (character - '0') * scale;
    } else {
      value = value * 10 + (character - '0');
    }
  }
  return static_cast<float>(value);
}

}  // namespace popcomb
