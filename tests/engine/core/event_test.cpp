/*
 * Checks that an event calls its listeners in the order they were added, logs an exception from
 * one and carries on with the next, and drops listeners by number or with their owner.
 */
#include "engine/core/event.h"

#include "engine/scene/node.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using EventTest = EngineTest;

TEST_F(EventTest, ListenersHearInOrderWhileTheirOwnersLiveAndAFailingOneStopsNoOther) {
  Event<int> scored;
  std::vector<std::string> heard;
  const Ref<Node> board = NewNode("Board");
  const Ref<Node> popup = NewNode("Popup");
  scored.Add(board, [&heard](int points) { heard.push_back("board " + std::to_string(points)); });
  scored.Add(popup, [](int) { throw std::runtime_error("the popup is gone"); });
  const int removed = scored.Add(board, [&heard](int) { heard.emplace_back("removed"); });
  scored.Add(popup, [&heard](int points) { heard.push_back("popup " + std::to_string(points)); });
  scored.Remove(removed);

  scored(3);
  EXPECT_THAT(heard, testing::ElementsAre("board 3", "popup 3"));
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("the popup is gone"));

  // No Remove is needed: both of the popup's listeners, the throwing one included, fall silent
  // with their node.
  DestroyNow(popup);
  heard.clear();
  scored(4);
  EXPECT_THAT(heard, testing::ElementsAre("board 4"));
}

}  // namespace
}  // namespace popcomb
