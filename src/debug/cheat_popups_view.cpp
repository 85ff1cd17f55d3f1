/*
 * Builds the node trees of the two cheat popups and the frame-rate panel. Each template function
 * hands ScreenTemplate::Of a builder that fills the root node it is given. Both cheat popups start
 * with NewCheatsPopup for the sheet and DressCommon for the level label, then add their own
 * buttons, and finish with DressBottom for the shared buttons, the debug toggle and the
 * transitions. The builders store the widgets in the screen's public fields and attach no click
 * handlers, so a widget left unassigned here is one the screen cannot reach.
 */
#include "debug/cheat_canvas_view.h"
#include "debug/cheat_popups.h"
#include "debug/fps_pop.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"

namespace popcomb {
namespace {

constexpr Vec2 kPopupButtonSize{660, 120};
constexpr Vec2 kToggleRowSize{660, 110};
constexpr float kLevelLabelHeight = 70;
constexpr Vec2 kFpsPanelSize{460, 150};
// At the right edge, under the top bar's corner button.
constexpr Vec2 kFpsPanelPosition{-30, -440};
constexpr Vec2 kFpsCloseSize{70, 64};
constexpr float kFpsTextSize = 36;
constexpr float kFpsMargin = 20;
constexpr Color kFpsBack{0.07F, 0.04F, 0.16F, 0.8F};

Kit::PopupParts NewCheatsPopup(Ref<Node> root, const char* name) {
  root->SetName(name);
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
  RectOf(root)->SetSizeDelta(Vec2(0));
  root->Add<Ombrelix::AutoInjector>();
  const Kit::PopupParts popup = Kit::Popup(root, "Cheats");
  popup.node->SetName(name);
  // The layer's blocker dims what lies below.
  if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
  return popup;
}

Ref<popcomb::Button> PopupButton(Ref<Node> body, Kit::Tone tone, const char* text) {
  return Kit::Button(body, tone, text, {}, kPopupButtonSize).button;
}

void DressCommon(CheatsPopUpBase& screen, const Kit::PopupParts& popup) {
  screen.levelNumber = Kit::Text(popup.body, "level 1", Kit::Title(), {0, kLevelLabelHeight});
  screen.levelNumber->node->SetName("Level Number");
}

// Called last, because children join the popup body in call order and the shared buttons belong
// after the popup's own. It also fills the screen fields that both popups have in common,
// including the close button that the popup sheet already made.
void DressBottom(Ref<Node> root, Ref<CheatsPopUpBase> screen, const Kit::PopupParts& popup) {
  screen->get3000CoinsButton = PopupButton(popup.body, Kit::Gold, "+3000 Coins");
  screen->showHideFpsButton = PopupButton(popup.body, Kit::Blue, "Show/Hide FPS");
  const Ref<SettingsToggle> toggle = CheatView::Toggle(popup.body, "Debug Mode", kToggleRowSize);
  // On the cream sheet the caption is ink, like the settings rows.
  if (const Ref<Label> caption = toggle->node->GetInChildren<Label>()) {
    // Starts from a copy of the body style, so that alignment is the one thing that differs from
    // it.
    TextStyle style = Kit::Body();
    style.align = TextAlign::Left;
    caption->style = style;
  }
  screen->debugToggle = toggle;
  screen->closeButton = popup.close;
  screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
  // A second component of the same type, since each holds a single state name. The one for opening
  // keeps its default state; setting Hide on a shared component would make the opening play Hide
  // too.
  const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
  out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
  screen->animOut = out;
}

}  // namespace

Ombrelix::ScreenTemplate SagaCheatsPopUpTemplate() {
  return Ombrelix::ScreenTemplate::Of<SagaCheatsPopUp>([](Ref<Node> root) {
    const Kit::PopupParts popup = NewCheatsPopup(root, "SagaCheatsPopUp");
    const Ref<SagaCheatsPopUp> screen = root->Add<SagaCheatsPopUp>();
    DressCommon(*screen, popup);
    screen->skipLevelButton = PopupButton(popup.body, Kit::Green, "Skip Level");
    screen->skipTenLevelsButton = PopupButton(popup.body, Kit::Green, "Skip 10 Levels");
    DressBottom(root, screen, popup);
  });
}

Ombrelix::ScreenTemplate InGameCheatsPopUpTemplate() {
  return Ombrelix::ScreenTemplate::Of<InGameCheatsPopUp>([](Ref<Node> root) {
    const Kit::PopupParts popup = NewCheatsPopup(root, "InGameCheatsPopUp");
    const Ref<InGameCheatsPopUp> screen = root->Add<InGameCheatsPopUp>();
    DressCommon(*screen, popup);
    screen->winButton = PopupButton(popup.body, Kit::Green, "Win");
    screen->loseButton = PopupButton(popup.body, Kit::Red, "Lose");
    screen->restartButton = PopupButton(popup.body, Kit::Violet, "Restart");
    DressBottom(root, screen, popup);
  });
}

Ombrelix::ScreenTemplate FPSPopTemplate() {
  return Ombrelix::ScreenTemplate::Of<FPSPop>([](Ref<Node> root) {
    root->SetName("FPSPop");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();
    // A corner anchor places the panel by that corner.
    const Ref<Image> back = NewBox(root, kFpsBack, Anchors::TopRight(), kFpsPanelSize, kFpsPanelPosition);
    back->node->SetName("FPS Panel");
    const Ref<FPSPop> screen = root->Add<FPSPop>();
    TextStyle style = Kit::OnColour(kFpsTextSize, Kit::Palette::kInk);
    style.align = TextAlign::Left;
    // The width left for text after the button and three margins: 460 - 70 - 3 * 20 = 330. The
    // text then runs from 20 to 350 and the button starts at 370, which keeps one margin between
    // them. The two lines, 60 high, start at 12 and 78 below the top, so the second ends at 138
    // inside the panel's 150.
    const Vec2 line{kFpsPanelSize.x - kFpsCloseSize.x - 3 * kFpsMargin, 60};
    screen->fpsText = Kit::Text(back->node, "FPS :", style, line, Anchors::TopLeft(), {kFpsMargin, -12});
    screen->timeScaleText = Kit::Text(back->node, "Time Scale :", style, line, Anchors::TopLeft(), {kFpsMargin, -78});
    screen->closeButton = Kit::Button(back->node, Kit::Red, "X", {}, kFpsCloseSize).button;
    // The button is built without an anchor, so it is moved to the corner afterwards. Both offsets
    // are negative because they point left and down from the top right.
    RectOf(screen->closeButton->node)->SetAnchors(Anchors::TopRight());
    RectOf(screen->closeButton->node)->SetAnchoredPosition({-kFpsMargin, -kFpsMargin});
  });
}

}  // namespace popcomb
