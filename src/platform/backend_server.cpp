/*
 * Signs the player in without any network: starting the server notes the clock, picks an
 * environment, makes the client and leaves the sign-in itself to a deferred call. That call takes
 * the device's session if there is one, otherwise asks the providers in order until one gives a
 * user id. Two flags, signing in and authenticated, decide whether a callback runs at once, waits
 * or is dropped, so the order in which they change matters.
 */
#include "platform/backend_server.h"

#include <cstdlib>
#include <string_view>

#include "engine/clock/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace popcomb {
namespace {

// getenv returns null for an unset variable, and a std::string must not be built from null. Unset
// and empty therefore look the same to the caller.
std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// These names serve both the log and the parsing of the environment setting, so a changed spelling
// here also changes which setting is accepted.
std::string_view NameOf(BackendEnvironmentKind kind) {
  switch (kind) {
    case BackendEnvironmentKind::Local: return "Local";
    case BackendEnvironmentKind::Dev: return "Dev";
    case BackendEnvironmentKind::Staging: return "Staging";
    case BackendEnvironmentKind::Prod: return "Prod";
  }
  return "unknown";
}

}  // namespace

BackendEnvironment EnvironmentFromSettings() {
  BackendEnvironment environment;
  const std::string kind = Setting("POPCOMB_BACKEND_ENVIRONMENT");
  for (const BackendEnvironmentKind each : {BackendEnvironmentKind::Local, BackendEnvironmentKind::Dev,
                                            BackendEnvironmentKind::Staging, BackendEnvironmentKind::Prod}) {
    // The match is exact, case included. Text that matches no name leaves the struct's default,
    // Prod.
    if (kind == NameOf(each)) environment.kind = each;
  }
  environment.scheme = Setting("POPCOMB_BACKEND_SCHEME");
  environment.host = Setting("POPCOMB_BACKEND_HOST");
  const std::string port = Setting("POPCOMB_BACKEND_PORT");
  environment.port = port.empty() ? 0 : std::atoi(port.c_str());
  environment.serverKey = Setting("POPCOMB_BACKEND_KEY");
  return environment;
}

std::optional<std::string> BackendClient::RestoreSession() const {
  if (_deviceUserId.empty()) return std::nullopt;
  return _deviceUserId;
}

std::optional<std::string> BackendClient::SignInWithEmail(const std::string& /*email*/,
                                                          const std::string& /*password*/) {
  ++_signInAttempts;
  // The server in the process knows only the account of the device's session.
  if (_deviceUserId.empty()) return std::nullopt;
  return _deviceUserId;
}

std::optional<std::string> EmailPasswordAuthProvider::SignIn(BackendClient& client) {
  if (email.empty() || password.empty()) return std::nullopt;
  return client.SignInWithEmail(email, password);
}

std::optional<std::string> AppleSignInProvider::SignIn(BackendClient& /*client*/) { return std::nullopt; }

std::optional<std::string> BackendStorage::Get(const std::string& key) const {
  const auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  return found->second;
}

void BackendStorage::Set(const std::string& key, std::string value) { _values[key] = std::move(value); }

void BackendServer::StartServer(std::vector<std::unique_ptr<AuthProvider>> providers,
                                std::optional<BackendEnvironmentKind> environment) {
  // Taken before the switched-off check, so GameTime works even when no client is made.
  _startTime = Clock::Now();
  _startRealSeconds = Time::RealNow();
  if (isServerOff) {
    Log::Info("Backend switched off");
    return;
  }
  BackendEnvironment chosen = environments.empty() ? BackendEnvironment{} : environments.front();
  if (environment) {
    for (const BackendEnvironment& each : environments) {
      // No break: with two entries of the same kind the later one wins. A kind that is not in the
      // list keeps the first entry.
      if (each.kind == *environment) chosen = each;
    }
  }
  // Only the kind: the address and the key stay out of the log.
  Log::Info("Backend starting ({})", NameOf(chosen.kind));
  _client = std::make_unique<BackendClient>(std::move(chosen), deviceUserId);
  _providers = std::move(providers);
  _isSigningIn = true;
  // The network is asynchronous; so is the stand-in.
  After(0, [this] { SignIn(); });
}

void BackendServer::SignIn() {
  // Cleared before anything else, so a callback that subscribes after a failed sign-in is not
  // queued for an event that will not come.
  _isSigningIn = false;
  std::optional<std::string> userId = _client->RestoreSession();
  for (const std::unique_ptr<AuthProvider>& provider : _providers) {
    if (userId) break;
    userId = provider->SignIn(*_client);
  }
  if (!userId) {
    Log::Info("Backend: not signed in");
    // The waiting callbacks are dropped without being called.
    _initFinished.Clear();
    return;
  }
  _userId = *userId;
  // Set before the events are raised, so a handler that subscribes from inside one of them runs at
  // once instead of joining the list being raised.
  _isAuthenticated = true;
  authenticationChanged(true);
  _initFinished();
  _initFinished.Clear();
}

void BackendServer::SubscribeOnInitFinishedEvent(Owner owner, Action callback) {
  if (_isAuthenticated) {
    callback();
    return;
  }
  if (_isSigningIn) _initFinished.Add(owner, std::move(callback));
}

void BackendServer::UnSubscribeOnInitFinishedEvent(Owner owner) { _initFinished.RemoveAllOf(owner); }

DateTime BackendServer::GameTime() const { return _startTime.AddSeconds(Time::RealNow() - _startRealSeconds); }

}  // namespace popcomb
