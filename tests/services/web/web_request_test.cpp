#include "services/web/web_request.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "services/web/slack_web_hook.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace popcomb {
namespace {

// Keeps what it was told.
class RecordingHandler final : public AbstractWebRequestHandler {
 public:
  void OnSuccess(const WebRequestResult& webRequest) override { successes.push_back(webRequest); }
  void OnError(const WebRequestResult& webRequest) override {
    errors.push_back(webRequest);
    AbstractWebRequestHandler::OnError(webRequest);
  }
  std::vector<WebRequestResult> successes;
  std::vector<WebRequestResult> errors;
};

struct SlackMessage {
  std::string text = "Level 12 is live";
  int level = 12;
  void Fields(Ombrelix::FieldList& f) {
    f("text", text);
    f("level", level);
  }
};

class WebRequestTest : public EngineTest {
 protected:
  // Runs frames in real time until the condition holds or five seconds have passed.
  template <class Condition>
  void StepUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Step();
    }
  }

  // The request the server got whose first line starts with `start`.
  static std::string RequestStarting(LoopbackServer& server, const std::string& start) {
    for (const std::string& request : server.Requests()) {
      if (request.rfind(start, 0) == 0) return request;
    }
    return {};
  }

  Entity owner;
  LoopbackServer server;
};

TEST_F(WebRequestTest, CallbackFormsCallTheirHandlerOnceAndForgetIt) {
  const auto handler = std::make_shared<RecordingHandler>();
  WebRequest::Get(server.Url("/scores"), handler);
  WebRequest::Put(server.Url("/name"), "Zoë", handler);
  WebRequest::Post(server.Url("/hook"), R"({"text":"hi"})", handler);
  EXPECT_EQ(WebRequest::PendingCount(), 3U);
  StepUntil([&] { return handler->successes.size() == 3; });
  ASSERT_EQ(handler->successes.size(), 3U);
  EXPECT_TRUE(handler->errors.empty());
  EXPECT_EQ(WebRequest::PendingCount(), 0U);
  for (const WebRequestResult& result : handler->successes) EXPECT_EQ(result.responseCode, 200);

  EXPECT_EQ(handler->successes[0].text.substr(0, 5), "echo ");
  const std::string put = RequestStarting(server, "PUT /name ");
  EXPECT_THAT(put, testing::EndsWith("\r\n\r\nZoë"));
  EXPECT_THAT(put, testing::Not(testing::HasSubstr("application/json"))) << "a callback PUT sets no content type";
  const std::string post = RequestStarting(server, "POST /hook ");
  EXPECT_THAT(post, testing::HasSubstr("Content-Type: application/json\r\n"));
  EXPECT_THAT(post, testing::EndsWith(R"({"text":"hi"})"));
}

TEST_F(WebRequestTest, AFailureLogsOnlySchemeAndHost) {
  const auto handler = std::make_shared<RecordingHandler>();
  const std::string url =
      fmt::format("http://ann:hunter2@127.0.0.1:{}/missing/T0/B1/secretpart?key=abc", server.Port());
  WebRequest::Get(url, handler);
  StepUntil([&] { return !handler->errors.empty(); });
  ASSERT_EQ(handler->errors.size(), 1U);
  EXPECT_TRUE(handler->successes.empty());
  EXPECT_EQ(handler->errors[0].responseCode, 404);
  EXPECT_EQ(handler->errors[0].url, url) << "the handler itself still gets the whole address";
  EXPECT_EQ(WebRequest::PendingCount(), 0U);

  const std::vector<std::string> errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_THAT(errors[0], testing::HasSubstr("with url : http://127.0.0.1 404\nFailed with message : \n"));
  for (const char* secret : {"secretpart", "key=abc", "hunter2", "ann", "/missing"}) {
    EXPECT_THAT(errors[0], testing::Not(testing::HasSubstr(secret)));
  }
}

TEST_F(WebRequestTest, SchemeAndHostDropsEverythingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://hooks.example.com/services/T0/B1/xyz", "https://hooks.example.com"},
      {"http://user:pw@example.com:8080/a?b#c", "http://example.com"},
      {"https://[::1]:443/path", "https://[::1]"},
      {"https://example.com?token=1", "https://example.com"},
      {"no address at all", "(no address)"},
  };
  for (const auto& [url, shown] : cases) EXPECT_EQ(SchemeAndHost(url), shown) << url;
}

TEST_F(WebRequestTest, TheSharedHeaderIsAppliedOnlyWhenItIsSafe) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"X-Game", "Popcomb 1", true},
      {"X-Game", "application/json", false},
      {"X-Game", "a-b", false},
      {"X-Game", "", false},
      {"X-Game", "caf\xc3\xa9", false},
      {"Bad Name", "abc", false},
      {"X:Game", "abc", false},
      {"", "abc", false},
      {"Authorization", "Bearer abc123", false},
      {"X-Api-Key", "abc123", false},
      {"Cookie", "id 1", false},
  };
  for (const auto& [name, value, isApplied] : cases) {
    EXPECT_EQ(WebRequest::IsHeaderApplicable({name, value}), isApplied) << name << ": " << value;
  }

  const auto handler = std::make_shared<RecordingHandler>();
  WebRequest::requestHeader() = {"X-Game", "Popcomb 1"};
  WebRequest::Get(server.Url("/with"), handler);
  WebRequest::requestHeader() = {"Authorization", "Bearer abc123"};
  WebRequest::Get(server.Url("/without"), handler);
  StepUntil([&] { return handler->successes.size() == 2; });
  EXPECT_THAT(RequestStarting(server, "GET /with "), testing::HasSubstr("X-Game: Popcomb 1\r\n"));
  EXPECT_THAT(RequestStarting(server, "GET /without "), testing::Not(testing::HasSubstr("Authorization")));
}

TEST_F(WebRequestTest, AddressesAndRedirectsStayOnTheWeb) {
  const auto handler = std::make_shared<RecordingHandler>();
  WebRequest::Get("file:///etc/hostname", handler);
  WebRequest::Get(server.Url("/away?to=file:///etc/hostname"), handler);
  WebRequest::Get(server.Url("/away?to=" + server.Url("/landed")), handler);
  StepUntil([&] { return handler->successes.size() + handler->errors.size() == 3; });
  ASSERT_EQ(handler->errors.size(), 2U);
  for (const WebRequestResult& refused : handler->errors) EXPECT_EQ(refused.text, "") << refused.url;
  ASSERT_EQ(handler->successes.size(), 1U);
  EXPECT_EQ(handler->successes[0].text, "echo GET");
  EXPECT_FALSE(RequestStarting(server, "GET /landed ").empty());
  log.TakeErrors();
}

Routine Fetch(std::vector<WebRequestResult>& results, std::string url, std::string content) {
  WebRequest::Task get = WebRequest::GetAsync(url);
  results.push_back(co_await get);
  WebRequest::Task put = WebRequest::PutAsync(url, content);
  results.push_back(co_await put);
  WebRequest::Task post = WebRequest::PostAsync(url, content);
  results.push_back(co_await post);
}

Routine PostOnce(std::vector<WebRequestResult>& results, std::string url) {
  WebRequest::Task post = WebRequest::PostAsync(url, "{}");
  results.push_back(co_await post);
}

Routine PostToHook(bool& isDone, std::string url) {
  const SlackMessage message;
  co_await SlackWebHook::PostToSlack(url, message);
  isDone = true;
}

TEST_F(WebRequestTest, TasksEndWithTheFinishedRequest) {
  std::vector<WebRequestResult> results;
  Routines::Start(&owner, Fetch(results, server.Url("/task"), R"({"a":1})"));
  StepUntil([&] { return results.size() == 3; });
  ASSERT_EQ(results.size(), 3U);
  EXPECT_EQ(results[0].text, "echo GET");
  EXPECT_EQ(results[1].text, "echo PUT");
  EXPECT_EQ(results[2].text, "echo POST");
  for (const WebRequestResult& result : results) EXPECT_EQ(result.url, server.Url("/task"));
  const std::string put = RequestStarting(server, "PUT /task ");
  EXPECT_THAT(put, testing::HasSubstr("Content-Type: application/json\r\n"));
  EXPECT_THAT(put, testing::EndsWith(R"({"a":1})"));
}

TEST_F(WebRequestTest, ATaskToNowhereEndsWithItsError) {
  std::vector<WebRequestResult> results;
  const std::string nowhere = fmt::format("http://127.0.0.1:{}/", LoopbackServer::ClosedPort());
  Routines::Start(&owner, PostOnce(results, nowhere));
  StepUntil([&] { return !results.empty(); });
  ASSERT_EQ(results.size(), 1U);
  EXPECT_EQ(results[0].responseCode, 0);
  EXPECT_FALSE(results[0].error.empty());
  EXPECT_TRUE(log.TakeErrors().empty()) << "a task reports to its caller, not to the log";
}

TEST_F(WebRequestTest, TheWebhookPostsJsonAndLeavesTheHeaderUnapplied) {
  bool isDone = false;
  Routines::Start(&owner, PostToHook(isDone, server.Url("/hook")));
  StepUntil([&] { return isDone; });
  ASSERT_TRUE(isDone);
  const std::string post = RequestStarting(server, "POST /hook ");
  EXPECT_THAT(post, testing::EndsWith(R"({"text":"Level 12 is live","level":12})"));
  // The shared header stays set but fails the test, so the upload's own content type is the only one.
  const auto header = WebRequest::requestHeader();
  EXPECT_EQ(header.first, "Content-Type");
  EXPECT_EQ(header.second, "application/json");
  size_t count = 0;
  for (size_t at = post.find("Content-Type"); at != std::string::npos; at = post.find("Content-Type", at + 1)) ++count;
  EXPECT_EQ(count, 1U);
}

}  // namespace
}  // namespace popcomb
