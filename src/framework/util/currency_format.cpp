/*
 * Both formatters return small and negative numbers as plain digits and pass the rest to Reduce,
 * which finds the unit by repeated division and takes the decimal from the number's own text, so
 * no floating point or rounding is involved.
 */
#include "framework/util/currency_format.h"

namespace popcomb::CurrencyFormat {
namespace {

constexpr int64_t kDioramaPlainUpTo = 9999;
constexpr int64_t kShopPlainUpTo = 999;
constexpr int64_t kUnitStep = 1000;
constexpr int64_t kLargestDividend = 999999;
constexpr int64_t kTwoDigitDividend = 10000;
constexpr int64_t kThreeDigitDividend = 100000;

// A count cut down to 1 to 3 digits and a unit, and the first digit it lost.
struct Reduced {
  int64_t whole = 0;
  int unitIndex = -1;
  char decimal = '0';
};

// Expects at least 1000, which both callers ensure, so there is no minus sign and the digit after
// the whole part exists. For 123456789 the first pass leaves 123456, the second gives whole 123
// and unit index 1, and digits[3] is '4': 123.4M.
Reduced Reduce(int64_t number) {
  Reduced reduced;
  int64_t value = number;
  int64_t dividend = value;
  while (true) {
    dividend = value;
    reduced.whole = value / kUnitStep;
    ++reduced.unitIndex;
    if (value <= kLargestDividend) break;
    value = reduced.whole;
  }
  // The digit after the whole part, read from the full number's own digits.
  const std::string digits = std::to_string(number);
  size_t position = 3;
  if (dividend < kTwoDigitDividend) {
    position = 1;
  } else if (dividend < kThreeDigitDividend) {
    position = 2;
  }
  if (position < digits.size()) reduced.decimal = digits[position];
  return reduced;
}

}  // namespace

std::string GetCurrencyString(int64_t number) {
  if (number <= kDioramaPlainUpTo) return std::to_string(number);
  Reduced reduced = Reduce(number);
  if (reduced.unitIndex >= static_cast<int>(TabUnits.size())) reduced.unitIndex = static_cast<int>(TabUnits.size()) - 1;
  std::string text = std::to_string(reduced.whole);
  if (reduced.unitIndex > 0) {
    text += '.';
    text += reduced.decimal;
  }
  text += TabUnits[static_cast<size_t>(reduced.unitIndex)];
  return text;
}

std::string GetMoneyStringCharacterCustomizationShop(int64_t number) {
  if (number <= kShopPlainUpTo) return std::to_string(number);
  const Reduced reduced = Reduce(number);
  std::string text = std::to_string(reduced.whole);
  if (reduced.decimal != '0') {
    text += '.';
    text += reduced.decimal;
  }
  // Needs no clamp: the largest int64_t reduces to 9 at index 5, well inside the table.
  text += TabUnits[static_cast<size_t>(reduced.unitIndex)];
  return text;
}

}  // namespace popcomb::CurrencyFormat
