/*
 * Judges growth afresh from the whole list of samples at each call, and errors from log lines
 * heard in order, with one flag carried between them.
 */
#include "tools/soak/soak_checks.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace popcomb {

std::optional<std::string> GrowthFault(std::string_view what, const std::vector<double>& samples,
                                       const GrowthLimit& limit) {
  const auto warmUp = static_cast<size_t>(std::max(limit.warmUp, 0));
  const auto rises = static_cast<size_t>(std::max(limit.rises, 1));
  // The extra sample is the base of the first rise: 3 warm-up samples and 5 rises need 9, so
  // samples[i - 1] below is never a warm-up one.
  if (samples.size() < warmUp + rises + 1) return std::nullopt;
  const auto settled = samples.begin() + static_cast<std::ptrdiff_t>(warmUp);
  const double lowest = *std::min_element(settled, samples.end());
  for (size_t i = samples.size() - rises; i < samples.size(); ++i) {
    if (samples[i] <= samples[i - 1]) return std::nullopt;
  }
  if (samples.back() - lowest <= limit.margin) return std::nullopt;
  return fmt::format("{} grew at each of the last {} levels, from {} to {} (levels after the warm-up: {})", what, rises,
                     lowest, samples.back(), fmt::join(settled, samples.end(), ", "));
}

bool ErrorJudge::IsFault(Log::Level level, std::string_view message) {
  if (level == Log::Level::Info && message == "CREATING ERROR START") {
    _isErrorAsked = true;
    return false;
  }
  if (level != Log::Level::Error) return false;
  // Reading the flag clears it: one announcement excuses one error, however many other lines come
  // between.
  return !std::exchange(_isErrorAsked, false);
}

}  // namespace popcomb
