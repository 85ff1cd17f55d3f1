// Posts a JSON message to a chat service's incoming webhook. The address is the caller's: the game keeps none,
// since a webhook's address is all it takes to post to it.
//
//   StartRoutine(SlackWebHook::PostToSlack(hookUrl, R"({"text": "Build 12 is out"})"));
#pragma once

#include <string>

#include "engine/motion/routine.h"
#include "framework/data/record_json.h"

namespace popcomb {

class SlackWebHook {
 public:
  // Ends when the post has finished, however it went.
  static Routine PostToSlack(std::string hookUrl, std::string json);

  // Any record: its fields become the JSON message.
  template <class T>
  requires Ombrelix::IsRecord<T>
  static Routine PostToSlack(std::string hookUrl, const T& obj) {
    return PostToSlack(std::move(hookUrl), Ombrelix::WriteJson(obj));
  }
};

}  // namespace popcomb
