// Keeps the game signed in with its backend: starts the connection when it is made, with the e-mail and Apple
// sign-in providers, and tells the settings screens the player's user id.
//
//   backendManager->SubscribeOnInitFinishedEvent(this, [this] { isBackendReady = true; });
#pragma once

#include <string>

#include "engine/clock/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "platform/backend_server.h"

namespace popcomb {

class BackendManager final : public Component {
 public:
  // The wrapper, set in the template.
  Ref<BackendServer> server;

  // The signed-in player's id; empty while nobody is signed in.
  std::string GetUserID() const;
  DateTime GetServerTime() const;
  BackendStorage& Storage() const;
  bool IsUserAuthenticated() const;
  // At once when signed in; when a sign-in is under way, once it succeeds; otherwise never.
  void SubscribeOnInitFinishedEvent(Owner owner, Action callback) const;
  void UnSubscribeOnInitFinishedEvent(Owner owner) const;

  void OnWake() override;
};

// The backend template: the wrapper with this process's environment and the platform's user id, and the
// manager that starts it.
void BackendTemplate(Ref<Node> root);

}  // namespace popcomb
