/*
 * Runs each web request with curl on a thread of its own and brings the answer back to the main
 * thread. Start creates a Job shared by both sides and lists it as pending; Perform fills in the
 * response on the request's thread. Once per frame DeliverFinished collects the finished jobs,
 * then either calls the completion or puts the answer in `delivered`, where a waiting routine
 * finds it. Apart from the Job, all state belongs to the main thread and needs no lock.
 */
#include "engine/http/http.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace popcomb::Http {
namespace {

// Shared between the main thread and the request's own thread; the answer is read only once `isFinished` is set.
struct Job {
  HttpRequest request;
  HttpResponse response;
  std::atomic<bool> isFinished = false;
  // Set by the main thread and read by Progress on the request's thread; the request ends only
  // when curl next asks.
  std::atomic<bool> isCancelled = false;
};

// The main thread's record of a request. Its thread must be joined before the record is destroyed,
// since destroying a joinable std::thread ends the program.
struct Pending {
  uint64_t id = 0;
  std::shared_ptr<Job> job;
  std::thread thread;
  // Chooses the way back: true leaves the answer in `delivered` and ignores owner and completion,
  // which Fetch leaves empty.
  bool isAwaited = false;
  Owner owner;
  Completion completion;
};

struct HttpState {
  uint64_t lastId = 0;
  std::vector<Pending> pending;
  // Answers that an awaiting routine has not taken yet.
  std::map<uint64_t, HttpResponse> delivered;

  HttpState() = default;
  HttpState(const HttpState&) = delete;
  HttpState& operator=(const HttpState&) = delete;
  // A run ends with no request left running.
  ~HttpState() {
    // All are cancelled before the first join, so that they wind down together instead of one
    // after another.
    for (Pending& request : pending) request.job->isCancelled = true;
    for (Pending& request : pending) request.thread.join();
  }
};

HttpState& State() { return PerRun<HttpState>(); }

size_t Receive(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  // Curl takes any other count as a write error and aborts the transfer.
  return size * count;
}

int Progress(void* job, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Anything but 0 makes curl abort, and curl_easy_perform then returns an error.
  return static_cast<Job*>(job)->isCancelled ? 1 : 0;
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != text.npos; }

struct FreeHeaders {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct FreeCurl {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// Runs on the request's thread and reports every failure it detects through response.error, so the
// job finishes in the same way whether or not an answer came.
void Perform(Job& job) {
  const HttpRequest& request = job.request;
  HttpResponse& response = job.response;
  // A line break would let the value add headers or a body of its own.
  if (HasLineBreak(request.headerName) || HasLineBreak(request.headerValue) || HasLineBreak(request.contentType)) {
    response.error = "A header of the request holds a line break";
    return;
  }
  const std::unique_ptr<CURL, FreeCurl> curl(curl_easy_init());
  if (!curl) {
    response.error = "Cannot start a web request";
    return;
  }
  CURL* handle = curl.get();
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
  // Keeps curl from using signals for its timeouts, which does not work with several threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
  // Certificates are checked whatever the library's defaults, and no request waits for ever.
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // The fallback reads the default from a fresh HttpRequest, so the number stands only in the
  // header: 0 gives 30 s, passed on as 30000 ms.
  const double timeout = request.timeoutSeconds > 0 ? request.timeoutSeconds : HttpRequest{}.timeoutSeconds;
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
  // Curl leaves the progress callback off by default; without this line a cancelled request would
  // run to its end.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &job);
  if (request.method == "GET") {
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  } else {
    // This changes only the method's name; the POSTFIELDS options below are what make curl send a
    // body.
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // Curl keeps this pointer without copying the bytes, so the job's request must stay unchanged
    // until the transfer is over. The explicit size lets the body hold zero bytes.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }

  // A header without a value removes curl's own: otherwise curl may announce a larger body with
  // "Expect: 100-continue" and wait for the server's reply before sending it.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  // Without a content type of its own, curl would call the body a form.
  headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
  if (!request.headerName.empty()) {
    headers = curl_slist_append(headers, (request.headerName + ": " + request.headerValue).c_str());
  }
  // Curl does not copy the list either, so it has to live until curl_easy_perform returns.
  const std::unique_ptr<curl_slist, FreeHeaders> headerList(headers);
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);

  const CURLcode outcome = curl_easy_perform(handle);
  long code = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
  response.code = static_cast<int>(code);
  // An error code from the server is still a completed transfer for curl: a 404 gives CURLE_OK,
  // keeps its body and gets its error text in the second branch.
  if (outcome != CURLE_OK) {
    response.error = errorText[0] ? errorText : curl_easy_strerror(outcome);
  } else if (code >= 400) {
    response.error = fmt::format("The server answered {}", code);
  }
}

uint64_t Start(HttpRequest request, bool isAwaited, Owner owner, Completion completion) {
  static std::once_flag started;
  // The global setup has to be done before any request's thread uses curl.
  std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  HttpState& state = State();
  auto job = std::make_shared<Job>();
  job->request = std::move(request);
  // The lambda holds its own share of the job. `isFinished` is set last, because from then on the
  // main thread may read the response.
  std::thread thread([job] {
    Perform(*job);
    job->isFinished = true;
  });
  state.pending.push_back({++state.lastId, std::move(job), std::move(thread), isAwaited, owner, std::move(completion)});
  return state.lastId;
}

}  // namespace

void Send(HttpRequest request, Owner owner, Completion completion) {
  Start(std::move(request), false, owner, std::move(completion));
}

void Get(std::string url, Owner owner, Completion completion) {
  Send({.url = std::move(url)}, owner, std::move(completion));
}

void Put(std::string url, std::string body, std::string contentType, Owner owner, Completion completion) {
  Send({.url = std::move(url), .method = "PUT", .body = std::move(body), .contentType = std::move(contentType)}, owner,
       std::move(completion));
}

void Post(std::string url, std::string body, std::string contentType, Owner owner, Completion completion) {
  Send({.url = std::move(url), .method = "POST", .body = std::move(body), .contentType = std::move(contentType)}, owner,
       std::move(completion));
}

// The request starts here, not at the co_await, so several can be fetched first and awaited
// afterwards while they run side by side.
Call Fetch(const HttpRequest& request) { return Call(Start(request, true, {}, {})); }

bool Call::await_ready() const { return State().delivered.contains(_id); }

HttpResponse Call::await_resume() const {
  HttpState& state = State();
  const auto found = state.delivered.find(_id);
  if (found == state.delivered.end()) return {.error = "The request was lost"};
  HttpResponse response = std::move(found->second);
  // The answer is moved out and forgotten, so awaiting the same call a second time gives "The
  // request was lost".
  state.delivered.erase(found);
  return response;
}

void DeliverFinished() {
  HttpState& state = State();
  std::vector<Pending> finished;
  for (auto request = state.pending.begin(); request != state.pending.end();) {
    // Nobody waits for the answer of a request whose owner is gone.
    if (!request->isAwaited && !request->owner) request->job->isCancelled = true;
    // A cancelled request also stays pending until its thread reports the end, so the join below
    // has next to nothing to wait for.
    if (request->job->isFinished) {
      finished.push_back(std::move(*request));
      request = state.pending.erase(request);
    } else {
      ++request;
    }
  }
  // Completions run only after the walk over `pending` is done, since one that sends a new request
  // adds to that list and would invalidate the iterator.
  for (Pending& request : finished) {
    request.thread.join();
    if (request.isAwaited) {
      state.delivered[request.id] = std::move(request.job->response);
    } else if (request.owner) {
      Guarded([&] { request.completion(request.job->response); });
    }
  }
}

}  // namespace popcomb::Http

namespace popcomb::detail {

// The id points into the Call that suspended the routine, so that Call must outlive the wait.
bool IsHttpAnswered(void* id) { return Http::State().delivered.contains(*static_cast<const uint64_t*>(id)); }

}  // namespace popcomb::detail
