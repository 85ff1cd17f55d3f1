// Two of the SDK's helpers that the game calls besides the facade: the device's country and the analytics id.
#pragma once

#include <string>

namespace popcomb {

namespace DeviceUtils {
// The two-letter country code of the device's locale ("FR"); empty when the device gives none.
std::string GetLocale();
}  // namespace DeviceUtils

namespace AnalyticsUserIdHelper {
// Kept in the settings store under this key once made.
inline constexpr const char* kUserIdKey = "TALVEX_ANALYTICS_USER_IDENTIFIER";
// The analytics user id: made once as a new unique id, then the same on every call and every launch.
std::string GetUserId();
}  // namespace AnalyticsUserIdHelper

}  // namespace popcomb
