// Where lines may break: after spaces, and around Chinese and Japanese characters, except before closing
// punctuation and after opening punctuation, which stay with their neighbours.
#pragma once

namespace popcomb::detail {

// A character of a script written without spaces, where a line may break between any two.
bool IsCjk(char32_t code);
// Blank, and left hanging at the end of a broken line.
bool IsBreakingSpace(char32_t code);
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace popcomb::detail
