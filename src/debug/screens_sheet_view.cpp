/*
 * Describes a small UI frame in settings, builds it and opens its screens so that they show
 * together. The templates only store builder functions; each builder fills a root node and adds
 * the screen component whose class the frame uses to find it. Three layers are added in order: tab
 * pages, nav bar, popups. Opening comes last, after the frame is built and initialized.
 */
#include "debug/screens_sheet_view.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/ui/build.h"
#include "framework/ui/nav_bar_view.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"

namespace popcomb {
namespace {

using namespace Ombrelix;

// A popup of the kit whose close button asks its layer to close it.
class SamplePopup : public UIScreen<> {
 public:
  // Filled by the popup template after the component has been added, so it is still null while Add
  // runs.
  Ref<popcomb::Button> closeButton;

 protected:
  void OnCreated() override {
    if (closeButton) closeButton->onClick.Add(this, [this] { UI_Close(); });
  }
};
// The two popups behave alike and differ only in class, which is what Open uses to pick one.
class SampleSettingsPopup final : public SamplePopup {};
class SampleLanguagePopup final : public SamplePopup {};

// A tab page that shows its name on the evening sky. Tab pages are told apart by class, so each sample page
// gets one of its own.
template <int kPage>
class SamplePage final : public NavBarScreen {};

// The title is captured by value because the builder can run after this function has returned.
template <int kPage>
ScreenTemplate SamplePageTemplate(std::string title) {
  return ScreenTemplate::Of<SamplePage<kPage>>([title](Ref<Node> root) {
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    // Negative insets let the backdrop reach 180 units past its parent on two sides.
    RectOf(NewImage(root, Sprite("kit/backdrop"), Anchors::Stretch())->node)->SetInsets(-180, 0, -180, 0);
    Kit::Text(root, title, Kit::Title(), {0, 140}, Anchors::StretchTop(), {0, -160});
    root->Add<SamplePage<kPage>>();
  });
}

// T must offer closeButton, animIn and animOut, as the classes derived from SamplePopup do. The
// labels only fill the body: their buttons get no click action, and the popup's own close button
// is the one that is wired.
template <class T>
ScreenTemplate SamplePopupTemplate(std::string title, std::vector<std::string> buttons) {
  return ScreenTemplate::Of<T>([title, buttons](Ref<Node> root) {
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    const Kit::PopupParts popup = Kit::Popup(root, title);
    popup.node->SetName(ShortTypeName(typeid(T)));
    for (const std::string& button : buttons) Kit::Button(popup.body, Kit::Violet, button);
    const Ref<T> screen = root->Add<T>();
    screen->closeButton = popup.close;
    screen->animIn = root->Add<TransitionWithAnimator>();
    // Both transitions are the same component type on the same node. This one is switched to the
    // Hide state, while animIn keeps its default; without the switch, closing would use the same
    // state as opening.
    const Ref<TransitionWithAnimator> out = root->Add<TransitionWithAnimator>();
    out->StateName = TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

}  // namespace

void BuildScreensSheet(Ref<Node> /*layer*/) {
  UISettings settings;
  // The reference is finished with before the next layer is added, so nothing here depends on it
  // staying valid while the list grows.
  LayerInfo& tabs = settings.layers.Add({"NavScreens", LayerType::Panel});
  tabs.Screens.Add({.Template = SamplePageTemplate<0>("Shop")});
  tabs.Screens.Add({.Template = SamplePageTemplate<1>("Events")});
  tabs.Screens.Add({.Template = SamplePageTemplate<2>("Home")});
  tabs.Screens.Add({.Template = SamplePageTemplate<3>("Rank")});
  tabs.Screens.Add({.Template = SamplePageTemplate<4>("Team")});
  // The bar finds its pages by layer name, so this string must match the name of the first layer.
  settings.layers.Add({"Bar", LayerType::Panel}).Screens.Add({.Template = NavBarTemplate("NavScreens")});
  LayerInfo& popups = settings.layers.Add({"Popups", LayerType::Popup});
  popups.Screens.Add(
      {.Template = SamplePopupTemplate<SampleSettingsPopup>("Settings", {"Sound", "Music", "Language", "Help"}),
       .CloseWithEscape = true});
  popups.Screens.Add({.Template = SamplePopupTemplate<SampleLanguagePopup>("Language", {"English", "Français"}),
                      .CloseWithEscape = true,
                      .CloseWithBgClick = true});

  const Ref<UIFrame> frame = settings.BuildUIFrame();
  frame->Initialize();
  // The sheet sets up no localization, so the bar receives an empty reference for it.
  frame->Open<NavBar>(std::make_shared<NavBarProps>(frame, Ref<ILocalizationService>(), 0));
  frame->GetScreen<NavBar>()->ShowHideEventsNotification(true);
  frame->Open<SampleSettingsPopup>();
  // Opened second, so that Language stacks over Settings.
  frame->Open<SampleLanguagePopup>();
}

}  // namespace popcomb
