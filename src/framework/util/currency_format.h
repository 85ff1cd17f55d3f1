// Short labels for big counts: the stars a city building still needs and the stars held on the build screen.
// Thousands, millions and so on by factors of 1000 take a unit ("K", "M", "B", "T", then "aa" to "zz"), with one
// decimal digit that is cut, never rounded.
//
//   CurrencyFormat::GetCurrencyString(12345);        // "12K"
//   CurrencyFormat::GetCurrencyString(123456789);    // "123.4M"
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace popcomb::CurrencyFormat {

// The units, thousands first.
inline constexpr std::array<std::string_view, 30> TabUnits{"K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                                                           "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp",
                                                           "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

// The diorama's form: plain digits up to 9999, then thousands without a decimal ("12K") and larger units with one,
// a zero included ("1.0M").
std::string GetCurrencyString(int64_t number);

// The shop's form: plain digits up to 999, then a unit from thousands on, with a decimal only when it is not zero
// ("1K", "1.5K"). No screen uses it yet.
std::string GetMoneyStringCharacterCustomizationShop(int64_t number);

}  // namespace popcomb::CurrencyFormat
