/*
 * Runs coroutines owned by components or nodes and checks when they resume, what ends them and
 * what awaiting another one does. Starting a routine runs it up to its first wait at once; later
 * parts run as the engine steps frames. Door's routines note each point they reach in a list, so a
 * test can read the order afterwards. Routines end with their owner, when its node is hidden, when
 * they are stopped or when they throw.
 */
#include "engine/motion/routine.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class Door : public Component {
 public:
  std::vector<std::string> steps;
  bool isUnlocked = false;
  int restarts = 0;
  // Restarting replaces this handle while it runs, and AwaitKept waits on whatever it holds at the
  // moment of the call.
  RoutineHandle opening;

  Routine Open() {
    steps.emplace_back("start");
    co_await NextFrame();
    steps.emplace_back("frame");
    co_await Seconds(1);
    steps.emplace_back("second");
    co_await Until([this] { return isUnlocked; });
    steps.emplace_back("unlocked");
    // The nested routine begins at once and hands control back here when it ends, without a frame
    // in between.
    co_await Swing();
    steps.emplace_back("done");
  }

  Routine Swing() {
    steps.emplace_back("swing");
    co_await EndOfFrame();
    steps.emplace_back("swung");
  }

  Routine Restarting() {
    steps.emplace_back("run " + std::to_string(restarts));
    co_await NextFrame();
    // Restarts twice: the counter is 0, then 1, and at 2 the third run ends by itself.
    if (restarts++ < 2) {
      // Stopping the routine that is running does not cut it off here: the body goes on to its
      // next wait and is not resumed from there. That is why it can still start its successor.
      opening.Stop();
      // The new run gets as far as its own first wait inside this call, and touches the handle
      // only a frame later, when it has been assigned.
      opening = StartRoutine(Restarting());
      co_await NextFrame();
      steps.emplace_back("never");
    }
  }

  Routine Outer() {
    co_await Inner();
    steps.emplace_back("outer done");
  }

  Routine Inner() {
    steps.emplace_back("inner");
    co_await Seconds(10);
    steps.emplace_back("inner done");
  }

  // Has no end of its own, so it serves wherever a test needs a routine that only something else
  // can end.
  Routine Forever() {
    for (;;) {
      co_await NextFrame();
      steps.emplace_back("tick");
    }
  }

  Routine Failing() {
    co_await NextFrame();
    throw std::runtime_error("the hinge broke");
  }
};

// Routines outside a component: free functions, never lambdas, since a routine outlives its call.
Routine Wait(Door* owner, bool isReal) {
  if (isReal) {
    co_await RealSeconds(0.5);
  } else {
    co_await Seconds(0.5);
  }
  // The raw pointer holds through the wait because the tests start this routine on the same door,
  // and it ends with its owner.
  owner->steps.emplace_back(isReal ? "real" : "scaled");
}

Routine AwaitEnd(RoutineHandle other, Ref<Node> self) {
  // The handle and the node reference are parameters by value, so the coroutine keeps its own
  // through the wait.
  co_await other;
  self->SetName("saw it end");
}

// Awaits a handle that another component keeps, which may change or go while this waits.
Routine AwaitKept(Ref<Door> keeper, Ref<Node> self) {
  co_await keeper->opening;
  self->SetName(self->Name() + " saw it end");
}

// Keeps a reference across its waits, so the counter has to outlive the last physics step that the
// routine sees.
Routine CountSteps(int& count) {
  for (;;) {
    co_await NextPhysicsStep();
    ++count;
  }
}

class RoutineTest : public EngineTest {
 protected:
  Ref<Door> door = NewNode("Door")->Add<Door>();
};

TEST_F(RoutineTest, ARoutineReadsTopToBottomAndItsFirstStepRunsInsideStart) {
  const RoutineHandle handle = door->StartRoutine(door->Open());
  EXPECT_THAT(door->steps, testing::ElementsAre("start"));
  EXPECT_TRUE(handle.IsRunning());
  Step();
  EXPECT_THAT(door->steps, testing::ElementsAre("start", "frame"));
  StepSeconds(0.95);
  // The wait of one second began in the frame before, so after 0.95 s it is still short.
  EXPECT_EQ(door->steps.size(), 2U);
  StepSeconds(0.1);
  EXPECT_EQ(door->steps.back(), "second");
  Step(3);
  EXPECT_EQ(door->steps.back(), "second");
  door->isUnlocked = true;
  Step();
  // One frame carries it through the condition, into the nested routine, past the end of that
  // frame and back out to the last line.
  EXPECT_THAT(door->steps, testing::ElementsAre("start", "frame", "second", "unlocked", "swing", "swung", "done"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealOnesDoNot) {
  Time::SetScale(0);
  door->StartRoutine(Wait(door.Get(), true));
  door->StartRoutine(Wait(door.Get(), false));
  StepSeconds(1);
  EXPECT_THAT(door->steps, testing::ElementsAre("real"));
  Time::SetScale(1);
  StepSeconds(0.6);
  EXPECT_THAT(door->steps, testing::ElementsAre("real", "scaled"));
}

TEST_F(RoutineTest, ARoutineCanStopAndRestartItself) {
  door->opening = door->StartRoutine(door->Restarting());
  Step(5);
  EXPECT_THAT(door->steps, testing::ElementsAre("run 0", "run 1", "run 2"));
  EXPECT_FALSE(door->opening.IsRunning());
}

TEST_F(RoutineTest, RoutinesDieWithTheirOwnerAndWhenItsNodeIsHidden) {
  const RoutineHandle ticking = door->StartRoutine(door->Forever());
  Step(2);
  EXPECT_EQ(door->steps.size(), 2U);
  door->node->SetActive(false);
  // Hiding ends the routine for good, at once; showing the node again below does not bring it
  // back.
  EXPECT_FALSE(ticking.IsRunning());
  EXPECT_FALSE(door->StartRoutine(door->Forever()).IsRunning()) << "a hidden node starts none";
  door->node->SetActive(true);
  Step();
  EXPECT_EQ(door->steps.size(), 2U);

  const RoutineHandle again = door->StartRoutine(door->Forever());
  const Ref<Node> watcher = NewNode("Watcher");
  // The watcher is a node of its own, so its routine survives the door and can see the other one
  // end.
  const RoutineHandle waiting = Routines::Start(watcher, AwaitEnd(again, watcher));
  DestroyNow(door->node);
  EXPECT_FALSE(again.IsRunning());
  Step();
  EXPECT_EQ(watcher->Name(), "saw it end");
  EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(RoutineTest, AnAwaitedHandleIsTheRunItHeldWhenTheWaitBegan) {
  door->opening = door->StartRoutine(door->Forever());
  const Ref<Node> first = NewNode("First");
  Routines::Start(first, AwaitKept(door, first));
  // The waiting routine already ran to its await inside Start, so it holds the first run, not the
  // one assigned next.
  door->opening.Stop();
  door->opening = door->StartRoutine(door->Forever());
  Step();
  EXPECT_EQ(first->Name(), "First saw it end") << "the handle now holds another run";

  // The keeper of the handle goes while the run it holds goes on.
  const Ref<Door> keeper = NewNode("Keeper")->Add<Door>();
  keeper->opening = door->opening;
  const Ref<Node> second = NewNode("Second");
  Routines::Start(second, AwaitKept(keeper, second));
  // The keeper was read once, before the wait, so the waiting routine does not need it any more.
  DestroyNow(keeper->node);
  Step(2);
  EXPECT_EQ(second->Name(), "Second");
  door->opening.Stop();
  Step();
  EXPECT_EQ(second->Name(), "Second saw it end");
}

TEST_F(RoutineTest, ARoutineStoppedInsideANestedOneEndsWhole) {
  const RoutineHandle outer = door->StartRoutine(door->Outer());
  Step();
  EXPECT_THAT(door->steps, testing::ElementsAre("inner"));
  outer.Stop();
  EXPECT_FALSE(outer.IsRunning());
  // Longer than the inner wait of 10 s, so a nested routine left behind would have shown itself by
  // now.
  StepSeconds(11);
  EXPECT_THAT(door->steps, testing::ElementsAre("inner"));

  const RoutineHandle again = door->StartRoutine(door->Outer());
  Step();
  DestroyNow(door->node);
  EXPECT_FALSE(again.IsRunning());
  Step();
}

TEST_F(RoutineTest, ASwitchedOffComponentStillRunsItsRoutinesAndStopAllEndsThem) {
  // Unlike hiding the node, switching off the component leaves its routines running.
  door->SetEnabled(false);
  const RoutineHandle ticking = door->StartRoutine(door->Forever());
  Step(2);
  EXPECT_EQ(door->steps.size(), 2U);
  door->StopAllRoutines();
  EXPECT_FALSE(ticking.IsRunning());
  Step();
  EXPECT_EQ(door->steps.size(), 2U);
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsIt) {
  const RoutineHandle failing = door->StartRoutine(door->Failing());
  Step();
  // The error is thrown while a frame runs, with no caller to catch it, so it goes to the log and
  // Step returns as usual.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("the hinge broke"));
  EXPECT_FALSE(failing.IsRunning());
}

TEST_F(RoutineTest, PhysicsStepWaitsResumeAfterTheNextStep) {
  int resumed = 0;
  door->StartRoutine(CountSteps(resumed));
  StepSeconds(1);
  // One second of game time holds 50 physics steps, and the routine resumes once for each.
  EXPECT_EQ(resumed, 50);
}

}  // namespace
}  // namespace popcomb
