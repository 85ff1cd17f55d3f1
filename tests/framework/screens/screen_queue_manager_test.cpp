#include "framework/screens/screen_queue_manager.h"

#include "engine/scene/scenes.h"
#include "framework/screens/screen_task.h"
#include "framework/screens/tickable_manager.h"
#include "framework/signals/game_signals.h"
#include "tests/framework/ui/ui_test_screens.h"
#include "tests/support/engine_test.h"

namespace popcomb::Ombrelix {
namespace {

// Shared by the tasks of a test, in the order they open. The fixture clears it, since it outlives
// each test.
std::vector<std::string> journal;

// Stands for a screen: it opens when run and completes when told that it closed.
class PopupTask : public IQueueableTask, public Injectable {
 public:
  PopupTask(int priority, std::string name) : _priority(priority), _name(std::move(name)) {}
  int Priority() const override { return _priority; }
  void Execute() override { journal.push_back("open " + _name); }
  // Reports completion whether or not the task is running, which lets a test check that the queue
  // ignores a waiting task.
  void Close() { OnComplete(*this); }
  // Offers the container field to the injector, so a test can see that the queue injected the
  // task.
  void InjectFields(Injector& in) override { in(_container); }
  Ref<DiContainer> _container;

 private:
  int _priority;
  std::string _name;
};

class ScreenQueueTest : public EngineTest {
 protected:
  ScreenQueueTest() {
    journal.clear();
    queue = container.CreateFromNew<ScreenQueueManager>();
  }
  Ref<PopupTask> Add(int priority, std::string name) {
    auto task = std::make_unique<PopupTask>(priority, std::move(name));
    // Taken before the move, because the queue owns the task afterwards and the local pointer is
    // empty.
    const Ref<PopupTask> added = task.get();
    queue->AddToQueue(std::move(task));
    return added;
  }

  DiContainer container;
  Ref<ScreenQueueManager> queue;
};

TEST_F(ScreenQueueTest, TasksOfOneFrameRunLowestPriorityFirstAndEachWaitsForTheOneBefore) {
  const Ref<PopupTask> five = Add(5, "five");
  const Ref<PopupTask> one = Add(1, "one");
  EXPECT_EQ(one->_container, &container) << "each task is injected";
  EXPECT_TRUE(journal.empty()) << "the first task waits a moment";
  Step();
  EXPECT_THAT(journal, testing::ElementsAre("open one"));
  // Added while one is open, so it can't interrupt, but its 3 still puts it ahead of the waiting
  // 5.
  Add(3, "three");
  Step();
  EXPECT_THAT(journal, testing::ElementsAre("open one")) << "a task that comes later waits its turn";
  // Opens three without another Step. The Close of five that follows comes from a waiting task, so
  // three stays open and the queue stays in progress.
  one->Close();
  five->Close();
  EXPECT_THAT(journal, testing::ElementsAre("open one", "open three")) << "only the running task completes it";
  EXPECT_TRUE(queue->IsInProgress());
}

TEST_F(ScreenQueueTest, TheQueueIdlesWhenEmptyAndStartsAgainForTheNextTask) {
  Ref<PopupTask> first = Add(1, "first");
  Step();
  first->Close();
  EXPECT_FALSE(queue->IsInProgress());
  Add(1, "again");
  // The queue went idle, so the new task again needs a frame before it opens.
  Step();
  EXPECT_THAT(journal, testing::ElementsAre("open first", "open again"));
}

TEST_F(ScreenQueueTest, TheTickManagerRaisesBothSignalsEachFrameWhileItTicks) {
  const Ref<SignalHub> hub = container.CreateFromNew<SignalHub>();
  int ticks = 0;
  int lateTicks = 0;
  const Entity owner;
  hub->Get<TickSignal>().AddListener({}, {&owner, [&] { ++ticks; }});
  hub->Get<LateTickSignal>().AddListener({}, {&owner, [&] { ++lateTicks; }});
  const Ref<TickableManager> ticker = container.CreateFromNewComponent<TickableManager>(NewNode("Ticks"));
  Step();
  EXPECT_EQ(ticks, 0) << "it ticks once initialised";
  ticker->Init();
  // Two frames after Init give two of each signal. The frame before Init and the one after
  // StopTicking add none.
  Step(2);
  ticker->StopTicking();
  Step();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(lateTicks, 2);
}

// The queue in a scene with a frame, as the installers bind it.
class ScreenTaskTest : public UIFrameTestBase {
 protected:
  ScreenTaskTest() {
    UISettings settings;
    LayerInfo& popups = settings.layers.Add({"Popups", LayerType::Popup});
    for (const ScreenTemplate& screen : {TestScreenTemplate<TestScreen>(), TestScreenTemplate<PopupA>(),
                                         TestScreenTemplate<PopupB>(), TestScreenTemplate<CountScreen>()}) {
      popups.Screens.Add({screen});
    }
    // The settings are moved away here, so the layer must have its screens by now. Registering the
    // frame makes it available to the container before a task is queued.
    container.RegisterInstance(Build(std::move(settings)));
    queue = container.CreateFromNew<ScreenQueueManager>();
  }

  DiContainer container;
  Ref<ScreenQueueManager> queue;
};

TEST_F(ScreenTaskTest, EachTaskOpensItsScreenAndWaitsForExactlyThatClassToClose) {
  // Queued first but with priority 5, so the TestScreen task with priority 1 opens before it. The
  // 7 must reach the screen's properties when its turn comes.
  queue->AddToQueue(std::make_unique<ScreenTask<CountScreen>>(5, std::make_shared<CountProps>(7)));
  queue->AddToQueue(std::make_unique<ScreenTask<TestScreen>>(1, ScreenProperties()));
  Step();
  EXPECT_TRUE(frame->IsVisible<TestScreen>());
  EXPECT_FALSE(frame->IsVisible<CountScreen>());

  // A subclass of the task's screen and another screen come and go; the task still waits.
  frame->Open<PopupA>();
  frame->Open<PopupB>();
  frame->Close<PopupA>();
  frame->Close<PopupB>();
  EXPECT_FALSE(frame->IsVisible<CountScreen>());

  // Completes the first task, and the second screen is visible with no frame in between.
  frame->Close<TestScreen>();
  ASSERT_TRUE(frame->IsVisible<CountScreen>());
  EXPECT_EQ(frame->GetScreen<CountScreen>()->Properties->count, 7);
  frame->Close<CountScreen>();
  EXPECT_FALSE(queue->IsInProgress());
}

}  // namespace
}  // namespace popcomb::Ombrelix
