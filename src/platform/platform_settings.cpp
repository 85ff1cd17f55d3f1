#include "platform/platform_settings.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/json/json.h"

namespace popcomb {
namespace {

constexpr std::array<std::pair<std::string_view, VideoOutcome>, 4> kVideoOutcomes{{
    {"ask", VideoOutcome::Ask},
    {"complete", VideoOutcome::Complete},
    {"abandon", VideoOutcome::Abandon},
    {"unavailable", VideoOutcome::Unavailable},
}};

constexpr std::array<std::pair<std::string_view, PurchaseOutcome>, 4> kPurchaseOutcomes{{
    {"ask", PurchaseOutcome::Ask},
    {"succeed", PurchaseOutcome::Succeed},
    {"fail", PurchaseOutcome::Fail},
    {"pending", PurchaseOutcome::Pending},
}};

[[noreturn]] void Refuse(std::string_view member, std::string_view wanted) {
  throw std::runtime_error(fmt::format("Platform: \"{}\" must be {}", member, wanted));
}

template <class Outcome, size_t N>
Outcome OutcomeOf(const Json::Value& value, std::string_view member,
                  const std::array<std::pair<std::string_view, Outcome>, N>& names) {
  std::string wanted;
  for (const auto& [name, outcome] : names) {
    if (value.is_string() && value.get<std::string>() == name) return outcome;
    wanted += (wanted.empty() ? "\"" : ", \"") + std::string(name) + "\"";
  }
  Refuse(member, "one of " + wanted);
}

template <class Outcome, size_t N>
std::string_view NameIn(Outcome outcome, const std::array<std::pair<std::string_view, Outcome>, N>& names) {
  for (const auto& [name, each] : names) {
    if (each == outcome) return name;
  }
  return {};
}

std::string TextOf(const Json::Value& value, std::string_view member) {
  if (!value.is_string()) Refuse(member, "a text");
  return value.get<std::string>();
}

int WholeOf(const Json::Value& value, std::string_view member) {
  if (!value.is_number_integer()) Refuse(member, "a whole number");
  return value.get<int>();
}

void ApplyDevice(const Json::Value& device, DeviceFigures& figures) {
  if (!device.is_object()) Refuse("device", "an object");
  for (const auto& [key, value] : device.items()) {
    if (key == "graphicsShaderLevel") {
      figures.graphicsShaderLevel = WholeOf(value, "device.graphicsShaderLevel");
    } else if (key == "systemMemory") {
      figures.systemMemoryMegabytes = WholeOf(value, "device.systemMemory");
    } else if (key == "processorFrequency") {
      figures.processorFrequencyMegahertz = WholeOf(value, "device.processorFrequency");
    } else if (key == "modelName") {
      figures.modelName = TextOf(value, "device.modelName");
    } else {
      Refuse("device." + key, "one of graphicsShaderLevel, systemMemory, processorFrequency, modelName");
    }
  }
}

void ApplyObject(const Json::Value& object, PlatformSettings& settings, std::string_view ignored) {
  if (!object.is_object()) Refuse("Platform", "an object");
  for (const auto& [key, value] : object.items()) {
    if (key == ignored) continue;
    if (key == "rewardedVideo") {
      settings.rewardedVideo = OutcomeOf(value, key, kVideoOutcomes);
    } else if (key == "purchase") {
      settings.purchase = OutcomeOf(value, key, kPurchaseOutcomes);
    } else if (key == "startDelay") {
      if (!value.is_number()) Refuse(key, "a number of seconds, or -1 for never");
      const double delay = value.get<double>();
      if (delay < 0 && delay != kNeverStarts) Refuse(key, "a number of seconds, or -1 for never");
      settings.startDelay = delay;
    } else if (key == "showAds") {
      if (!value.is_boolean()) Refuse(key, "true or false");
      settings.showAds = value.get<bool>();
    } else if (key == "userId") {
      settings.userId = TextOf(value, key);
    } else if (key == "language") {
      settings.language = TextOf(value, key);
    } else if (key == "country") {
      settings.country = TextOf(value, key);
    } else if (key == "device") {
      ApplyDevice(value, settings.device);
    } else {
      Refuse(key, "one of rewardedVideo, purchase, startDelay, showAds, userId, language, country, device");
    }
  }
}

}  // namespace

void ApplyPlatformMembers(std::string_view objectText, PlatformSettings& settings, std::string_view ignored) {
  // On a copy, so that a refused member changes nothing.
  PlatformSettings changed = settings;
  ApplyObject(Json::Parse(objectText, "Platform"), changed, ignored);
  settings = std::move(changed);
}

PlatformSettings ReadPlatformSettings(std::string_view remoteFileText) {
  PlatformSettings settings;
  const Json::Value file = Json::Parse(remoteFileText, "remote settings");
  if (file.is_object() && file.contains("Platform")) ApplyObject(file["Platform"], settings, {});
  return settings;
}

std::string_view NameOf(VideoOutcome outcome) { return NameIn(outcome, kVideoOutcomes); }
std::string_view NameOf(PurchaseOutcome outcome) { return NameIn(outcome, kPurchaseOutcomes); }

PlatformSettings& Platform::Settings() { return PerRun<PlatformSettings>(); }

}  // namespace popcomb
