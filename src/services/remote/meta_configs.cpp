/*
 * Builds the one-line text of this record, spelling the flag out because fmt prints lowercase
 * true.
 */
#include "services/remote/meta_configs.h"

#include <fmt/format.h>

namespace popcomb {

std::string MRECInactivityAdsConfig::ToString() const {
  return fmt::format("IsEnabled = {}, ShowDelay = {}", IsEnabled ? "True" : "False", InactityScreenMrecDuration);
}

}  // namespace popcomb
