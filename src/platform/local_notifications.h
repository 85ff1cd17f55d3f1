// The phone's local notifications, as the game sees them: channels, reminders scheduled for a time, cancelling
// them all, and the player's permission. Here the schedule is a file in the data folder, written whenever it
// changes and read back at the next launch; nothing fires while the game is closed, and permission is granted.
// Every change is also recorded, so the playtest driver can tell what the phone would have been asked to do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock/date_time.h"

namespace popcomb {

enum class Importance { Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool canShowBadge = true;
  bool enableLights = false;
  bool enableVibration = false;
  bool canBypassDnd = false;
};

// Title and text are shown as they are: they are data, never a format.
struct LocalNotification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  int badgeNumber = 0;
  DateTime fireTime;
};

// One change, for the playtest driver: "scheduled" with the reminder, "cancelled" with none, "channel" with the
// channel's id, name and description as channel, title and text, "authorization" when permission was asked.
struct NotificationRecord {
  // Counts the run's changes from 1, so a reader can take up where it left off.
  uint64_t sequence = 0;
  std::string action;
  LocalNotification notification;
};

namespace LocalNotifications {

// The file under the data folder; with no data folder the schedule lives in memory for the run.
inline constexpr const char* kScheduleFile = "notifications.json";

void RegisterChannel(const NotificationChannel& channel);
std::vector<NotificationChannel> Channels();

// Returns the reminder's id. A channel that was never registered still takes it, as phones do.
int Schedule(LocalNotification notification);
// Every scheduled and every shown reminder of the game.
void CancelAll();
// Pending reminders, earliest first.
std::vector<LocalNotification> Scheduled();

// The reminder the player opened the game from; a desktop game is never opened from one.
std::optional<LocalNotification> LastOpened();

// Asks the player; granted here.
bool RequestAuthorization();

// The run's latest changes (the last few thousand), oldest first.
const std::vector<NotificationRecord>& Recorded();

}  // namespace LocalNotifications
}  // namespace popcomb
