// A second, older way to the phone's notifications, bound in the main menu. Nothing in the game calls it; it is
// kept for the test notification it can send on a channel of its own.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/injection/interfaces.h"

namespace popcomb {

class MobileNotificationManager final : public Entity, public Ombrelix::IInitializable {
 public:
  void Init() override {}
  // The same as NotificationsManager::ClearNotification.
  void ClearAndroidNotification();
  // Registers a channel with that id and sends a fixed test notification on it, due a second later.
  void CreateAndroidNotification(const std::string& notificationId);
};

}  // namespace popcomb
