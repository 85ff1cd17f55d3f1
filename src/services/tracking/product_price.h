// The number in a store's price text, whatever the country writes: "$1,299.99", "4,99 €", "1.299,99 kr", "¥480".
#pragma once

#include <string_view>

namespace popcomb {

// The first number in the text. Its last "." or "," is the decimal mark when one or two digits follow it; every
// other mark groups digits. No number gives 0.
float ParsePrice(std::string_view priceText);

}  // namespace popcomb
