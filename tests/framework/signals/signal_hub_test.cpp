/*
 * Checks how a signal hub hands out signals and how their handlers are added, called and removed.
 * Get returns the same signal for a class each time, and Dispatch passes its arguments to the
 * handlers in the order they were added. Handlers can be removed one at a time from a signal, or
 * through the hub by the object they were added for.
 */
#include "framework/signals/signal_hub.h"

#include "framework/signals/game_signals.h"
#include "tests/support/engine_test.h"

namespace popcomb::Ombrelix {
namespace {

class CoinPanel : public Entity {
 public:
  void OnCoinsChanged(int before, int after) { heard.push_back(fmt::format("{}->{}", before, after)); }
  std::vector<std::string> heard;
};

class SignalHubTest : public EngineTest {
 protected:
  SignalHub hub;
  // A reference into hub, so hub has to be declared before it.
  InventoryChangedSignal& coins = hub.Get<InventoryChangedSignal>();
  CoinPanel panel;
  CoinPanel other;
};

TEST_F(SignalHubTest, TheSameHandlerTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
  coins.AddListener(&panel, {&panel, &CoinPanel::OnCoinsChanged});
  coins.AddListener(&panel, {&panel, &CoinPanel::OnCoinsChanged});
  coins.AddListener(&other, {&other, &CoinPanel::OnCoinsChanged});
  coins.Dispatch(1, 2);
  // A newly built handler with the same object and method is enough to match. It takes out one of
  // the panel's two entries, so the panel hears 1->2 twice but 2->3 once.
  coins.RemoveListener({&panel, &CoinPanel::OnCoinsChanged});
  coins.Dispatch(2, 3);
  EXPECT_THAT(panel.heard, testing::ElementsAre("1->2", "1->2", "2->3"));
  EXPECT_THAT(other.heard, testing::ElementsAre("1->2", "2->3"));
  coins.RemoveListener({&other, &CoinPanel::OnCoinsChanged});
  // The other's only entry is already gone, so this removes nothing and the panel's remaining one
  // still counts.
  coins.RemoveListener({&other, &CoinPanel::OnCoinsChanged});
  EXPECT_EQ(coins.ListenerCount(), 1);
}

TEST_F(SignalHubTest, RemovingAnObjectsListenersEmptiesEverySignalItListenedTo) {
  coins.AddListener(&panel, {&panel, &CoinPanel::OnCoinsChanged});
  coins.AddListener(&other, {&other, &CoinPanel::OnCoinsChanged});
  hub.Get<UpgradedSignal>().AddListener(&other, {&other, &CoinPanel::OnCoinsChanged});
  // Empties whole signals, not just the panel's entries: coins held two handlers and ends with
  // none. The upgrade signal keeps its one because the panel was never added to it.
  hub.RemoveAllListeners(&panel);
  EXPECT_EQ(coins.ListenerCount(), 0) << "the other's handler goes too";
  EXPECT_EQ(hub.Get<UpgradedSignal>().ListenerCount(), 1);
  hub.RemoveAllListeners(&panel);
  EXPECT_EQ(hub.Get<UpgradedSignal>().ListenerCount(), 1);
}

TEST_F(SignalHubTest, ADispatchCallsTheHandlersAsTheyStoodWhenItBegan) {
  std::vector<std::string> heard;
  // Starts with an empty action so that the real one, assigned next, can capture once by reference
  // and remove it from inside its own call.
  SignalHandler<> once(&panel, [] {});
  once = SignalHandler<>(&panel, [&] {
    heard.emplace_back("once");
    hub.Get<RoundStart>().RemoveListener(once);
    hub.Get<RoundStart>().AddListener({}, {&panel, [&] { heard.emplace_back("late"); }});
  });
  hub.Get<RoundStart>().AddListener(&panel, once);
  hub.Get<RoundStart>().AddListener(&panel, {&panel, [&] { heard.emplace_back("always"); }});
  // The first dispatch gives once and always, though once is removed and late is added during it.
  // The second gives always and late.
  hub.Get<RoundStart>().Dispatch();
  hub.Get<RoundStart>().Dispatch();
  EXPECT_THAT(heard, testing::ElementsAre("once", "always", "always", "late"));
}

TEST_F(SignalHubTest, OneInstancePerClassAndANewHubForgetsWhoListened) {
  EXPECT_EQ(&hub.Get<InventoryChangedSignal>(), &coins);
  coins.AddListener(&panel, {&panel, &CoinPanel::OnCoinsChanged});
  // Constructing another hub clears the record of who listened, so the removal on the older hub
  // finds nothing and its signal keeps the handler.
  const SignalHub newer;
  hub.RemoveAllListeners(&panel);
  EXPECT_EQ(coins.ListenerCount(), 1);
}

TEST_F(SignalHubTest, AHandlerWhoseOwnerIsGoneIsNotCalled) {
  {
    // Destroyed at the end of the block without removing its handler, so the dispatch below meets
    // an entry whose owner is gone.
    CoinPanel gone;
    coins.AddListener(&gone, {&gone, &CoinPanel::OnCoinsChanged});
  }
  coins.AddListener(&panel, {&panel, &CoinPanel::OnCoinsChanged});
  coins.Dispatch(0, 5);
  EXPECT_THAT(panel.heard, testing::ElementsAre("0->5"));
}

}  // namespace
}  // namespace popcomb::Ombrelix
