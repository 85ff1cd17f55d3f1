/*
 * Sends GET, PUT and POST requests through Http in two forms that share one per-run state and one
 * id counter. Both forms add the shared header when it passes its test, and both set the time-out.
 * The callback form files the handler under the request's id, and the completion takes it out
 * again and calls it. The task form files only the address, which await_resume collects when the
 * routine goes on. Both outcomes pass through ResultOf, so handlers and routines see the same
 * record.
 */
#include "services/web/web_request.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace popcomb {
namespace {

constexpr const char* kJsonContentType = "application/json";

// Header names that carry who the player is or what they may do; the shared header goes to every host.
constexpr std::array<std::string_view, 7> kCredentialWords = {"auth",   "cookie",   "token",  "key",
                                                              "secret", "password", "session"};

struct WebRequestState {
  // Owns the callback-form completions for the run.
  Entity owner;
  WebRequest::Header requestHeader;
  // Raised before use by both forms, so the first id is 1 and no id stands in both maps.
  uint64_t lastId = 0;
  // idToResult: the handler of each pending callback-form request.
  std::map<uint64_t, std::shared_ptr<IWebRequestHandler>> idToResult;
  // The address of each pending task.
  std::map<uint64_t, std::string> taskUrls;
};

WebRequestState& State() { return PerRun<WebRequestState>(); }

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The word may stand anywhere in the name and in any case: "X-Api-Key" is lowered to "x-api-key"
// and matches "key", and so would "Monkey".
bool NamesCredential(const std::string& name) {
  const std::string lower = Lower(name);
  return std::any_of(kCredentialWords.begin(), kCredentialWords.end(),
                     [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

HttpRequest Buffered(const std::string& method, const std::string& url, const std::string& content,
                     const std::string& contentType) {
  HttpRequest request;
  request.url = url;
  request.method = method;
  // Our strings are UTF-8 already, so the body goes as it is.
  request.body = content;
  request.contentType = contentType;
  return request;
}

WebRequestResult ResultOf(const std::string& url, const HttpResponse& response) {
  return {.url = url, .responseCode = response.code, .error = response.error, .text = response.body};
}

}  // namespace

void AbstractWebRequestHandler::OnError(const WebRequestResult& webRequest) {
  Log::Error("[WebRequest] Request with url : {} {}\nFailed with message : \n{}", SchemeAndHost(webRequest.url),
             webRequest.responseCode, webRequest.error);
}

std::string SchemeAndHost(const std::string& url) {
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return "(no address)";
  const size_t hostStart = schemeEnd + 3;
  // When nothing follows the host the search gives npos, and min turns that into the end of the
  // text.
  const size_t authorityEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
  std::string authority = url.substr(hostStart, authorityEnd - hostStart);
  // A user and password before the host are the first thing to keep out of a log.
  const size_t at = authority.rfind('@');
  if (at != std::string::npos) authority.erase(0, at + 1);
  // An IPv6 host has colons of its own, so it is cut after its bracket: "[::1]:8080" becomes
  // "[::1]".
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close != std::string::npos) authority.erase(close + 1);
  } else {
    const size_t colon = authority.find(':');
    if (colon != std::string::npos) authority.erase(colon);
  }
  return url.substr(0, schemeEnd) + "://" + authority;
}

bool IsHeaderToken(const std::string& name) {
  constexpr std::string_view kTokenMarks = "!#$%&'*+-.^_`|~";
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(),
                     [&](char c) { return IsAsciiLetterOrDigit(c) || kTokenMarks.find(c) != std::string_view::npos; });
}

WebRequest::Header& WebRequest::requestHeader() { return State().requestHeader; }

// The empty pair of a fresh run fails here, so no header goes out until one is set. A value of
// "12" passes, while "1.2" fails on its dot.
bool WebRequest::IsHeaderApplicable(const Header& header) {
  const auto& [name, value] = header;
  if (value.empty() || !IsHeaderToken(name) || NamesCredential(name)) return false;
  return std::all_of(value.begin(), value.end(), [](char c) { return IsAsciiLetterOrDigit(c) || c == ' '; });
}

// A header that fails the test is left off without a word, and the request still goes out.
void WebRequest::SetRequestHeader(HttpRequest& request) {
  const Header& header = requestHeader();
  if (!IsHeaderApplicable(header)) return;
  request.headerName = header.first;
  request.headerValue = header.second;
}

void WebRequest::Get(const std::string& url, std::shared_ptr<IWebRequestHandler> handler) {
  SendAndCache(Buffered("GET", url, {}, {}), std::move(handler));
}

void WebRequest::Put(const std::string& url, const std::string& content, std::shared_ptr<IWebRequestHandler> handler) {
  SendAndCache(Buffered("PUT", url, content, {}), std::move(handler));
}

void WebRequest::Post(const std::string& url, const std::string& content, std::shared_ptr<IWebRequestHandler> handler) {
  SendAndCache(Buffered("POST", url, content, kJsonContentType), std::move(handler));
}

void WebRequest::SendAndCache(HttpRequest request, std::shared_ptr<IWebRequestHandler> handler) {
  SetRequestHeader(request);
  request.timeoutSeconds = kTimeoutSeconds;
  WebRequestState& state = State();
  const uint64_t id = ++state.lastId;
  // A null handler gets no entry: the request is sent all the same, and its completion finds
  // nothing to call.
  if (handler) state.idToResult[id] = std::move(handler);
  // Copied before the request is moved away below, since the result has to name its address.
  const std::string url = request.url;
  Http::Send(std::move(request), &state.owner, [id, url](const HttpResponse& response) {
    WebRequestState& current = State();
    const auto found = current.idToResult.find(id);
    // A completion without an entry is nobody's.
    if (found == current.idToResult.end()) return;
    // The handler leaves the map before it is called, so PendingCount no longer includes it and it
    // may start requests of its own. This local pointer keeps it alive until the call returns.
    const std::shared_ptr<IWebRequestHandler> entry = std::move(found->second);
    current.idToResult.erase(found);
    const WebRequestResult result = ResultOf(url, response);
    if (result.error.empty()) {
      entry->OnSuccess(result);
    } else {
      entry->OnError(result);
    }
  });
}

// Task forms and requests sent with a null handler are not counted, as neither has an entry here.
size_t WebRequest::PendingCount() { return State().idToResult.size(); }

WebRequest::Task WebRequest::GetAsync(const std::string& url) {
  return SendAndCacheAsync(Buffered("GET", url, {}, {}));
}

WebRequest::Task WebRequest::PutAsync(const std::string& url, const std::string& content) {
  return SendAndCacheAsync(Buffered("PUT", url, content, kJsonContentType));
}

WebRequest::Task WebRequest::PostAsync(const std::string& url, const std::string& content) {
  return SendAndCacheAsync(Buffered("POST", url, content, kJsonContentType));
}

WebRequest::Task WebRequest::SendAndCacheAsync(HttpRequest request) {
  SetRequestHeader(request);
  request.timeoutSeconds = kTimeoutSeconds;
  WebRequestState& state = State();
  const uint64_t id = ++state.lastId;
  // A Task must stay trivially copyable and so cannot hold a string; it carries the id, and the
  // address waits here.
  state.taskUrls[id] = request.url;
  return Task(id, Http::Fetch(request));
}

// The address is moved out and its entry erased, so it can be collected once; with no entry left
// the result has an empty url.
WebRequestResult WebRequest::Task::await_resume() const {
  WebRequestState& state = State();
  std::string url;
  if (const auto found = state.taskUrls.find(_id); found != state.taskUrls.end()) {
    url = std::move(found->second);
    state.taskUrls.erase(found);
  }
  return ResultOf(url, _call.await_resume());
}

}  // namespace popcomb
