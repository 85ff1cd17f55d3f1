/*
 * Reads the remote settings file and lays its members over the program's records, field by field
 * through their type descriptions. The constructor parses the text, takes the Platform member,
 * then arranges the start; only after the start does LayItemOver change anything. A file that
 * cannot be read or is not one object ends in a LaunchError, while a bad value inside it is logged
 * and passed over. Subscribers wait for the start, or run at once if it has passed.
 */
#include "platform/remote_settings_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/motion/delayed_call.h"
#include "framework/data/record_json.h"

namespace popcomb {

using Ombrelix::FieldKind;
using Ombrelix::FieldType;

namespace {

constexpr const char* kPlatformMember = "Platform";
// The stand-in's players all sit in one cohort, and the log says so.
constexpr const char* kCohortName = "local file";

// Must match the names in platform_settings.cpp: one allowed here but unknown there would pass the
// launch and then throw when the outcome is asked for.
constexpr std::array<std::string_view, 4> kVideoOutcomes = {"ask", "complete", "abandon", "unavailable"};
constexpr std::array<std::string_view, 4> kPurchaseOutcomes = {"ask", "succeed", "fail", "pending"};

// Points into the record being filled, so it is good only while that record stays in place.
struct Slot {
  void* value = nullptr;
  const FieldType* type = nullptr;
};

class SlotCollector final : public Ombrelix::FieldList {
 public:
  explicit SlotCollector(std::map<std::string, Slot, std::less<>>& slots) : _slots(slots) {}

 protected:
  void Field(std::string_view name, void* value, const FieldType& type) override {
    _slots.emplace(std::string(name), Slot{value, &type});
  }

 private:
  std::map<std::string, Slot, std::less<>>& _slots;
};

void LayOver(const Json::Value& json, void* value, const FieldType& type, const std::string& path);

bool IsRecordList(const FieldType& type) {
  return type.kind == FieldKind::List && type.element->kind == FieldKind::Record;
}

// A list of records: each entry starts from the record's defaults and takes what its object gives.
void LayListOver(const Json::Value& json, void* list, const FieldType& type, const std::string& path) {
  // The file's list replaces the old one. A refused entry takes no place, so in [{}, 5, {}] the
  // third becomes record 1, though its warnings still say [2].
  type.clear(list);
  for (size_t i = 0; i < json.size(); ++i) {
    const std::string entryPath = fmt::format("{}[{}]", path, i);
    if (!json[i].is_object()) {
      Log::Warning("Remote {} should be an object, not {}; it is left out", entryPath, Json::Dump(json[i]));
      continue;
    }
    LayOver(json[i], type.append(list), *type.element, entryPath);
  }
}

// A number, text or list of them: read whole, or not at all.
void ReadField(const Json::Value& json, void* value, const FieldType& type, const std::string& path) {
  // Kept as text because a read with problems may already have changed part of the value; reading
  // it back restores the whole.
  const std::string before = Ombrelix::WriteJson(value, type);
  const Ombrelix::JsonReadResult result = Ombrelix::ReadJson(Json::Dump(json), value, type);
  if (result.IsClean()) return;
  Ombrelix::ReadJson(before, value, type);
  for (std::string_view problem : result.problems) {
    // The reader names the value "the text" and an entry of a list by its index alone.
    const std::string_view whole = "the text ";
    if (problem.starts_with(whole)) problem.remove_prefix(whole.size());
    // An index joins the path directly: a problem that starts with [2] under Platform.x reads
    // Platform.x[2], while any other text follows a space.
    const char* separator = problem.starts_with("[") ? "" : " ";
    Log::Warning("Remote {}{}{}; it keeps {}", path, separator, problem, before);
  }
}

// Members that the object leaves out keep their values, and a member that is not a field is left out.
void LayOver(const Json::Value& json, void* value, const FieldType& type, const std::string& path) {
  // Records recurse member by member, lists of records go entry by entry, and the rest is read as
  // one value. The path grows on the way down, so a warning names the exact member.
  if (type.kind == FieldKind::Record) {
    if (!json.is_object()) {
      Log::Warning("Remote {} should be an object, not {}; it keeps its defaults", path, Json::Dump(json));
      return;
    }
    std::map<std::string, Slot, std::less<>> slots;
    SlotCollector collector(slots);
    type.fields(value, collector);
    for (const auto& [key, member] : json.items()) {
      const std::string memberPath = path + "." + key;
      const auto found = slots.find(key);
      if (found == slots.end()) {
        Log::Warning("Remote {} is no field of its record; it is left out", memberPath);
        continue;
      }
      LayOver(member, found->second.value, *found->second.type, memberPath);
    }
    return;
  }
  if (IsRecordList(type)) {
    if (!json.is_array()) {
      Log::Warning("Remote {} should be a list, not {}; it keeps its defaults", path, Json::Dump(json));
      return;
    }
    LayListOver(json, value, type, path);
    return;
  }
  ReadField(json, value, type, path);
}

void KeepOneOf(std::string& value, std::string_view name, const auto& allowed, std::string_view fallback) {
  if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return;
  Log::Warning("Remote Platform.{} \"{}\" is none of {}; it stays \"{}\"", name, value, fmt::join(allowed, ", "),
               fallback);
  value = fallback;
}

}  // namespace

// Starts as an empty object, so without a file every lookup finds nothing and records keep their
// values.
struct RemoteSettingsFile::Items {
  Json::Value root = Json::Value::object();
};

std::unique_ptr<RemoteSettingsFile> RemoteSettingsFile::Open(const std::string& path) {
  if (path.empty()) return std::make_unique<RemoteSettingsFile>();
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  if (!file || file.bad()) throw LaunchError(fmt::format("Cannot read the remote settings file {}", path));
  return std::make_unique<RemoteSettingsFile>(text.str(), path);
}

RemoteSettingsFile::RemoteSettingsFile() : _items(std::make_unique<Items>()) { ScheduleStart(); }

RemoteSettingsFile::RemoteSettingsFile(std::string_view text, std::string source)
    : _source(std::move(source)), _items(std::make_unique<Items>()) {
  try {
    _items->root = Json::Parse(text, _source);
  } catch (const std::runtime_error& error) {
    throw LaunchError(fmt::format("Remote settings file {}", error.what()));
  }
  if (!_items->root.is_object()) {
    throw LaunchError(
        fmt::format("Remote settings file {} should hold one object, with a member per record type", _source));
  }
  // Must come before ScheduleStart, which reads the delay taken here.
  TakePlatform();
  ScheduleStart();
}

RemoteSettingsFile::~RemoteSettingsFile() { Retire(); }

void RemoteSettingsFile::TakePlatform() {
  const auto found = _items->root.find(kPlatformMember);
  if (found == _items->root.end()) return;
  LayOver(*found, &_platform, Ombrelix::kFieldType<PlatformSettings>, kPlatformMember);
  const PlatformSettings defaults;
  KeepOneOf(_platform.rewardedVideo, "rewardedVideo", kVideoOutcomes, defaults.rewardedVideo);
  KeepOneOf(_platform.purchase, "purchase", kPurchaseOutcomes, defaults.purchase);
  // A bad delay falls back to the default instead of stopping the launch: -1 stays, -3 does not.
  if (_platform.startDelay < 0 && _platform.startDelay != kNeverStarts) {
    Log::Warning("Remote Platform.startDelay {} is neither -1 (never) nor a number of seconds; it stays {}",
                 _platform.startDelay, defaults.startDelay);
    _platform.startDelay = defaults.startDelay;
  }
}

void RemoteSettingsFile::ScheduleStart() {
  if (_platform.startDelay == kNeverStarts) return;
  // Started inside the constructor, when nobody can have subscribed, so no event is raised; later
  // subscribers run at once.
  if (_platform.startDelay == 0) {
    _hasStarted = true;
    return;
  }
  DelayedCalls::AfterReal(this, _platform.startDelay, [this] { Start(); });
}

void RemoteSettingsFile::Start() {
  // Set first, so a handler that subscribes from inside another runs at once instead of joining an
  // event that will not fire again.
  _hasStarted = true;
  // Each handler runs once: those waiting now are let go before they run.
  const Event<> waiting = std::move(_initFinished);
  // A moved-from event need not be empty, so it is cleared outright.
  _initFinished.Clear();
  waiting();
}

// Returns 0 when the handler has already run inside the call, as there is then nothing to remove.
int RemoteSettingsFile::SubscribeOnInitFinishedEvent(Owner owner, Action handler) {
  if (_hasStarted) {
    handler();
    return 0;
  }
  return _initFinished.Add(owner, std::move(handler));
}

void RemoteSettingsFile::UnSubscribeOnInitFinishedEvent(int subscription) { _initFinished.Remove(subscription); }

// Leaves the item as it is before the start, and also when the file has no member of that type
// name.
void RemoteSettingsFile::LayItemOver(std::string_view typeName, void* item, const FieldType& type) {
  if (!_hasStarted) return;
  const auto found = _items->root.find(std::string(typeName));
  if (found == _items->root.end()) return;
  LayOver(*found, item, type, std::string(typeName));
}

std::string RemoteSettingsFile::GetPlayerCohortName() const { return kCohortName; }

}  // namespace popcomb
