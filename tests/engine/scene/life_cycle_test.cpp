/*
 * Drives scenes, nodes and components through an engine and checks which callbacks run and in what
 * order. The recording components append a line to one shared journal as they are called, Step
 * advances the engine, and Take returns the lines since the last Take and empties the journal.
 * Tests therefore often call Take just to discard the set-up before the part they check. Many also
 * look at handles, which turn false once their object is destroyed.
 */
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// Global because components made inside scene builders have no way to reach the fixture. Lines
// stand in call order across all components.
std::vector<std::string> journal;

// Notes the rarer callbacks under a name. OnFrame is left out on purpose of the journal's length:
// a plain Recorder adds nothing for an ordinary frame, and HooksTest expects it to have no frame
// hook.
class Recorder : public Component {
 public:
  explicit Recorder(std::string name = "recorder") : name(std::move(name)) {}
  std::string name;

  void Note(const char* what) const { journal.push_back(name + " " + what); }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }
};

class FrameRecorder : public Recorder {
 public:
  using Recorder::Recorder;
  void OnFrame() override { Note("frame"); }
};

// Its low kOrder makes it wake before components that were added earlier.
class Installer : public Recorder {
 public:
  static constexpr int kOrder = -100;
  Installer() : Recorder("installer") {}
  void OnWake() override {
    Recorder::OnWake();
    // The path resolves only if the whole hierarchy was built before the first wake, so this line
    // in the journal proves that.
    if (FindNode("Level/Board/Cell")) Note("sees the hierarchy");
  }
};

class LifeCycleTest : public EngineTest {
 protected:
  // The journal outlives each test's fixture, so lines left by an earlier test have to be dropped
  // here.
  LifeCycleTest() { journal.clear(); }
  static std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(LifeCycleTest, ASceneWakesWholeWithItsInstallerFirstAndAllWakesBeforeAnyFirstFrame) {
  Scenes::Register("Level", [] {
    const Ref<Node> level = NewNode("Level");
    // AddChild returns the new child, so the chain builds Level/Board/Cell. The installer is added
    // last, so that only its kOrder can bring it to the front.
    level->AddChild("Board")->AddChild("Cell")->Add<Recorder>("cell");
    level->Add<Recorder>("level");
    level->Add<Installer>();
  });
  const Ref<Node> listener = NewNode("Listener");
  // A persistent listener is not destroyed by the load it is waiting for.
  listener->MakePersistent();
  Scenes::Loaded().Add(listener, [](Ref<Scene> scene) { journal.push_back("loaded " + scene->Name()); });

  const SceneLoad load = Scenes::Load("Level");
  EXPECT_FALSE(load.IsDone());
  EXPECT_TRUE(Take().empty()) << "a load finishes on a later frame";
  Step();
  EXPECT_TRUE(load.IsDone());
  // Each component is woken and enabled as a pair before the next one's turn. The loaded callback
  // comes after all of these pairs and before any first frame.
  EXPECT_THAT(Take(), testing::ElementsAre("installer wake", "installer sees the hierarchy", "installer enable",
                                           "cell wake", "cell enable", "level wake", "level enable", "loaded Level",
                                           "installer first", "cell first", "level first"));
  EXPECT_EQ(Scenes::Active()->Name(), "Level");
  EXPECT_EQ(Scenes::AllRoots().back(), listener) << "the persistent scene comes last";
}

TEST_F(LifeCycleTest, ASingleLoadDestroysTheOldSceneBeforeItCreatesTheNewAndKeepsThePersistentOne) {
  Scenes::Register("One", [] {
    NewNode("One")->Add<Recorder>("one");
    // Made persistent while the scene is being built, the node leaves "One" and so escapes the
    // next load.
    NewNode("Keeper")->Add<Recorder>("keeper")->node->MakePersistent();
  });
  Scenes::Register("Two", [] { NewNode("Two")->Add<Recorder>("two"); });
  Scenes::Load("One");
  Step();
  const Ref<Scene> one = Scenes::Active();
  Take();
  Scenes::Load("Two");
  Step();
  // The old scene's lines end before "two wake", and the keeper has none, neither being disabled
  // nor woken again.
  EXPECT_THAT(Take(), testing::ElementsAre("one disable", "one destroy", "two wake", "two enable", "two first"));
  EXPECT_FALSE(one);
  EXPECT_EQ(Scenes::Active()->Name(), "Two");
  EXPECT_TRUE(FindNode("Keeper"));
  EXPECT_EQ(FindNode("Keeper")->GetScene(), Scenes::Persistent());
}

TEST_F(LifeCycleTest, AdditiveLoadsAddScenesAndUnloadTakesOneAway) {
  Scenes::Register("Base", [] { NewNode("Base"); });
  Scenes::Register("Overlay", [] { NewNode("Overlay"); });
  Scenes::Load("Base");
  Step();
  const SceneLoad load = Scenes::LoadAdditive("Overlay");
  Step();
  ASSERT_TRUE(load.IsDone());
  EXPECT_EQ(Scenes::Active()->Name(), "Base");
  // The handle goes to Unload below, so the test stops here if the scene is not there.
  ASSERT_TRUE(Scenes::Named("Overlay"));
  EXPECT_TRUE(FindNode("/Overlay"));
  const SceneLoad unload = Scenes::Unload(Scenes::Named("Overlay"));
  Step();
  EXPECT_TRUE(unload.IsDone());
  EXPECT_FALSE(Scenes::Named("Overlay"));
  EXPECT_FALSE(FindNode("Overlay"));
  EXPECT_TRUE(FindNode("Base"));
}

TEST_F(LifeCycleTest, AnUnknownSceneIsAnErrorAndChangesNothing) {
  NewNode("Here");
  const SceneLoad load = Scenes::Load("Nowhere");
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  Step();
  // A failed load still reports that it is done, so code that waits on it does not wait for ever.
  EXPECT_TRUE(load.IsDone());
  EXPECT_TRUE(FindNode("Here"));
}

TEST_F(LifeCycleTest, AComponentOnAHiddenNodeWakesWhenShownAndEachShowingEnablesIt) {
  const Ref<Node> node = NewNode("Hidden");
  node->SetActive(false);
  const Ref<Recorder> recorder = node->Add<FrameRecorder>("it");
  Step();
  EXPECT_TRUE(Take().empty());
  node->SetActive(true);
  // Showing the node wakes the component within the SetActive call; no step is needed.
  EXPECT_THAT(Take(), testing::ElementsAre("it wake", "it enable"));
  Step();
  EXPECT_THAT(Take(), testing::ElementsAre("it first", "it frame"));
  node->SetActive(false);
  Step();
  node->SetActive(true);
  Step();
  // Wake and first frame are missing because they happen once in a component's life. The step
  // taken while hidden adds no frame.
  EXPECT_THAT(Take(), testing::ElementsAre("it disable", "it enable", "it frame"));
  recorder->SetEnabled(false);
  Step();
  // Switching the component off and on tells it the same as hiding its node does. No step follows,
  // so no frame is noted after the enable.
  recorder->SetEnabled(true);
  EXPECT_THAT(Take(), testing::ElementsAre("it disable", "it enable"));
}

TEST_F(LifeCycleTest, AHiddenParentHidesItsChildrenUntilBothAreShown) {
  const Ref<Node> parent = NewNode("Parent");
  const Ref<Node> child = parent->AddChild("Child");
  child->SetActive(false);
  child->Add<Recorder>("child");
  parent->SetActive(false);
  // This sets only the child's own flag. The parent is still hidden, so the child stays inactive
  // and its component does not wake yet.
  child->SetActive(true);
  EXPECT_FALSE(child->IsActive());
  EXPECT_TRUE(child->IsActiveSelf());
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  EXPECT_TRUE(child->IsActive());
  EXPECT_THAT(Take(), testing::ElementsAre("child wake", "child enable"));
}

// Carries state that a duplicate has to take over, and can destroy its own node while waking.
class Bubble : public Recorder {
 public:
  Bubble() : Recorder("bubble") {}
  int colour = 0;
  bool vanishes = false;
  // Runs before OnWake, which relies on vanishes being already copied. The cast requires the
  // original to be a Bubble too.
  void CopyFrom(const Component& original) override {
    const auto& bubble = static_cast<const Bubble&>(original);
    colour = bubble.colour;
    vanishes = bubble.vanishes;
    Note("copied");
  }
  void OnWake() override {
    Recorder::OnWake();
    if (vanishes) Destroy(node);
  }
};

const Template kBubble = [](Ref<Node> root) {
  root->SetName("Bubble");
  root->AddChild("Shine")->SetLocalPosition({0, 1, 0});
  root->Add<Bubble>();
};

TEST_F(LifeCycleTest, ADuplicateCarriesTheOriginalsStateAndOneThatDestroysItselfGetsNoFirstFrame) {
  const Ref<Node> original = Instantiate(kBubble, Vec3(5, 6, 0));
  original->Get<Bubble>()->colour = 3;
  // Moved away from the template's height of 1, so that a twin at 2 shows that the original's
  // state was copied and not the template's.
  original->Find("Shine")->SetLocalPosition({0, 2, 0});
  original->SetTag("Blue");
  Step();
  Take();

  const Ref<Node> twin = Duplicate(original);
  ASSERT_TRUE(twin);
  EXPECT_EQ(twin->Get<Bubble>()->colour, 3);
  EXPECT_EQ(twin->Position(), Vec3(5, 6, 0));
  EXPECT_EQ(twin->Find("Shine")->LocalPosition(), Vec3(0, 2, 0));
  EXPECT_EQ(twin->Tag(), "Blue");
  EXPECT_THAT(Take(), testing::ElementsAre("bubble copied", "bubble wake", "bubble enable"));

  Step();
  Take();
  // The original is already awake, so the flag takes effect only in the duplicate, which copies it
  // and then wakes.
  original->Get<Bubble>()->vanishes = true;
  const Ref<Node> doomed = Duplicate(original);
  Step();
  EXPECT_FALSE(doomed);
  // Having doomed itself in its wake, the duplicate is never enabled, so it gets no disable either
  // before its destroy.
  EXPECT_THAT(Take(), testing::ElementsAre("bubble copied", "bubble wake", "bubble destroy"));
}

// A node from NewNode has no template behind it; Duplicate answers with an empty handle and one
// logged error.
TEST_F(LifeCycleTest, OnlyATemplatesNodeCanBeDuplicated) {
  EXPECT_FALSE(Duplicate(NewNode("Plain")));
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

class Cannon : public Component {
 public:
  void OnFrame() override { journal.emplace_back("cannon"); }
};

// Is added before the others in the test, yet its higher kOrder makes its frame come after theirs.
class AimLine : public Component {
 public:
  static constexpr int kOrder = 10;
  void OnFrame() override { journal.emplace_back("aim line"); }
  void OnLateFrame() override { journal.emplace_back("aim line late"); }
};

TEST_F(LifeCycleTest, kOrderFixesTheOrderOfFramesAndOtherwiseTheyGoInTheOrderOfEnabling) {
  NewNode("Line")->Add<AimLine>();
  NewNode("Cannon")->Add<Cannon>();
  NewNode("Second")->Add<FrameRecorder>("second");
  // The first step uses up the first-frame call, so the second shows an ordinary frame.
  Step();
  Take();
  Step();
  EXPECT_THAT(Take(), testing::ElementsAre("cannon", "second frame", "aim line", "aim line late"));
}

TEST(HooksTest, OnlyTheHooksAClassOverridesAreCalled) {
  EXPECT_EQ(detail::HooksOf<Component>(), 0);
  // Wake, enable and the other callbacks that Recorder overrides do not count as hooks; the frame
  // and late-frame ones each have a bit, joined with |.
  EXPECT_EQ(detail::HooksOf<Recorder>(), 0);
  EXPECT_EQ(detail::HooksOf<FrameRecorder>(), detail::kFrameHook);
  EXPECT_EQ(detail::HooksOf<AimLine>(), detail::kFrameHook | detail::kLateFrameHook);
}

class Thrower : public Component {
 public:
  void OnFrame() override { throw std::runtime_error("the cannon jammed"); }
};

class EmptyHandleUser : public Component {
 public:
  Ref<Node> gone;
  // The node is gone by then, and using the empty handle raises an error that the engine has to
  // catch.
  void OnFirstFrame() override { gone->SetName("x"); }
};

TEST_F(LifeCycleTest, AnErrorInACallbackIsLoggedAndTheFrameGoesOn) {
  NewNode("Thrower")->Add<Thrower>();
  NewNode("After")->Add<FrameRecorder>("after");
  const Ref<Node> gone = NewNode("Gone");
  // Add returns the component's handle, so the field is set after the wake but well before the
  // first frame reads it.
  NewNode("User")->Add<EmptyHandleUser>()->gone = gone;
  DestroyNow(gone);
  Step(2);
  const std::vector<std::string> errors = log.TakeErrors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "the cannon jammed"), 2);
  // Two steps give two jams, and the first-frame error comes once, making three. "After" was added
  // behind the thrower and still gets both of its frames.
  EXPECT_EQ(errors.size(), 3U);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "after frame"), 2);
}

class SelfDestroyer : public Component {
 public:
  Ref<Node> sibling;
  void OnFrame() override {
    Destroy(node);
    // Until the phase is over the node still works and its parent counts it.
    journal.push_back(std::to_string(node->Parent()->ChildCount()) + (node->IsDoomed() ? " doomed" : ""));
  }
};

TEST_F(LifeCycleTest, ADestroyedNodeGoesAtTheEndOfThePhaseOrAfterItsDelay) {
  const Ref<Node> parent = NewNode("Parent");
  const Ref<Node> child = parent->AddChild("Child");
  const Ref<Recorder> recorder = child->Add<Recorder>("child");
  child->Add<SelfDestroyer>();
  Step();
  EXPECT_FALSE(child);
  EXPECT_FALSE(recorder);
  EXPECT_EQ(parent->ChildCount(), 0);
  // "1 doomed" shows the parent still counting the child after Destroy. Disable and destroy follow
  // once the phase has ended.
  EXPECT_THAT(Take(), testing::ElementsAre("child wake", "child enable", "child first", "1 doomed", "child disable",
                                           "child destroy"));

  const Ref<Node> later = NewNode("Later");
  Destroy(later, 0.5);
  // The delay is 0.5 seconds: at 0.45 the node still exists, and at 0.55 it is gone.
  StepSeconds(0.45);
  EXPECT_TRUE(later);
  StepSeconds(0.1);
  EXPECT_FALSE(later);
}

TEST_F(LifeCycleTest, ANodeTakenFromADoomedParentLivesOnAndOneMovedUnderItGoesWithIt) {
  const Ref<Node> bubble = NewNode("Bubble");
  const Ref<Node> burst = bubble->AddChild("Burst");
  burst->Add<FrameRecorder>("burst");
  const Ref<Node> gone = bubble->AddChild("Gone");
  const Ref<Node> stray = NewNode("Stray");
  Step();
  Take();

  // Dooms the whole subtree, so Burst and Gone are doomed through their parent; Gone is then also
  // destroyed in its own right.
  Destroy(bubble);
  Destroy(gone);
  // An empty parent makes the node a root. That lifts a doom inherited from the old parent, for
  // its components as well, but not one of the node's own.
  burst->SetParent({});
  gone->SetParent({});
  stray->SetParent(bubble);
  EXPECT_FALSE(burst->IsDoomed());
  EXPECT_FALSE(burst->Get<FrameRecorder>()->IsDoomed());
  EXPECT_TRUE(gone->IsDoomed()) << "it was destroyed itself";
  EXPECT_TRUE(stray->IsDoomed());
  Step();
  EXPECT_FALSE(bubble);
  EXPECT_FALSE(gone);
  EXPECT_FALSE(stray);
  // The move neither disabled nor woke Burst again; it simply gets its next frame.
  EXPECT_THAT(Take(), testing::ElementsAre("burst frame"));
  // A node that was spared once can still be destroyed later in the usual way.
  Destroy(burst, 0.5);
  StepSeconds(0.6);
  EXPECT_FALSE(burst);
  EXPECT_EQ(Scenes::NodeCount(), 0);
}

class Releaser : public Component {
 public:
  // Tries to move the child out while its parent is being destroyed. The move is refused with an
  // error, and the child goes too.
  void OnDestroy() override { node->Child(0)->SetParent({}); }
};

TEST_F(LifeCycleTest, ANodeBeingDestroyedCannotLeave) {
  const Ref<Node> holder = NewNode("Holder");
  holder->AddChild("Held");
  holder->Add<Releaser>();
  // OnDestroy runs inside this call, so the error is already in the log before any step.
  DestroyNow(holder);
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  Step();
  EXPECT_EQ(Scenes::NodeCount(), 0);
}

TEST_F(LifeCycleTest, ComponentsComeAndGoAtRunTime) {
  const Ref<Node> node = NewNode("Node");
  const Ref<Recorder> first = node->Add<Recorder>("first");
  const Ref<Recorder> second = node->Add<Recorder>("second");
  RemoveComponent(first);
  // RemoveComponent only marks the component, so the handle holds until the step.
  // RemoveComponentNow below empties it at once.
  EXPECT_TRUE(first);
  Step();
  EXPECT_FALSE(first);
  RemoveComponentNow(second);
  EXPECT_FALSE(second);
  EXPECT_FALSE(node->Get<Recorder>());
  // The first component is removed before its first frame would have come, so only the second one
  // has that line.
  EXPECT_THAT(Take(),
              testing::ElementsAre("first wake", "first enable", "second wake", "second enable", "first disable",
                                   "first destroy", "second first", "second disable", "second destroy"));
}

class Sleeper : public Recorder {
 public:
  Sleeper() : Recorder("sleeper") {}
  void OnSuspend(bool isSuspended) override { Note(isSuspended ? "suspend" : "resume"); }
};

TEST_F(LifeCycleTest, SuspensionIsToldOnceEachWay) {
  NewNode("Sleeper")->Add<Sleeper>();
  Take();
  engine->SetSuspended(true);
  // Repeating the current state tells the component nothing, so the journal holds one line each
  // way.
  engine->SetSuspended(true);
  engine->SetSuspended(false);
  EXPECT_THAT(Take(), testing::ElementsAre("sleeper suspend", "sleeper resume"));
}

// Notes each phase of a frame, and starts routines and a delayed call whose lines show where in
// the frame they resume.
class FramePhases : public Component {
 public:
  void OnFirstFrame() override {
    journal.emplace_back("first frame");
    StartRoutine(AfterFrame());
    StartRoutine(AtEnd());
    StartRoutine(AfterStep());
    // A delay of zero still does not run in the frame that asked for it; the call comes in the
    // next one, after that frame's OnFrame.
    After(0, [] { journal.emplace_back("delayed call"); });
  }
  void OnPhysicsStep() override { journal.emplace_back("physics step"); }
  void OnFrame() override { journal.emplace_back("frame"); }
  void OnLateFrame() override { journal.emplace_back("late frame"); }

  static Routine AfterFrame() {
    co_await NextFrame();
    journal.emplace_back("routine after frame");
  }
  static Routine AtEnd() {
    co_await NextFrame();
    // The first wait resumes in the middle of the next frame, so this one ends in that same frame,
    // after its late-frame calls.
    co_await EndOfFrame();
    journal.emplace_back("routine at end of frame");
  }
  static Routine AfterStep() {
    co_await NextFrame();
    // The routine resumes after its frame's physics step has passed, so it has to wait for the
    // step in the frame after that.
    co_await NextPhysicsStep();
    journal.emplace_back("routine after step");
  }
};

TEST_F(LifeCycleTest, AFrameRunsItsPhasesInTheirOrder) {
  NewNode("Phases")->Add<FramePhases>();
  Step();
  EXPECT_THAT(Take(), testing::ElementsAre("first frame", "frame", "late frame"));
  // This frame owes one physics step; the routines' waits began in the previous one.
  engine->Step(Time::kPhysicsStep);
  EXPECT_THAT(Take(), testing::ElementsAre("physics step", "frame", "routine after frame", "delayed call", "late frame",
                                           "routine at end of frame"));
  engine->Step(Time::kPhysicsStep);
  EXPECT_THAT(Take(), testing::ElementsAre("physics step", "routine after step", "frame", "late frame"));
}

TEST_F(LifeCycleTest, QuittingTellsEveryoneAndDestroysAllScenes) {
  NewNode("Node")->Add<Recorder>("it");
  NewNode("Kept")->Add<Recorder>("kept")->node->MakePersistent();
  Take();
  engine.reset();
  // The order is left open, so this checks only that both components, the persistent one included,
  // are told to quit and then taken down.
  EXPECT_THAT(Take(), testing::UnorderedElementsAre("it quit", "kept quit", "it disable", "it destroy", "kept disable",
                                                    "kept destroy"));
  // The reset left the fixture without an engine, so a new one is put in its place before the test
  // ends.
  engine.emplace();
}

}  // namespace
}  // namespace popcomb
