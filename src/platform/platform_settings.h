// How the publisher's stand-in services behave: what a rewarded video and a purchase end in, when the SDK says
// it has started, whether ads show, and what the device says of itself. The remote settings file's "Platform"
// member and the playtest driver set these; the stand-ins read them whenever they are asked.
//
//   ApplyPlatformMembers(R"({"rewardedVideo": "abandon", "startDelay": 2})", Platform::Settings());
#pragma once

#include <string>
#include <string_view>

namespace popcomb {

// "ask" shows the card or the sheet and lets the player decide; the others arrive a frame later without one.
enum class VideoOutcome { Ask, Complete, Abandon, Unavailable };
enum class PurchaseOutcome { Ask, Succeed, Fail, Pending };

// What a phone tells of itself; a figure of 0 or an empty name means that it does not say.
struct DeviceFigures {
  int graphicsShaderLevel = 0;
  int systemMemoryMegabytes = 0;
  int processorFrequencyMegahertz = 0;
  std::string modelName;
};

struct PlatformSettings {
  VideoOutcome rewardedVideo = VideoOutcome::Ask;
  PurchaseOutcome purchase = PurchaseOutcome::Ask;
  // Seconds after launch at which the SDK reports its start; kNeverStarts for never.
  double startDelay = 0;
  // Interstitials and the banner are recorded either way; with this they also show.
  bool showAds = false;
  // The backend signs in only with one.
  std::string userId;
  // Empty: the device's own.
  std::string language;
  std::string country;
  DeviceFigures device;
};

inline constexpr double kNeverStarts = -1;

// Lays the members of a JSON object over `settings`: "rewardedVideo", "purchase", "startDelay", "showAds",
// "userId", "language", "country" and "device" (with "graphicsShaderLevel", "systemMemory",
// "processorFrequency", "modelName"). Members it does not name are left alone. Throws std::runtime_error naming
// the member at fault, before changing anything, when the text is no object or a value is of the wrong kind.
// `ignored` names one member to skip, such as the playtest driver's "do".
void ApplyPlatformMembers(std::string_view objectText, PlatformSettings& settings, std::string_view ignored = {});

// The "Platform" member of a whole remote settings file laid over the defaults; the defaults when it has none.
// Throws as ApplyPlatformMembers does.
PlatformSettings ReadPlatformSettings(std::string_view remoteFileText);

std::string_view NameOf(VideoOutcome outcome);
std::string_view NameOf(PurchaseOutcome outcome);

namespace Platform {
// This run's settings, which every stand-in reads when it is asked.
PlatformSettings& Settings();
}  // namespace Platform

}  // namespace popcomb
