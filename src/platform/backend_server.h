// The stand-in for the publisher's backend wrapper and its game-backend client, all in the process: it keeps
// the game clock, the sign-in state and a storage service. It signs in only when the platform settings give a
// user id, which stands for the session the device holds; the sign-in providers try after that, and neither
// signs in here: e-mail has no credentials and Apple sign-in needs an Apple device.
//
// The server's address and key are settings outside the code (the environment variables POPCOMB_BACKEND_HOST,
// _SCHEME, _PORT, _KEY and _ENVIRONMENT), empty by default. Neither is ever written to the log.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock/date_time.h"
#include "engine/scene/component.h"

namespace popcomb {

enum class BackendEnvironmentKind { Local = 0, Dev = 1, Staging = 2, Prod = 3 };

struct BackendEnvironment {
  BackendEnvironmentKind kind = BackendEnvironmentKind::Prod;
  std::string scheme;
  std::string host;
  int port = 0;
  // Secret: never logged, shown or stored.
  std::string serverKey;
};

// The one environment that the process's settings describe.
BackendEnvironment EnvironmentFromSettings();

class BackendServer;

// What the client does for a sign-in provider. The stand-in's is in the process.
class BackendClient {
 public:
  explicit BackendClient(BackendEnvironment environment, std::string deviceUserId)
      : _environment(std::move(environment)), _deviceUserId(std::move(deviceUserId)) {}

  // The session kept on the device, if there is one.
  std::optional<std::string> RestoreSession() const;
  std::optional<std::string> SignInWithEmail(const std::string& email, const std::string& password);
  int SignInAttempts() const { return _signInAttempts; }
  BackendEnvironmentKind Kind() const { return _environment.kind; }

 private:
  BackendEnvironment _environment;
  std::string _deviceUserId;
  int _signInAttempts = 0;
};

class AuthProvider {
 public:
  virtual ~AuthProvider() = default;
  // The user id it signed in as, or none.
  virtual std::optional<std::string> SignIn(BackendClient& client) = 0;
};

class EmailPasswordAuthProvider final : public AuthProvider {
 public:
  explicit EmailPasswordAuthProvider(const BackendServer& /*server*/) {}
  std::string email;
  std::string password;
  // Without both, it does not ask the server at all.
  std::optional<std::string> SignIn(BackendClient& client) override;
};

class AppleSignInProvider final : public AuthProvider {
 public:
  explicit AppleSignInProvider(const BackendServer& /*server*/) {}
  // Only on Apple devices, which this is not.
  std::optional<std::string> SignIn(BackendClient& client) override;
};

// The wrapper's storage service: texts by key, kept in the process.
class BackendStorage {
 public:
  std::optional<std::string> Get(const std::string& key) const;
  void Set(const std::string& key, std::string value);

 private:
  std::map<std::string, std::string> _values;
};

class BackendServer final : public Component {
 public:
  std::vector<BackendEnvironment> environments;
  // The user id of the session kept on the device; empty: none.
  std::string deviceUserId;
  // Debug builds may switch the server off.
  bool isServerOff = false;

  // Resets the game clock, makes the client for the environment (the first one when none is given) and signs in
  // on a later frame: the device's session first, then each provider in turn.
  void StartServer(std::vector<std::unique_ptr<AuthProvider>> providers,
                   std::optional<BackendEnvironmentKind> environment);

  const std::string& UserId() const { return _userId; }
  bool IsUserAuthenticated() const { return _isAuthenticated; }
  bool IsSigningIn() const { return _isSigningIn; }
  // Raised when the authentication flag changes.
  Event<bool> authenticationChanged;
  // Runs at once when signed in; when a sign-in is under way, when it succeeds; otherwise never.
  void SubscribeOnInitFinishedEvent(Owner owner, Action callback);
  void UnSubscribeOnInitFinishedEvent(Owner owner);

  // The time taken at the start, advanced by the real time since.
  DateTime GameTime() const;
  BackendStorage& Storage() { return _storage; }
  const BackendClient* Client() const { return _client.get(); }

 private:
  void SignIn();

  std::vector<std::unique_ptr<AuthProvider>> _providers;
  std::unique_ptr<BackendClient> _client;
  std::string _userId;
  bool _isAuthenticated = false;
  bool _isSigningIn = false;
  Event<> _initFinished;
  DateTime _startTime;
  double _startRealSeconds = 0;
  BackendStorage _storage;
};

}  // namespace popcomb
