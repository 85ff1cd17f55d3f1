/*
 * Sends requests to a small server on the loopback address and checks what it received and what
 * the callbacks or an awaiting routine get back. Answers are delivered while frames run, so a test
 * sends, steps frames until its condition holds, and then looks at the results. Each request names
 * an owner, whose end drops the answer. The last test ends a run while a request is still open.
 */
#include "engine/http/http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace popcomb {
namespace {

class HttpTest : public EngineTest {
 protected:
  // Runs frames, in real time, until the condition holds or five seconds have passed.
  template <class Condition>
  void StepUntil(Condition condition) {
    // The network keeps real time, so the limit is taken from the steady clock and not from the
    // engine's. Running out of time is not reported here, so a caller has to check its condition
    // again afterwards. The short sleep gives the server a chance to answer between frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Step();
    }
  }

  // Outlives the locals of a test body, so requests made with it keep their owner for the whole
  // test.
  Entity owner;
};

TEST_F(HttpTest, RequestsCarryTheirMethodBodyAndHeaders) {
  LoopbackServer server;
  std::vector<HttpResponse> responses;
  const auto keep = [&](const HttpResponse& response) { responses.push_back(response); };
  Http::Get(server.Url("/scores"), &owner, keep);
  Http::Put(server.Url("/name"), "Ann", "", &owner, keep);
  Http::Send({.url = server.Url("/hook"),
              .method = "POST",
              .body = R"({"text":"hi"})",
              .contentType = "application/json",
              .headerName = "X-Game",
              .headerValue = "Popcomb 1"},
             &owner, keep);
  EXPECT_TRUE(responses.empty()) << "answers arrive in a frame, never inside the call";
  StepUntil([&] { return responses.size() == 3; });
  ASSERT_EQ(responses.size(), 3U);
  for (const HttpResponse& response : responses) {
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.code, 200);
    EXPECT_THAT(response.body, testing::StartsWith("echo "));
  }

  std::vector<std::string> requests = server.Requests();
  // The three requests may reach the server in any order. Sorted as text they stand as GET, POST,
  // PUT, which the indices below rely on.
  std::sort(requests.begin(), requests.end());
  ASSERT_EQ(requests.size(), 3U);
  EXPECT_THAT(requests[0], testing::StartsWith("GET /scores "));
  EXPECT_THAT(requests[1], testing::StartsWith("POST /hook "));
  EXPECT_THAT(requests[1], testing::HasSubstr("Content-Type: application/json\r\n"));
  EXPECT_THAT(requests[1], testing::HasSubstr("X-Game: Popcomb 1\r\n"));
  // The blank line ends the headers, so this checks that the body follows it unchanged and is the
  // last thing sent.
  EXPECT_THAT(requests[1], testing::EndsWith("\r\n\r\n{\"text\":\"hi\"}"));
  EXPECT_THAT(requests[2], testing::StartsWith("PUT /name "));
  EXPECT_THAT(requests[2], testing::Not(testing::HasSubstr("Content-Type")));
  EXPECT_THAT(requests[2], testing::EndsWith("\r\n\r\nAnn"));
}

TEST_F(HttpTest, AnErrorCodeIsAFailureWithItsBody) {
  LoopbackServer server;
  std::optional<HttpResponse> response;
  Http::Get(server.Url("/missing"), &owner, [&](const HttpResponse& answer) { response = answer; });
  StepUntil([&] { return response.has_value(); });
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->Succeeded());
  EXPECT_EQ(response->code, 404);
  // A 404 is a complete answer: the code and body are kept, and the error text is filled in as
  // well.
  EXPECT_THAT(response->error, testing::HasSubstr("404"));
  EXPECT_EQ(response->body, "nothing here");
}

TEST_F(HttpTest, AnUnreachableServerGivesAnErrorAndNoCode) {
  const int port = LoopbackServer::ClosedPort();
  std::optional<HttpResponse> response;
  Http::Post(fmt::format("http://127.0.0.1:{}/", port), "{}", "application/json", &owner,
             [&](const HttpResponse& answer) { response = answer; });
  StepUntil([&] { return response.has_value(); });
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->Succeeded());
  // Without a connection there is no status to report, so the code stays 0 and the error text
  // alone tells of the failure.
  EXPECT_EQ(response->code, 0);
  EXPECT_FALSE(response->error.empty());
}

TEST_F(HttpTest, AnAnswerIsDroppedWithItsOwnerAndBadRequestsFail) {
  LoopbackServer server;
  bool called = false;
  {
    // Ends at the closing brace, before a frame has run, so the answer finds its owner gone.
    const Entity shortLived;
    Http::Get(server.Url(), &shortLived, [&](const HttpResponse&) { called = true; });
  }
  std::optional<HttpResponse> refused;
  // The line break in the value would start a second header, so the request fails with an error
  // passed to the callback.
  Http::Send({.url = server.Url(), .headerName = "X-Name", .headerValue = "a\r\nX-Other: b"}, &owner,
             [&](const HttpResponse& answer) { refused = answer; });
  std::optional<HttpResponse> notWeb;
  Http::Get("file:///etc/hostname", &owner, [&](const HttpResponse& answer) { notWeb = answer; });
  StepUntil([&] { return refused && notWeb; });
  // The two failures may arrive before the server's answer does, so more frames run before the
  // dropped callback is checked.
  Step(10);
  EXPECT_FALSE(called);
  ASSERT_TRUE(refused && notWeb);
  EXPECT_THAT(refused->error, testing::HasSubstr("line break"));
  EXPECT_FALSE(notWeb->Succeeded());
  EXPECT_TRUE(notWeb->body.empty());
}

struct Board : Entity {
  std::vector<std::string> steps;

  Routine Refresh(std::string url) {
    steps.emplace_back("asked");
    // The url and the request both live in the coroutine's frame, so they last through the wait
    // below.
    const HttpRequest request{.url = url};
    const HttpResponse response = co_await Http::Fetch(request);
    steps.push_back(fmt::format("{} {}", response.code, response.body));
  }
};

TEST_F(HttpTest, ARoutineAwaitsTheAnswer) {
  LoopbackServer server;
  Board board;
  Routines::Start(&board, board.Refresh(server.Url()));
  EXPECT_THAT(board.steps, testing::ElementsAre("asked"));
  StepUntil([&] { return board.steps.size() == 2; });
  EXPECT_THAT(board.steps, testing::ElementsAre("asked", "200 echo GET"));
}

TEST_F(HttpTest, ARunEndsWithoutWaitingForSlowRequests) {
  // Listens but never answers.
  const int silent = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The system completes connections to a listening socket by itself, so the client connects and
  // then waits for an answer that is never written.
  ASSERT_EQ(listen(silent, 4), 0);
  socklen_t length = sizeof address;
  // The port was left at 0, which lets bind pick a free one; this reads back which one it was.
  getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
  Http::Get(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)), &owner,
            [](const HttpResponse&) { ADD_FAILURE() << "answered after its run"; });
  Step();
  const auto start = std::chrono::steady_clock::now();
  Restart();
  // The bound is generous for slow machines, yet still catches a restart that waits on the open
  // request.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  close(silent);
}

}  // namespace
}  // namespace popcomb
