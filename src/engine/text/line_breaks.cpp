#include "engine/text/line_breaks.h"

#include <string_view>

namespace popcomb::detail {
namespace {

// Closing marks, small kana and the prolonged sound mark never start a line.
constexpr std::u32string_view kNoBreakBefore =
    U")]}!?,.:;%\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF09\uFF3D\uFF5D\u300D\u300F\u3011\u3015\u3009\u300B"
    U"\u30FC\u3005\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7"
    U"\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FB\uFF1A\uFF1B\u2026\u2025\u201D\u2019\uFF05";
// Opening marks never end one.
constexpr std::u32string_view kNoBreakAfter = U"([{\uFF08\uFF3B\uFF5B\u300C\u300E\u3010\u3014\u3008\u300A\u201C\u2018";

}  // namespace

bool IsCjk(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) ||  // Radicals, punctuation, kana, unified ideographs.
         (code >= 0xAC00 && code <= 0xD7AF) ||  // Hangul.
         (code >= 0xF900 && code <= 0xFAFF) ||  // Compatibility ideographs.
         (code >= 0xFF00 && code <= 0xFFEF) ||  // Full-width forms.
         (code >= 0x20000 && code <= 0x3FFFF);  // Rare ideographs.
}

bool IsBreakingSpace(char32_t code) { return code == U' ' || code == 0x3000 || code == 0x200B; }

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsBreakingSpace(before)) return true;
  if (!IsCjk(before) && !IsCjk(after)) return false;
  return kNoBreakBefore.find(after) == std::u32string_view::npos &&
         kNoBreakAfter.find(before) == std::u32string_view::npos;
}

}  // namespace popcomb::detail
