// The game's local reminders. Every launch wipes the previous schedule and, once the remote settings are ready,
// builds a new one counted from that launch: a reminder to come back after some days away, a daily reminder for
// the next days, and one reminder a day and some minutes later for each daily feature the player has unlocked.
// All titles, texts, delays and switches are NotificationConfig's. The level-complete screen also asks once for
// the player's permission.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace popcomb {

class NotificationsManager final : public Component {
 public:
  static inline Ref<NotificationsManager> Instance;

  static constexpr const char* mainChannelID = "MainChannel";
  // The settings-store key (0 or 1) that says permission was asked.
  static constexpr const char* askAuthorizationPrefKey = "DidAskForNotif";
  // Phones keep a few dozen pending reminders at most; a remote count beyond this schedules this many.
  static constexpr int kMaxDailyRepetitions = 30;

  // Each feature reminder is scheduled at most once a run.
  bool isCreatedSpinningWheelNotification = false;
  bool isCreatedDailyChallengeNotification = false;
  bool isCreatedDailyGiftNotification = false;
  bool isCreatedSpecialLevelNotification = false;

  // Fires at now + hours:min:sec, reckoned in 64 bits. The texts are shown as they are.
  void CreateNotification(const std::string& title, const std::string& body, int64_t hours, int64_t min, int64_t sec,
                          int badgeNumber);
  // Every scheduled and every shown reminder of the game.
  void ClearNotification();
  // Once per player unless forced: records the ask, clears the schedule and asks the phone.
  void AskAuthorization(bool isForce);

  void CreateSpinningWheelNotification();
  void CreateDailyChallengeNotification();
  void CreateDailyGiftNotification();
  void CreateSpecialLevelNotification();

  void OnWake() override;
  void OnFirstFrame() override;

 private:
  Routine ScheduleNotifications();
  Routine RequestAuthorization();
  // Feature reminders are 24 hours plus their own minutes away.
  void CreateFeatureNotification(const std::string& title, const std::string& body, int delayInMinutes);
};

}  // namespace popcomb
