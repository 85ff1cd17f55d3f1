/*
 * Turns the settings' texts into outcomes and lays changes over the run's settings. One lookup,
 * OutcomeIn, serves both reading an outcome and checking a new value, so a value that
 * ApplyPlatformMembers accepts can be read later without a throw. A change is checked in full on a
 * copy and assigned last.
 */
#include "platform/platform_settings.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/json/json.h"
#include "framework/data/record_json.h"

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

// The members' names, from the record's own list.
class MemberNames final : public Ombrelix::FieldList {
 public:
  std::vector<std::string> names;

 private:
  void Field(std::string_view name, void* /*value*/, const Ombrelix::FieldType& /*type*/) override {
    names.emplace_back(name);
  }
};

[[noreturn]] void Refuse(std::string_view member, std::string_view wanted) {
  throw std::runtime_error(fmt::format("Platform: \"{}\" must be {}", member, wanted));
}

// Collects the allowed names while it searches, for the message if none match: "later" for
// purchase gives Platform: "purchase" must be one of "ask", "succeed", "fail", "pending".
template <class Outcome, size_t N>
Outcome OutcomeIn(const std::string& text, const std::array<std::pair<std::string_view, Outcome>, N>& names,
                  std::string_view member) {
  std::string wanted;
  for (const auto& [name, outcome] : names) {
    if (text == name) return outcome;
    wanted += (wanted.empty() ? "\"" : ", \"") + std::string(name) + "\"";
  }
  Refuse(member, "one of " + wanted);
}

}  // namespace

VideoOutcome VideoOutcomeOf(const PlatformSettings& settings) {
  return OutcomeIn(settings.rewardedVideo, kVideoOutcomes, "rewardedVideo");
}

PurchaseOutcome PurchaseOutcomeOf(const PlatformSettings& settings) {
  return OutcomeIn(settings.purchase, kPurchaseOutcomes, "purchase");
}

void ApplyPlatformMembers(std::string_view objectText, PlatformSettings& settings, std::string_view ignored) {
  Json::Value object = Json::Parse(objectText, "Platform");
  if (!object.is_object()) Refuse("Platform", "an object");
  // Removed before the names are checked, or it would be refused as unknown.
  if (!ignored.empty()) object.erase(std::string(ignored));

  PlatformSettings changed = settings;
  MemberNames known;
  // Walks the record's own fields, so a field added there is accepted here without a second list.
  changed.Fields(known);
  for (const auto& [key, value] : object.items()) {
    if (std::find(known.names.begin(), known.names.end(), key) == known.names.end()) {
      Refuse(key, "one of " + fmt::format("{}", fmt::join(known.names, ", ")));
    }
  }
  // On a copy, so that a refused member changes nothing.
  const Ombrelix::JsonReadResult result = Ombrelix::ReadJson(Json::Dump(object), changed);
  if (!result.problems.empty()) throw std::runtime_error("Platform: " + result.problems.front());
  // Called only for their throw; the outcomes themselves are not kept.
  OutcomeIn(changed.rewardedVideo, kVideoOutcomes, "rewardedVideo");
  OutcomeIn(changed.purchase, kPurchaseOutcomes, "purchase");
  // Of the negative delays only the never value passes: -1 is kept, -0.5 is refused.
  if (changed.startDelay < 0 && changed.startDelay != RemoteSettingsFile::kNeverStarts) {
    Refuse("startDelay", "a number of seconds, or -1 for never");
  }
  settings = std::move(changed);
}

// A reference, so a change is seen by every later caller in the run.
PlatformSettings& Platform::Settings() { return PerRun<PlatformSettings>(); }

}  // namespace popcomb
