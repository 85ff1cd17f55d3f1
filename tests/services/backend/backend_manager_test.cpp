// The backend stand-in signs in only with the device's user id, tells those who wait, and never logs its key.
#include "services/backend/backend_manager.h"

#include <cstdlib>

#include "platform/platform_settings.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class BackendManagerTest : public EngineTest {
 protected:
  // Builds the whole backend template and hands back the manager that sits on its root node. No
  // frame has run yet on return, so a test can still subscribe before the sign-in finishes.
  Ref<BackendManager> StartBackend() {
    const Ref<Node> root = Instantiate(BackendTemplate);
    return root->Get<BackendManager>();
  }
};

TEST_F(BackendManagerTest, WithoutAUserIdNobodySignsInAndNoCallbackRuns) {
  const Ref<BackendManager> backend = StartBackend();
  int finished = 0;
  backend->SubscribeOnInitFinishedEvent(backend, [&finished] { ++finished; });
  // One frame is enough for a sign-in that has a user id, so three frames of silence show that
  // none is coming.
  Step(3);
  EXPECT_FALSE(backend->IsUserAuthenticated());
  EXPECT_EQ(backend->GetUserID(), "");
  EXPECT_EQ(finished, 0);
  // E-mail has no credentials, so the server was not even asked.
  EXPECT_EQ(backend->server->Client()->SignInAttempts(), 0);
}

TEST_F(BackendManagerTest, WithAUserIdItSignsInOnALaterFrameAndLateSubscribersHearAtOnce) {
  Platform::Settings().userId = "player-7";
  const Ref<BackendManager> backend = StartBackend();
  int finished = 0;
  backend->SubscribeOnInitFinishedEvent(backend, [&finished] { ++finished; });
  // Subscribing alone must not run the callback while the sign-in is still pending. The next frame
  // completes it.
  EXPECT_EQ(finished, 0);
  Step();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(backend->IsUserAuthenticated());
  EXPECT_EQ(backend->GetUserID(), "player-7");
  // No frame runs between this subscription and the check, so the second count comes from inside
  // the subscribe call.
  backend->SubscribeOnInitFinishedEvent(backend, [&finished] { ++finished; });
  EXPECT_EQ(finished, 2);
}

TEST_F(BackendManagerTest, EmailSignsInOnlyWithBothCredentials) {
  BackendClient client({}, "player-7");
  EmailPasswordAuthProvider email(*NewNode("Server")->Add<BackendServer>());
  // With either credential absent the provider returns no id and leaves the attempt counter at 0.
  // Only the call with both reaches the client and counts as 1.
  EXPECT_EQ(email.SignIn(client), std::nullopt);
  email.email = "ann@example.org";
  EXPECT_EQ(email.SignIn(client), std::nullopt);
  EXPECT_EQ(client.SignInAttempts(), 0);
  email.password = "secret";
  EXPECT_EQ(email.SignIn(client), "player-7");
  EXPECT_EQ(client.SignInAttempts(), 1);
}

TEST_F(BackendManagerTest, TheServerKeyAndAddressComeFromSettingsAndStayOutOfTheLog) {
  setenv("POPCOMB_BACKEND_HOST", "backend.example.org", 1);
  setenv("POPCOMB_BACKEND_KEY", "k3y-that-must-not-show", 1);
  setenv("POPCOMB_BACKEND_ENVIRONMENT", "Staging", 1);
  Platform::Settings().userId = "player-7";
  const Ref<BackendManager> backend = StartBackend();
  Step(3);
  // The variables belong to the whole process, so they are cleared before the first assertion: a
  // failing ASSERT returns early and would leave them set for later tests.
  unsetenv("POPCOMB_BACKEND_HOST");
  unsetenv("POPCOMB_BACKEND_KEY");
  unsetenv("POPCOMB_BACKEND_ENVIRONMENT");
  ASSERT_EQ(backend->server->environments.size(), 1U);
  EXPECT_EQ(backend->server->environments[0].serverKey, "k3y-that-must-not-show");
  EXPECT_EQ(backend->server->Client()->Kind(), BackendEnvironmentKind::Staging);
  // The start line being logged once gives the two zero counts meaning, as the log did record this
  // start.
  EXPECT_EQ(log.CountLines("Backend starting (Staging)"), 1);
  EXPECT_EQ(log.CountLines("k3y-that-must-not-show"), 0);
  EXPECT_EQ(log.CountLines("backend.example.org"), 0);
}

TEST_F(BackendManagerTest, TheSettingsAreEmptyByDefault) {
  const BackendEnvironment environment = EnvironmentFromSettings();
  EXPECT_EQ(environment.host, "");
  EXPECT_EQ(environment.serverKey, "");
}

TEST_F(BackendManagerTest, ServerTimeRunsOnFromTheStart) {
  const Ref<BackendManager> backend = StartBackend();
  const DateTime start = backend->GetServerTime();
  StepSeconds(2);
  // Only the difference between two readings is checked, with a small tolerance because time
  // advances in whole frames.
  EXPECT_NEAR((backend->GetServerTime() - start).TotalSeconds(), 2, 0.05);
}

}  // namespace
}  // namespace popcomb
