// Plain web requests for the publisher's small services: GET, PUT and POST, each either reporting to a handler
// when it completes or awaited by a routine.
//
//   WebRequest::Get(url, std::make_shared<ScoreUpload>());
//
//   Routine Board::Send() {
//     const WebRequestResult result = co_await WebRequest::PostAsync(url, json);
//     if (!result.error.empty()) co_return;
//   }
//
// Only http and https go out, redirects included; certificates are checked and every request has a time-out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/http/http.h"
#include "engine/motion/routine.h"

namespace popcomb {

// A finished request, as the handlers and tasks see it.
struct WebRequestResult {
  std::string url;
  // 0 when no answer came.
  int responseCode = 0;
  // Empty on success.
  std::string error;
  std::string text;
};

// Receives the outcome of a callback-form request: exactly one of the two, once, on the main thread.
class IWebRequestHandler {
 public:
  virtual ~IWebRequestHandler() = default;
  virtual void OnSuccess(const WebRequestResult& webRequest) = 0;
  virtual void OnError(const WebRequestResult& webRequest) = 0;
};

// Logs a failure. The log names only the scheme and host: a path may carry a key, and a webhook's whole address
// is its secret.
class AbstractWebRequestHandler : public IWebRequestHandler {
 public:
  void OnError(const WebRequestResult& webRequest) override;
};

// "https://hooks.example.com/T0/B1/secret" -> "https://hooks.example.com": no user, port, path or query.
std::string SchemeAndHost(const std::string& url);

// A header name is an HTTP token: letters, digits and !#$%&'*+-.^_`|~, at least one.
bool IsHeaderToken(const std::string& name);

class WebRequest {
 public:
  using Header = std::pair<std::string, std::string>;

  static constexpr double kTimeoutSeconds = 30;

  // The (name, value) put on every request; empty at start. It reaches whatever host a request goes to, so it is
  // applied only when the name is a token that names no credential and the value holds only letters, digits and
  // spaces.
  static Header& requestHeader();
  static bool IsHeaderApplicable(const Header& header);
  static void SetRequestHeader(HttpRequest& request);

  // Callback forms. The handler is kept until its request completes.
  static void Get(const std::string& url, std::shared_ptr<IWebRequestHandler> handler);
  static void Put(const std::string& url, const std::string& content, std::shared_ptr<IWebRequestHandler> handler);
  static void Post(const std::string& url, const std::string& content, std::shared_ptr<IWebRequestHandler> handler);
  static void SendAndCache(HttpRequest request, std::shared_ptr<IWebRequestHandler> handler);
  // Requests whose handler has not been called yet.
  static size_t PendingCount();

  // Task forms: the result is the finished request; network and HTTP errors are in its error text.
  class Task;
  static Task GetAsync(const std::string& url);
  static Task PutAsync(const std::string& url, const std::string& content);
  static Task PostAsync(const std::string& url, const std::string& content);
  static Task SendAndCacheAsync(HttpRequest request);
};

// What a routine awaits. Trivially copyable, as everything a co_await makes must be.
class WebRequest::Task {
 public:
  explicit Task(uint64_t id, Http::Call call) : _id(id), _call(call) {}
  bool await_ready() const { return _call.await_ready(); }
  void await_suspend(Routine::Frame frame) { _call.await_suspend(frame); }
  WebRequestResult await_resume() const;

 private:
  uint64_t _id;
  Http::Call _call;
};

}  // namespace popcomb
