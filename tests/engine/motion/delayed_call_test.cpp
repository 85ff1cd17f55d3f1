/*
 * Schedules calls on a component and steps frames to see when, and in which order, they fire.
 * After and Every count game time, which the time scale stretches or stops, while AfterReal counts
 * real time. A call ends with its owner or when it is cancelled through its handle.
 */
#include "engine/motion/delayed_call.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class DelayedCallTest : public EngineTest {
 protected:
  Ref<Component> owner = NewNode("Owner")->Add<Component>();
  std::vector<std::string> calls;
  Action Note(std::string what) {
    // Copies the text but refers to the fixture, whose list gathers the calls in the order they
    // fire.
    return [this, what] { calls.push_back(what); };
  }
};

TEST_F(DelayedCallTest, ADelayOfZeroIsTheNextFrameAndLongerOnesComeInOrder) {
  owner->After(0.2, Note("later"));
  owner->After(0.1, Note("sooner"));
  owner->After(0, Note("next"));
  EXPECT_TRUE(calls.empty());
  Step();
  EXPECT_THAT(calls, testing::ElementsAre("next"));
  engine->Step(0.3);  // One long frame: both are due, the earlier first.
  EXPECT_THAT(calls, testing::ElementsAre("next", "sooner", "later"));
}

TEST_F(DelayedCallTest, CallsFireOnHiddenOwnersEndWithThemAndCanBeCancelled) {
  owner->node->SetActive(false);
  owner->After(0.1, Note("hidden"));
  const CallHandle cancelled = owner->After(0.1, Note("cancelled"));
  cancelled.Cancel();
  EXPECT_FALSE(cancelled.IsPending());
  const CallHandle orphan = owner->After(0.2, Note("orphan"));
  StepSeconds(0.15);
  EXPECT_THAT(calls, testing::ElementsAre("hidden"));
  // The orphan was due at 0.2 s and only 0.15 s have passed, so it goes unfired.
  DestroyNow(owner->node);
  EXPECT_FALSE(orphan.IsPending());
  StepSeconds(0.2);
  EXPECT_THAT(calls, testing::ElementsAre("hidden"));
}

TEST_F(DelayedCallTest, CallsOnTheTwoClocksComeInTheOrderInWhichTheyFellDue) {
  Time::SetScale(0.5F);
  StepSeconds(1);
  // Game time now lags half a second behind real time.
  owner->After(0.14, Note("scaled, due after 0.28 s"));
  owner->AfterReal(0.25, Note("real, due after 0.25 s"));
  // At half speed this frame adds 0.15 s of game time, so both calls fall due within it: 0.14 /
  // 0.5 = 0.28 s of real time against 0.25 s.
  engine->Step(0.3);
  EXPECT_THAT(calls, testing::ElementsAre("real, due after 0.25 s", "scaled, due after 0.28 s"));
}

TEST_F(DelayedCallTest, UnscaledCallsIgnoreTheTimeScaleAndRepeatingOnesRepeat) {
  Time::SetScale(0);
  owner->AfterReal(0.5, Note("real"));
  owner->After(0.5, Note("scaled"));
  StepSeconds(1);
  EXPECT_THAT(calls, testing::ElementsAre("real"));
  Time::SetScale(1);
  calls.clear();
  const CallHandle repeating = owner->Every(0.1, 0.25, Note("tick"));
  StepSeconds(0.6);
  // Ticks fall at 0.1, 0.35 and 0.6 s. The scaled call used up none of its 0.5 s while time stood
  // still, so it lands between the last two.
  EXPECT_THAT(calls, testing::ElementsAre("tick", "tick", "scaled", "tick"));
  EXPECT_TRUE(repeating.IsPending());
  owner->CancelDelayedCalls();
  EXPECT_FALSE(repeating.IsPending());
}

}  // namespace
}  // namespace popcomb
