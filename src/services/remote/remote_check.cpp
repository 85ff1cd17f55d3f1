/*
 * Tests remote values in place and leaves accepted ones untouched. A refused value is logged with
 * the record's name, then overwritten by the caller's fallback, which is not itself tested.
 * ListsFit only logs and returns the verdict, so the caller must restore the lists.
 */
#include "services/remote/remote_check.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"

namespace popcomb {

void RemoteCheck::Divisor(std::string_view name, int& value, int fallback) const {
  // Negative divisors pass.
  if (value != 0) return;
  Log::Warning("Remote {}.{} cannot be 0, since it divides; it stays {}", _record, name, fallback);
  value = fallback;
}

void RemoteCheck::Count(std::string_view name, int& value, int fallback, int most) const {
  // Both ends count as valid: with most = 100, 100 stays and 101 is replaced.
  if (value >= 1 && value <= most) return;
  Log::Warning("Remote {}.{} is laid out one by one and cannot be {} (1 to {}); it stays {}", _record, name, value,
               most, fallback);
  value = fallback;
}

void RemoteCheck::Price(std::string_view name, int& value, int fallback) const {
  if (value >= 0) return;
  Log::Warning("Remote {}.{} is a price and cannot be {}; it stays {}", _record, name, value, fallback);
  value = fallback;
}

void RemoteCheck::Prices(std::string_view name, std::vector<int>& values, const std::vector<int>& fallback) const {
  // Caught here because none_of is true for an empty range, so PricesOrNone would accept it.
  if (values.empty()) {
    Log::Warning("Remote {}.{} are prices and cannot be empty; they stay [{}]", _record, name,
                 fmt::join(fallback, ", "));
    values = fallback;
    return;
  }
  PricesOrNone(name, values, fallback);
}

void RemoteCheck::PricesOrNone(std::string_view name, std::vector<int>& values,
                               const std::vector<int>& fallback) const {
  // One negative entry discards the whole list: {50, -1} becomes the full fallback, whatever its
  // length.
  if (std::none_of(values.begin(), values.end(), [](int value) { return value < 0; })) return;
  Log::Warning("Remote {}.{} are prices and cannot be [{}]; they stay [{}]", _record, name, fmt::join(values, ", "),
               fmt::join(fallback, ", "));
  values = fallback;
}

bool RemoteCheck::ListsFit(std::string_view group, bool fits) const {
  if (!fits) Log::Warning("Remote {} {} do not fit one another; they take their defaults", _record, group);
  return fits;
}

}  // namespace popcomb
