/*
 * Clears the phone's reminders at each launch and schedules them afresh from the remote
 * configuration. The first frame clears, registers the channel and starts a routine that waits for
 * the remote values before it creates anything. Every reminder ends in one function that turns a
 * delay into a date on the shared channel. The feature reminders also need their feature switched
 * on and unlocked, and a flag for each keeps it to one per run.
 */
#include "services/notifications/notifications_manager.h"

#include <algorithm>

#include "engine/clock/clock.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/store/store.h"
#include "platform/local_notifications.h"
#include "ports/daily_features.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kHoursPerDay = 24;
constexpr int kReminderBadge = 1;
// As far as a date can reach, so that no remote delay overflows the clock.
constexpr int64_t kLongestDelaySeconds = DateTime::kMaxTicks / TimeSpan::kTicksPerSecond;

// The instance is tested first because the wait may begin before the manager exists.
bool IsRemoteReady() { return ABManager::Instance && ABManager::Instance->IsZintaraReady(); }

}  // namespace

void NotificationsManager::OnWake() {
  // A second copy goes away with its whole node, and the first stays registered as the instance.
  if (Instance && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  node->MakePersistent();
}

void NotificationsManager::OnFirstFrame() {
  // A copy rejected on waking can still get here; without this return it would clear and schedule
  // the reminders a second time.
  if (IsDoomed()) return;
  // Clearing comes before scheduling, or the reminders left by the last launch would add to the
  // new ones.
  ClearNotification();
  LocalNotifications::RegisterChannel({.id = mainChannelID,
                                       .name = "Default Channel",
                                       .description = "Generic notifications",
                                       .importance = Importance::Default,
                                       .canShowBadge = true,
                                       .enableLights = true,
                                       .enableVibration = true,
                                       .canBypassDnd = false});
  StartRoutine(ScheduleNotifications());
}

Routine NotificationsManager::ScheduleNotifications() {
  // There is no time limit: while the remote values stay away, the phone has no reminders, since
  // the old ones are already cleared.
  co_await Until([] { return IsRemoteReady(); });
  co_await Seconds(1);
  // Taken after the waits, so the routine reads the values that arrived during them.
  const NotificationConfig& config = ABManager::NotificationConfig();
  if (!config.notificationsEnabled) co_return;
  if (config.enableDaysOffNotification) {
    // The days are widened to 64 bits before the product, so a large remote number cannot overflow
    // an int. 3 days become 72 hours.
    CreateNotification(config.daysOffNotificationTitle, config.daysOffNotificationBody,
                       int64_t{config.daysOffAmountNotification} * kHoursPerDay, 0, 0, kReminderBadge);
  }
  if (config.enableDailyNotification) {
    // Zero or a negative count passes through and the loop below then schedules nothing.
    const int repetitions = std::min(config.dailyNotifcationRepetition, kMaxDailyRepetitions);
    if (repetitions < config.dailyNotifcationRepetition) {
      Log::Warning("NotificationConfig: {} daily reminders asked for; {} are scheduled",
                   config.dailyNotifcationRepetition, repetitions);
    }
    // Starts at 1 because the delays count from now: three repetitions fall due after 24, 48 and
    // 72 hours.
    for (int i = 1; i <= repetitions; ++i) {
      CreateNotification(config.dailyNotificationTitle, config.dailyNotificationBody, kHoursPerDay * i, 0, 0,
                         kReminderBadge);
    }
  }
  // Each of these checks its own conditions again, so it may also be called by itself.
  CreateSpinningWheelNotification();
  CreateDailyChallengeNotification();
  CreateDailyGiftNotification();
  CreateSpecialLevelNotification();
}

// The three parts add up to one delay from now: 24 hours and 90 minutes give 86400 + 5400 = 91800
// seconds. A negative part shortens it, so 1 hour and -30 minutes give 1800 seconds.
void NotificationsManager::CreateNotification(const std::string& title, const std::string& body, int64_t hours,
                                              int64_t min, int64_t sec, int badgeNumber) {
  // Each part is bounded first, so that neither the products nor their sum can overflow.
  const auto bounded = [](int64_t value, int64_t unit) {
    // The limit is in whole units, rounded down, so multiplying back never exceeds the longest
    // delay.
    const int64_t limit = kLongestDelaySeconds / unit;
    return std::clamp(value, -limit, limit) * unit;
  };
  const int64_t seconds =
      std::clamp(bounded(hours, kSecondsPerHour) + bounded(min, kSecondsPerMinute) + bounded(sec, 1),
                 -kLongestDelaySeconds, kLongestDelaySeconds);
  // The clamp above keeps this product within kMaxTicks in either direction.
  const DateTime fireTime = DateTime::FromTicks(Clock::Now().Ticks() + seconds * TimeSpan::kTicksPerSecond);
  LocalNotifications::Schedule(
      {.channel = mainChannelID, .title = title, .text = body, .badgeNumber = badgeNumber, .fireTime = fireTime});
}

void NotificationsManager::ClearNotification() {
  if (const std::optional<LocalNotification> opened = LocalNotifications::LastOpened()) {
    Log::Info("AndroidNotificaiton id: {} Channel: {} Notification Title: {}", opened->id, opened->channel,
              opened->title);
  }
  LocalNotifications::CancelAll();
}

// The player is asked once, and a forced call asks again whatever is stored.
void NotificationsManager::AskAuthorization(bool isForce) {
  if (Store::GetInt(askAuthorizationPrefKey) != 0 && !isForce) return;
  // Stored before the request starts, so a request that is interrupted or refused still counts as
  // asked.
  Store::SetInt(askAuthorizationPrefKey, 1);
  // The reminders cleared here come back with the next launch.
  ClearNotification();
  StartRoutine(RequestAuthorization());
}

// Ends a frame after the request and does not look at the player's answer.
Routine NotificationsManager::RequestAuthorization() {
  LocalNotifications::RequestAuthorization();
  co_await NextFrame();
}

// The configured minutes come on top of a full day: 30 gives 24 hours and 30 minutes, and 0 gives
// exactly a day.
void NotificationsManager::CreateFeatureNotification(const std::string& title, const std::string& body,
                                                     int delayInMinutes) {
  CreateNotification(title, body, kHoursPerDay, delayInMinutes, 0, kReminderBadge);
}

void NotificationsManager::CreateSpinningWheelNotification() {
  const NotificationConfig& config = ABManager::NotificationConfig();
  if (!config.notificationsEnabled || !ABManager::SpinningWheelConfig().spinningWheelEnabled) return;
  if (!config.enableSpinningWheelNotification) return;
  const Ref<ISpinningWheelManager> wheel = Ports::SpinningWheelManager();
  if (!wheel || !wheel->CheckIfSpinningWheelIsUnlocked() || isCreatedSpinningWheelNotification) return;
  // Set only once all conditions hold, so a call made while the wheel is locked leaves a later one
  // free to schedule. Clearing the notifications does not reset it.
  isCreatedSpinningWheelNotification = true;
  CreateFeatureNotification(config.spinningWheelNotificationTitle, config.spinningWheelNotificationBody,
                            config.spinningWheelDelayInMinutes);
}

void NotificationsManager::CreateDailyChallengeNotification() {
  const NotificationConfig& config = ABManager::NotificationConfig();
  if (!config.notificationsEnabled || !ABManager::DailyChallengeConfig().dailyChallengeEnabled) return;
  if (!config.enableDailyChallengeNotification) return;
  const Ref<IDailyChallengeManager> challenge = Ports::DailyChallengeManager();
  // A missing manager counts as locked, and the null test has to come before the call on it.
  if (!challenge || !challenge->GetIsDailyChallengeModeUnlocked() || isCreatedDailyChallengeNotification) return;
  isCreatedDailyChallengeNotification = true;
  CreateFeatureNotification(config.dailyChallengeNotificationTitle, config.dailyChallengeNotificationBody,
                            config.dailyChallengeDelayInMinutes);
}

void NotificationsManager::CreateDailyGiftNotification() {
  const NotificationConfig& config = ABManager::NotificationConfig();
  if (!config.notificationsEnabled || !ABManager::DailyGiftConfig().dailyGiftEnabled) return;
  // The feature and its reminder have separate switches, so a running gift can go without a
  // notification.
  if (!config.enableDailyGiftNotification) return;
  const Ref<IDailyGiftManager> gift = Ports::DailyGiftManager();
  if (!gift || !gift->GetIsDailyGiftModeUnlocked() || isCreatedDailyGiftNotification) return;
  isCreatedDailyGiftNotification = true;
  CreateFeatureNotification(config.dailyGiftNotificationTitle, config.dailyGiftNotificationBody,
                            config.dailyGiftDelayInMinutes);
}

void NotificationsManager::CreateSpecialLevelNotification() {
  const NotificationConfig& config = ABManager::NotificationConfig();
  if (!config.notificationsEnabled || !ABManager::SpecialLevelsEventConfig().specialLevelsEventEnabled) return;
  if (!config.enableSpecialLevelNotification) return;
  const Ref<ISpecialLevelManager> special = Ports::SpecialLevelManager();
  // The unlock state is read at the time of the call; an event unlocked later gets its reminder
  // only when this runs again.
  if (!special || !special->GetIsDailySpecialLevelModeUnlocked() || isCreatedSpecialLevelNotification) return;
  isCreatedSpecialLevelNotification = true;
  CreateFeatureNotification(config.specialLevelNotificationTitle, config.specialLevelNotificationBody,
                            config.specialLevelDelayInMinutes);
}

}  // namespace popcomb
