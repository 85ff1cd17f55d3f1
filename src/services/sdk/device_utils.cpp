#include "services/sdk/device_utils.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/clock/clock.h"
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "engine/window/window.h"
#include "platform/platform_settings.h"

namespace popcomb {
namespace {

// "en_GB", "fr-FR.UTF-8" -> "GB", "FR".
std::string CountryOf(const std::string& locale) {
  const size_t separator = locale.find_first_of("_-");
  if (separator == std::string::npos || separator + 3 > locale.size()) return {};
  std::string country = locale.substr(separator + 1, 2);
  for (char& letter : country) {
    if (!std::isalpha(static_cast<unsigned char>(letter))) return {};
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  }
  return country;
}

}  // namespace

std::string DeviceUtils::GetLocale() {
  const std::string& country = Platform::Settings().country;
  if (!country.empty()) return country;
  for (const std::string& locale : Device::PreferredLocales()) {
    if (std::string found = CountryOf(locale); !found.empty()) return found;
  }
  return {};
}

std::string AnalyticsUserIdHelper::GetUserId() {
  std::string userId = Store::GetString(kUserIdKey);
  if (!userId.empty()) return userId;
  // The moment it is made tells one device from another (a seed alone is the same on every phone), and the
  // decoration stream adds to it without changing a seeded game; a run with a given clock and seed repeats.
  RandomStream random(static_cast<uint64_t>(Clock::Now().Ticks()) ^ (uint64_t{Random::Looks().Next()} << 32U));
  userId =
      fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:08x}{:04x}", random.Next(), random.Next() & 0xffffU,
                  random.Next() & 0xfffU, (random.Next() & 0x3fffU) | 0x8000U, random.Next(), random.Next() & 0xffffU);
  Store::SetString(kUserIdKey, userId);
  return userId;
}

}  // namespace popcomb
