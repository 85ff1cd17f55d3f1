/*
 * Keeps a schedule of notifications in memory and mirrors it to a JSON file, without delivering
 * any of them. Every call goes through State, which reads the file on first use in a run.
 * Scheduling and cancelling change the list, save it and then add a record; channels and records
 * are not saved, so they start empty in each run.
 */
#include "platform/local_notifications.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/per_run.h"
#include "engine/json/json.h"

namespace popcomb::LocalNotifications {
namespace {

// A run that nobody reads keeps only its latest changes.
constexpr size_t kMaxRecorded = 4096;

struct NotificationsState {
  bool isLoaded = false;
  std::string path;
  int lastId = 0;
  uint64_t lastSequence = 0;
  std::vector<NotificationChannel> channels;
  std::vector<LocalNotification> scheduled;
  std::vector<NotificationRecord> recorded;
};

// The keys must match those in FromJson, which requires all six.
Json::Value ToJson(const LocalNotification& notification) {
  return {{"id", notification.id},
          {"channel", notification.channel},
          {"title", notification.title},
          {"text", notification.text},
          {"badgeNumber", notification.badgeNumber},
          {"fireTime", notification.fireTime.ToIso()}};
}

// A missing key or a value of the wrong type throws. Load catches it, so one bad entry empties the
// whole schedule.
LocalNotification FromJson(const Json::Value& value) {
  LocalNotification notification;
  notification.id = value.at("id").get<int>();
  notification.channel = value.at("channel").get<std::string>();
  notification.title = value.at("title").get<std::string>();
  notification.text = value.at("text").get<std::string>();
  notification.badgeNumber = value.at("badgeNumber").get<int>();
  notification.fireTime = DateTime::ParseIso(value.at("fireTime").get<std::string>());
  return notification;
}

void Load(NotificationsState& state) {
  std::ifstream file(state.path);
  // No file is the normal case on a first launch, so there is no warning.
  if (!file) return;
  std::stringstream text;
  text << file.rdbuf();
  try {
    const Json::Value schedule = Json::Parse(text.str(), LocalNotifications::kScheduleFile);
    for (const Json::Value& entry : schedule.at("scheduled")) state.scheduled.push_back(FromJson(entry));
    state.lastId = schedule.value("lastId", 0);
  } catch (const std::exception& error) {
    // A schedule we cannot read is one the phone would have lost too; the next launch writes a new one.
    Log::Warning("The notification schedule could not be read and starts empty: {}", error.what());
    // Drops the entries read before the one that failed, so the schedule is never half loaded.
    state.scheduled.clear();
  }
  // Keeps new ids above every loaded one even if the stored counter is missing or too low: with
  // lastId 3 and entries 4 and 7 it becomes 7, and the next id is 8.
  for (const LocalNotification& notification : state.scheduled) state.lastId = std::max(state.lastId, notification.id);
}

NotificationsState& State() {
  NotificationsState& state = PerRun<NotificationsState>();
  if (!state.isLoaded) {
    // Set before loading, so a file that cannot be read is tried only once per run.
    state.isLoaded = true;
    // Without a data folder the path stays empty, Save does nothing, and the schedule lives only
    // in memory.
    if (!Paths::Data().empty()) {
      state.path = Paths::Data() + "/" + kScheduleFile;
      Load(state);
    }
  }
  return state;
}

// Written whole beside the old file and moved over it, so a crash leaves one or the other.
void Save(const NotificationsState& state) {
  if (state.path.empty()) return;
  Json::Value scheduled = Json::Value::array();
  for (const LocalNotification& notification : state.scheduled) scheduled.push_back(ToJson(notification));
  const Json::Value schedule = {{"lastId", state.lastId}, {"scheduled", scheduled}};
  const std::string temporary = state.path + ".new";
  {
    std::ofstream file(temporary, std::ios::trunc);
    file << Json::Dump(schedule, 1) << '\n';
    // Flushing here brings out write errors, such as a full disk, while the old file is still in
    // place. Returning then keeps the old schedule on disk.
    if (!file.flush()) {
      Log::Warning("The notification schedule could not be written to {}", temporary);
      return;
    }
  }
  if (std::rename(temporary.c_str(), state.path.c_str()) != 0) {
    Log::Warning("The notification schedule could not be moved into {}", state.path);
  }
}

void Record(NotificationsState& state, std::string action, LocalNotification notification = {}) {
  if (state.recorded.size() >= kMaxRecorded) state.recorded.erase(state.recorded.begin());
  state.recorded.push_back({++state.lastSequence, std::move(action), std::move(notification)});
}

}  // namespace

void RegisterChannel(const NotificationChannel& channel) {
  NotificationsState& state = State();
  const auto same = std::find_if(state.channels.begin(), state.channels.end(),
                                 [&](const NotificationChannel& known) { return known.id == channel.id; });
  // Registering a known id again replaces its channel in place, so ids stay unique and the order
  // does not change.
  if (same != state.channels.end()) {
    *same = channel;
  } else {
    state.channels.push_back(channel);
  }
  Record(state, "channel", {.channel = channel.id, .title = channel.name, .text = channel.description});
}

std::vector<NotificationChannel> Channels() { return State().channels; }

int Schedule(LocalNotification notification) {
  NotificationsState& state = State();
  // Overwrites any id the caller filled in.
  notification.id = ++state.lastId;
  state.scheduled.push_back(notification);
  // Kept in order of fire time. The sort is stable, so notifications due at the same moment stay
  // in the order they were scheduled.
  std::stable_sort(state.scheduled.begin(), state.scheduled.end(),
                   [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
  Save(state);
  Record(state, "scheduled", std::move(notification));
  // The notification has been moved from by now, so its id is taken from the counter, which still
  // holds the same value.
  return state.lastId;
}

void CancelAll() {
  NotificationsState& state = State();
  // The id counter is left alone and saved with the empty list, so ids are not reused: after
  // cancelling number 7 the next is 8.
  state.scheduled.clear();
  Save(state);
  Record(state, "cancelled");
}

std::vector<LocalNotification> Scheduled() { return State().scheduled; }

// Nothing here shows a notification that could be opened, so there is none to report.
std::optional<LocalNotification> LastOpened() { return std::nullopt; }

bool RequestAuthorization() {
  Record(State(), "authorization");
  return true;
}

const std::vector<NotificationRecord>& Recorded() { return State().recorded; }

}  // namespace popcomb::LocalNotifications
