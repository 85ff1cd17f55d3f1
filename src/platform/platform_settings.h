// How the publisher's stand-in services behave in this run: the remote settings file's "Platform" member
// (remote_settings_file.h reads it at launch), which the playtest driver may change while the game runs. The
// stand-ins read it whenever they are asked.
//
//   Platform::Settings() = remote->Platform();
//   ApplyPlatformMembers(R"({"rewardedVideo": "abandon"})", Platform::Settings());
#pragma once

#include <string_view>

#include "platform/remote_settings_file.h"

namespace popcomb {

// "ask" shows the card or the sheet and lets the player decide; the others arrive a frame later without one.
enum class VideoOutcome { Ask, Complete, Abandon, Unavailable };
enum class PurchaseOutcome { Ask, Succeed, Fail, Pending };

VideoOutcome VideoOutcomeOf(const PlatformSettings& settings);
PurchaseOutcome PurchaseOutcomeOf(const PlatformSettings& settings);

// Lays the members of a JSON object over `settings`, as the file's "Platform" member is laid over the defaults.
// Throws std::runtime_error naming the member at fault, and changes nothing, when the text is no object, a member
// is unknown or a value is not one the stand-ins know. `ignored` names one member to skip, such as the driver's
// "do".
void ApplyPlatformMembers(std::string_view objectText, PlatformSettings& settings, std::string_view ignored = {});

namespace Platform {
// This run's settings, which every stand-in reads when it is asked.
PlatformSettings& Settings();
}  // namespace Platform

}  // namespace popcomb
