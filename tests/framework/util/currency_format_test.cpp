#include "framework/util/currency_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace popcomb {
namespace {

struct Case {
  int64_t number;
  const char* diorama;
  const char* shop;
};

// The diorama form keeps four digits plain and drops the decimal of thousands; the shop form starts units at
// 1000 and drops a zero decimal. Decimals are cut, never rounded.
constexpr Case kCases[] = {
    {0, "0", "0"},
    {-5, "-5", "-5"},
    {std::numeric_limits<int64_t>::min(), "-9223372036854775808", "-9223372036854775808"},
    {999, "999", "999"},
    {1000, "1000", "1K"},
    {1500, "1500", "1.5K"},
    {9999, "9999", "9.9K"},
    {10000, "10K", "10K"},
    {12345, "12K", "12.3K"},
    {999999, "999K", "999.9K"},
    {1000000, "1.0M", "1M"},
    {1999999, "1.9M", "1.9M"},
    {123456789, "123.4M", "123.4M"},
    {1000000000, "1.0B", "1B"},
    {1000000000000, "1.0T", "1T"},
    {1000000000000000, "1.0aa", "1aa"},
    {std::numeric_limits<int64_t>::max(), "9.2bb", "9.2bb"},
};

TEST(CurrencyFormatTest, AbbreviatesInBothForms) {
  for (const Case& c : kCases) {
    EXPECT_EQ(CurrencyFormat::GetCurrencyString(c.number), c.diorama) << c.number;
    EXPECT_EQ(CurrencyFormat::GetMoneyStringCharacterCustomizationShop(c.number), c.shop) << c.number;
  }
}

}  // namespace
}  // namespace popcomb
