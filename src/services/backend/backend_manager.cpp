/*
 * Starts the BackendServer wrapper on waking with two sign-in providers, then forwards the game's
 * queries and subscriptions to it.
 */
#include "services/backend/backend_manager.h"

#include <memory>
#include <vector>

#include "platform/platform_settings.h"

namespace popcomb {

void BackendManager::OnWake() {
  if (!server) return;
  std::vector<std::unique_ptr<AuthProvider>> providers;
  providers.push_back(std::make_unique<EmailPasswordAuthProvider>(*server));
  providers.push_back(std::make_unique<AppleSignInProvider>(*server));
  // The wrapper picks the environment itself.
  server->StartServer(std::move(providers), std::nullopt);
}

std::string BackendManager::GetUserID() const { return server ? server->UserId() : std::string(); }

// Requires server to be set, as Storage does. The other calls accept an unset one: they return an
// empty id or false, or do nothing.
DateTime BackendManager::GetServerTime() const { return server->GameTime(); }

BackendStorage& BackendManager::Storage() const { return server->Storage(); }

bool BackendManager::IsUserAuthenticated() const { return server && server->IsUserAuthenticated(); }

void BackendManager::SubscribeOnInitFinishedEvent(Owner owner, Action callback) const {
  if (server) server->SubscribeOnInitFinishedEvent(owner, std::move(callback));
}

void BackendManager::UnSubscribeOnInitFinishedEvent(Owner owner) const {
  if (server) server->UnSubscribeOnInitFinishedEvent(owner);
}

void BackendTemplate(Ref<Node> root) {
  const Ref<BackendServer> server = root->Add<BackendServer>();
  // Filled in before the manager is added, because the manager's OnWake is what starts the server.
  server->environments = {EnvironmentFromSettings()};
  server->deviceUserId = Platform::Settings().userId;
  root->Add<BackendManager>()->server = server;
}

}  // namespace popcomb
