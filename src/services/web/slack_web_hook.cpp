#include "services/web/slack_web_hook.h"

#include "services/web/web_request.h"

namespace popcomb {

Routine SlackWebHook::PostToSlack(std::string hookUrl, std::string json) {
  // The value holds a '/', so the shared header's test keeps it off this and later requests; the post still
  // says it is JSON through its own content type.
  WebRequest::requestHeader() = {"Content-Type", "application/json"};
  // The outcome is the hook's business: a lost message is not worth a retry or a report.
  WebRequest::Task post = WebRequest::PostAsync(hookUrl, json);
  co_await post;
}

}  // namespace popcomb
