// A scene's installer builds its frame and binds it; the scene's start-up initialises it and opens a screen whose
// template injects it with the scene's services.
#include "engine/scene/scenes.h"
#include "framework/injection/installer.h"
#include "framework/injection/project_context.h"
#include "tests/framework/ui/ui_test_screens.h"

namespace popcomb::Ombrelix {
namespace {

// Loading the Menu scene brings in an installer that binds a wallet and a frame, and a start-up
// component that gets the frame injected and opens the popup in its first frame. The test steps
// the engine, reads the wallet through the open popup, then loads an empty scene and expects both
// the frame and its binding to be gone.
class CoinWallet final : public Entity {
 public:
  int coins = 1250;
};

class CoinPopup final : public UIScreen<>, public Injectable {
 public:
  void InjectFields(Injector& in) override { in(_wallet); }
  Ref<CoinWallet> _wallet;
};

UISettings MenuSettings() {
  UISettings settings;
  settings.layers.Add({"Popups", LayerType::Popup})
      .Screens.Add({.Template = ScreenTemplate::Of<CoinPopup>([](Ref<Node> root) {
                      root->Add<AutoInjector>();
                      root->GetOrAdd<RectTransform>()->SetSizeDelta({600, 600});
                      root->Add<CoinPopup>();
                    }),
                    .LoadOnDemand = true});
  return settings;
}

class MenuInstaller final : public Installer {
 protected:
  void Setup() override {
    FromNew<CoinWallet>();
    const Ref<UIFrame> frame = MenuSettings().BuildUIFrame();
    // Puts the frame in the installer's own scene, so that it goes when that scene is replaced;
    // the second half of the test rests on this.
    frame->node->MoveToScene(node->GetScene());
    BindObject(frame);
  }
};

class MenuStart final : public Component, public Injectable {
 public:
  void InjectFields(Injector& in) override { in(_uiFrame); }
  void OnFirstFrame() override {
    // Must come before Open, since a frame knows none of its screens until it is initialised.
    _uiFrame->Initialize();
    _uiFrame->Open<CoinPopup>();
  }
  Ref<UIFrame> _uiFrame;
};

class UIFrameInstallerTest : public EngineTest {
 protected:
  UIFrameInstallerTest() {
    Scenes::Register("Menu", [] {
      NewNode("Installer")->Add<MenuInstaller>();
      NewNode("Start")->Add<MenuStart>();
    });
    Scenes::Register("Elsewhere", [] {});
  }
};

TEST_F(UIFrameInstallerTest, TheFrameLivesInItsSceneAndItsScreensReachTheScenesServices) {
  Scenes::Load("Menu");
  Step(2);
  const Ref<DiContainer> container = ProjectContext::Instance().GetDiContainer();
  const Ref<UIFrame> frame = container->Get<UIFrame>();
  EXPECT_EQ(frame->node->GetScene(), Scenes::Named("Menu"));
  EXPECT_EQ(frame->node->Name(), "[UIFrame]");
  ASSERT_TRUE(frame->IsVisible<CoinPopup>());
  // Nothing here assigns _wallet, so the coins can be read only if injection filled it.
  EXPECT_EQ(frame->GetScreen<CoinPopup>()->_wallet->coins, 1250);

  Scenes::Load("Elsewhere");
  Step();
  // The local Ref does not keep the frame alive: it turns false once the frame is destroyed.
  EXPECT_FALSE(frame);
  EXPECT_THROW(container->Get<UIFrame>(), MissingBindingError);
}

}  // namespace
}  // namespace popcomb::Ombrelix
