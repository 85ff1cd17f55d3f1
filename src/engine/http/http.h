// Web requests. They run off the main thread; the answer arrives on the main thread, in the frame after it came,
// either to a completion bound to an owner or to a routine that awaits it:
//
//   Http::Get(url, this, [this](const HttpResponse& response) { if (response.Succeeded()) Show(response.body); });
//
//   Routine Board::Refresh() {
//     const HttpRequest request{.url = url};
//     const HttpResponse response = co_await Http::Fetch(request);
//     ...
//   }
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/motion/routine.h"

namespace popcomb {

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  // Sent as it is, for PUT and POST.
  std::string body;
  // Empty sends no content type.
  std::string contentType;
  // One more header, when it has a name.
  std::string headerName;
  std::string headerValue;
  // 0 or less takes this default.
  double timeoutSeconds = 30;
};

struct HttpResponse {
  // 0 when no answer came.
  int code = 0;
  std::string body;
  // Empty when an answer came with a code below 400; otherwise why not.
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

namespace detail {
bool IsHttpAnswered(void* id);
}

namespace Http {

using Completion = std::function<void(const HttpResponse&)>;

// The completion runs once, on the main thread; not at all once its owner is gone.
void Send(HttpRequest request, Owner owner, Completion completion);
void Get(std::string url, Owner owner, Completion completion);
void Put(std::string url, std::string body, std::string contentType, Owner owner, Completion completion);
void Post(std::string url, std::string body, std::string contentType, Owner owner, Completion completion);

// What a routine awaits; the answer is the result of the co_await.
class Call {
 public:
  explicit Call(uint64_t id) : _id(id) {}
  bool await_ready() const;
  void await_suspend(Routine::Frame frame) {
    detail::Suspend(frame, {detail::Wait::Kind::Condition, 0, detail::IsHttpAnswered, &_id});
  }
  HttpResponse await_resume() const;

 private:
  uint64_t _id;
};

// Make the request before the co_await: g++ 12 frees a temporary of a co_await expression twice, so
// `co_await Http::Fetch({.url = url})` would crash where `co_await Http::Fetch(request)` does not.
Call Fetch(const HttpRequest& request);

// For the frame loop: hands the answers that have come to their completions and routines.
void DeliverFinished();

}  // namespace Http
}  // namespace popcomb
