/*
 * Follows installers through a scene's life by means of a shared journal, in which the test
 * classes note each injection, initialisation, first frame and disposal. A scene's installer binds
 * its objects in Setup, then its bindings and the scene's components are injected, then
 * initialised, and PostSetup comes last. The project installer comes from a Resources template and
 * has to be ready before any scene installer asks for its objects. Since the journal keeps growing
 * until it is taken, tests empty it before the part they want to check.
 */
#include "framework/injection/installer.h"

#include "engine/scene/scenes.h"
#include "framework/core/resources.h"
#include "framework/injection/project_context.h"
#include "tests/support/engine_test.h"

namespace popcomb::Ombrelix {
namespace {

// Shared by all tests in this file, so the fixture clears it before each one. The order of its
// entries is what most tests compare.
std::vector<std::string> journal;

class Ledger : public Entity, public IInitializable {
 public:
  // Leaves a flag and no journal entry, so a scene installer can ask whether the project's objects
  // were initialised before its own Setup began.
  void Init() override { isInitialised = true; }
  bool isInitialised = false;
};

class Wallet : public Entity, public Injectable, public IInitializable, public IDisposable {
 public:
  void InjectFields(Injector& in) override {
    in(_ledger);
    // Noted after the look-up, so an entry means that the injection succeeded. A look-up that
    // throws leaves no trace in the journal.
    journal.push_back("inject wallet");
  }
  void Init() override { journal.push_back("init wallet"); }
  void Dispose() override { journal.push_back("dispose wallet"); }
  Ref<Ledger> _ledger;
};

class Panel : public Component, public Injectable, public IInitializable {
 public:
  explicit Panel(std::string name = "panel") : name(std::move(name)) {}
  void InjectFields(Injector& in) override {
    in(_wallet);
    journal.push_back("inject " + name);
  }
  void Init() override { journal.push_back("init " + name); }
  // Comes from the engine's frame and not from the installer, so it shows that a component runs
  // even when it was not injected.
  void OnFirstFrame() override { journal.push_back("first frame " + name); }
  std::string name;
  Ref<Wallet> _wallet;
};

class TestProjectInstaller : public Installer {
 protected:
  void Setup() override { FromNew<Ledger>(); }
};

class LevelInstaller : public Installer {
 protected:
  void Setup() override {
    // Get throws when no Ledger is bound, so a scene with this installer needs AddProjectInstaller
    // to be called before it loads.
    const bool isReady = _diContainer->Get<Ledger>()->isInitialised;
    journal.push_back(isReady ? "project ready" : "project not ready");
    FromNew<Wallet>();
  }
  void PostSetup() override { journal.push_back("post setup"); }
};

// Binds nothing, so its journal entry shows only that the set-up ran through to its end.
class EmptyInstaller : public Installer {
 protected:
  void Setup() override {}
  void PostSetup() override { journal.push_back("post setup"); }
};

class InstallerTest : public EngineTest {
 protected:
  InstallerTest() {
    journal.clear();
    Scenes::Register("Level", [] {
      NewNode("Installer")->Add<LevelInstaller>();
      const Ref<Node> ui = NewNode("UI");
      const Ref<Panel> panel = ui->Add<Panel>("ui");
      // The panel named "ui" is reached in two ways, as a binding with the id "main" and as a
      // component of the scene. The one named "deep" sits three levels down without a binding and
      // can be found only by walking the tree.
      const Ref<Binding> binding = ui->Add<Binding>();
      binding->Id = "main";
      binding->Add(panel);
      ui->AddChild("A")->AddChild("B")->AddChild("C")->Add<Panel>("deep");
    });
    Scenes::Register("Empty", [] {});
  }

  static void AddProjectInstaller() {
    Resources::AddTemplate("ProjectInstaller", [](Ref<Node> root) { root->Add<TestProjectInstaller>(); });
  }
  // Returns the entries so far and leaves the journal empty, so the next call sees only what
  // happened in between.
  static std::vector<std::string> Take() { return std::exchange(journal, {}); }
  Ref<DiContainer> Container() const { return ProjectContext::Instance().GetDiContainer(); }
};

TEST_F(InstallerTest, BindsInjectsThenInitialisesItsOwnBindingsAndTheSceneInOrder) {
  AddProjectInstaller();
  Scenes::Load("Level");
  Step();
  // All injections come before the first Init, so an Init may use any object that was injected.
  // Within each phase the installer's own bindings, wallet and ui, precede the walk through the
  // scene, which meets ui again and then deep. That is why ui is injected and initialised twice
  // but has one first frame.
  EXPECT_THAT(Take(), testing::ElementsAre("project ready", "inject wallet", "inject ui", "inject ui", "inject deep",
                                           "init wallet", "init ui", "init ui", "init deep", "post setup",
                                           "first frame ui", "first frame deep"));
  const Ref<Panel> deep = FindNode("UI/A/B/C")->Get<Panel>();
  EXPECT_EQ(deep->_wallet, Container()->Get<Wallet>());
  EXPECT_EQ(Container()->Get<Panel>("main"), FindNode("UI")->Get<Panel>());
  // The panel is bound under an id only, and the walk binds nothing, so a look-up without an id
  // must fail.
  EXPECT_THROW(Container()->Get<Panel>(), MissingBindingError) << "the scene's components are only injected";
  EXPECT_TRUE(FindNode("#LevelInstaller#"));
  EXPECT_EQ(log.CountLines("[InjectionFramework] <color=yellow>LevelInstaller</color> setup complete in "
                           "<color=aqua>Level</color>"),
            1);
  EXPECT_EQ(log.CountLines("[InjectionFramework] <color=lime>LevelInstaller</color> injections complete"), 1);
}

TEST_F(InstallerTest, TheProjectInstallerIsMadeOnceInThePersistentSceneAndItsBindingsLastTheRun) {
  AddProjectInstaller();
  Scenes::Load("Level");
  Step();
  const Ref<Ledger> ledger = Container()->Get<Ledger>();
  // The second load replaces the scene and its wallet. The project installer is not made again,
  // and the new wallet receives the same ledger as the old one.
  Scenes::Load("Level");
  Step();
  EXPECT_EQ(FindComponents<TestProjectInstaller>().size(), 1U);
  EXPECT_EQ(FindComponent<TestProjectInstaller>()->node->GetScene(), Scenes::Persistent());
  EXPECT_EQ(FindComponent<TestProjectInstaller>()->node->Name(), "#TestProjectInstaller#");
  EXPECT_EQ(Container()->Get<Ledger>(), ledger);
  EXPECT_EQ(FindNode("UI")->Get<Panel>()->_wallet->_ledger, ledger);
}

TEST_F(InstallerTest, ASceneThatGoesTakesItsBindingsAndDisposesThem) {
  AddProjectInstaller();
  Scenes::Load("Level");
  Step();
  const Ref<Wallet> wallet = Container()->Get<Wallet>();
  // Drops the entries of the set-up, so only those caused by leaving the scene remain.
  Take();
  Scenes::Load("Empty");
  Step();
  // Of the objects bound here only the wallet has a Dispose that writes to the journal. The ledger
  // belongs to the project installer and outlives the scene.
  EXPECT_THAT(Take(), testing::ElementsAre("dispose wallet"));
  EXPECT_FALSE(wallet) << "what the installer made goes with it";
  EXPECT_THROW(Container()->Get<Wallet>(), MissingBindingError);
  EXPECT_THROW(Container()->Get<Panel>("main"), MissingBindingError);
  EXPECT_EQ(log.CountLines("[InjectionFramework] <color=teal>LevelInstaller</color> disposed"), 1);
}

TEST_F(InstallerTest, WithoutAProjectInstallerTheRunGoesOnAfterOneLine) {
  Scenes::Register("Plain", [] {
    NewNode("Installer")->Add<EmptyInstaller>();
    NewNode("Second")->Add<EmptyInstaller>();
  });
  Scenes::Load("Plain");
  Step();
  Scenes::Load("Plain");
  Step();
  EXPECT_EQ(log.CountLines("[InjectionFramework] <color=red>ProjectInstaller</color> not found in Resources"), 1);
  // Two installers in each of two loads make four entries, while the missing project installer is
  // reported only the first time.
  EXPECT_EQ(Take().size(), 4U) << "every installer finished its set-up";
}

TEST_F(InstallerTest, RootsThatCarryAnInstallerAreNotWalked) {
  Scenes::Register("Two", [] {
    // Both roots carry an installer, so neither tree is searched, not even by the installer of the
    // other root. No Wallet is bound, so an attempt to inject either panel would fail and "post
    // setup" would be missing. Both panels still get their first frame.
    const Ref<Node> first = NewNode("First");
    first->Add<EmptyInstaller>();
    first->Add<Panel>("on an installer");
    first->AddChild("Child")->Add<Panel>("below an installer");
    NewNode("Second")->Add<EmptyInstaller>();
  });
  Scenes::Load("Two");
  Step();
  EXPECT_THAT(Take(), testing::ElementsAre("post setup", "post setup", "first frame on an installer",
                                           "first frame below an installer"));
}

TEST_F(InstallerTest, AMissingBindingEndsTheSetUpAndTheSceneRunsOn) {
  // Panel needs a Wallet that nobody binds. The first panel's failure ends the whole set-up, so
  // the second is not tried and the log holds one injection error, followed by the look-up's own
  // message.
  Scenes::Register("Broken", [] {
    NewNode("Installer")->Add<EmptyInstaller>();
    NewNode("Wants")->Add<Panel>("wants");
    NewNode("Later")->Add<Panel>("later");
  });
  Scenes::Load("Broken");
  Step();
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre("[InjectionFramework] Injection error in <color=orange>Panel</color>",
                                   "[InjectionFramework] <color=red>Wallet</color> not found in DiContainer"));
  EXPECT_THAT(Take(), testing::ElementsAre("first frame wants", "first frame later"))
      << "nothing was initialised and PostSetup did not run";
  EXPECT_EQ(log.CountLines("injections complete"), 0);
}

TEST_F(InstallerTest, AnAutoInjectorFillsWhatIsMadeLaterWithoutInitialisingIt) {
  AddProjectInstaller();
  Scenes::Load("Level");
  Step();
  Take();
  // The popup is made after the installer has finished, so its walk cannot reach it. The
  // AutoInjector on the root serves the child as well, and does so before Instantiate returns,
  // since the journal is read without a Step. There is no "init late" entry, so such objects must
  // not rely on Init being called.
  const Ref<Node> popup = Instantiate([](Ref<Node> root) {
    root->Add<AutoInjector>();
    root->AddChild("Body")->Add<Panel>("late");
  });
  EXPECT_THAT(Take(), testing::ElementsAre("inject late"));
  EXPECT_EQ(popup->Find("Body")->Get<Panel>()->_wallet, Container()->Get<Wallet>());
}

}  // namespace
}  // namespace popcomb::Ombrelix
