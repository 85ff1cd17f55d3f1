/*
 * Logs the notification that was last opened and cancels the phone's notifications, or sends a
 * test one on a channel made for it. It keeps no state between calls, and neither call needs the
 * other first.
 */
#include "services/notifications/mobile_notification_manager.h"

#include "engine/clock/clock.h"
#include "engine/core/log.h"
#include "platform/local_notifications.h"

namespace popcomb {

void MobileNotificationManager::ClearAndroidNotification() {
  if (const std::optional<LocalNotification> opened = LocalNotifications::LastOpened()) {
    Log::Info("AndroidNotificaiton id: {} Channel: {} Notification Title: {}", opened->id, opened->channel,
              opened->title);
  }
  LocalNotifications::CancelAll();
}

void MobileNotificationManager::CreateAndroidNotification(const std::string& notificationId) {
  // The channel comes before the notification that names it, under the same id: from Android 8 on,
  // a notification whose channel does not exist is not shown.
  LocalNotifications::RegisterChannel({.id = notificationId,
                                       .name = "Default_Channel",
                                       .description = "Generic notifications",
                                       .importance = Importance::High,
                                       .canShowBadge = true,
                                       .enableLights = true,
                                       .enableVibration = true});
  LocalNotifications::Schedule({.channel = notificationId,
                                .title = "Test notification",
                                .text = "Notifications reach this phone.",
                                .badgeNumber = 1,
                                .fireTime = Clock::Now().AddSeconds(1)});
}

}  // namespace popcomb
