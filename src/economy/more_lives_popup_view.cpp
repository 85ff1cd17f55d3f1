/*
 * Builds the node tree of the lives popup on the root it is given and wires it to the screen
 * component that runs it. The template lays out two titles, the hearts, the timer and two button
 * rows under the popup's body, then adds MoreLivesNavBarScreen and hands it references to those
 * parts. No life is counted and no tap is handled here; that is left to the screen. The handing
 * over comes last because each part has to exist before it can be assigned.
 */
#include "economy/more_lives_popup_view.h"

#include "economy/more_lives_popup.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

// Five hearts 120 wide with four gaps of 14 take 656 units across, slightly more than the 620 of
// the buttons, so a change to the count or the spacing has to be checked against the popup's
// width.
constexpr int kHearts = 5;
constexpr Vec2 kHeartSize{120, 120};
constexpr float kHeartSpacing = 14;
constexpr float kRowHeight = 150;
constexpr float kTimerHeight = 90;
constexpr float kTimerSize = 64;
constexpr float kButtonRowHeight = 175;
constexpr Vec2 kRefillButtonSize{620, 136};
// A heart still to come back: the red dimmed to a shadow of itself.
constexpr Color kEmptyHeart = Color::Hex(0x4a3f6a, 0.55F);

Ref<Node> BodyRow(Ref<Node> parent, const char* name, float height) {
  return NewPanel(parent, Anchors::Top(), {0, height}, Vec2(0), name);
}

}  // namespace

Ombrelix::ScreenTemplate MoreLivesNavBarScreenTemplate() {
  return Ombrelix::ScreenTemplate::Of<MoreLivesNavBarScreen>([](Ref<Node> root) {
    root->SetName("MoreLivesNavBarScreen");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();

    const Kit::PopupParts popup = Translated(Kit::Popup(root, "More Lives"));
    popup.node->SetName("More Lives");
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);

    const Ref<Label> refillTitle = Translated(Kit::Text(popup.body, "Refill your lives!", Kit::Body()));
    refillTitle->node->SetName("RefillTitle");
    const Ref<Label> outTitle = Translated(Kit::Text(popup.body, "Out of lives!", Kit::Body()));
    outTitle->node->SetName("OutOfLivesTitle");

    const Ref<Node> hearts = BodyRow(popup.body, "Hearts", kRowHeight);
    const Ref<popcomb::Row> heartsRow = hearts->Add<popcomb::Row>();
    heartsRow->spacing = kHeartSpacing;
    // Child order matters: the row goes to the screen as imagesParent, which stands for one image
    // per life, so nothing but hearts belongs in it.
    for (int i = 0; i < kHearts; ++i) {
      const Ref<Image> heart = NewImage(hearts, Sprite("icons/heart"), Anchors::Center(), kHeartSize);
      heart->preserveAspect = true;
      heart->raycastTarget = false;
    }

    TextStyle timerStyle = Kit::Body();
    timerStyle.size = kTimerSize;
    const Ref<Label> timer = Kit::Text(popup.body, "FULL", timerStyle, {0, kTimerHeight});
    timer->node->SetName("Timer");

    const Ref<Node> refillRow = BodyRow(popup.body, "RefillRow", kButtonRowHeight);
    // The word and the price of 50 are what the button starts with; its label and value are handed
    // to the screen below as the refill amount and the cost.
    const Kit::ButtonParts refill = Kit::Button(refillRow, Kit::Gold, "Refill", Kit::Price(50), kRefillButtonSize);
    const Ref<Node> videoRow = BodyRow(popup.body, "VideoRow", kButtonRowHeight);
    const Kit::ButtonParts video =
        Translated(Kit::Button(videoRow, Kit::Blue, "+1 Life", Kit::Video(), kRefillButtonSize));

    const Ref<MoreLivesNavBarScreen> screen = root->Add<MoreLivesNavBarScreen>();
    screen->refillTitile = refillTitle->node;
    screen->outOfLivesTitile = outTitle->node;
    screen->imagesParent = hearts;
    screen->disabledColor = kEmptyHeart;
    screen->timerText = timer;
    screen->refillButton = refill;
    screen->fullHeartsCostText = refill.value;
    screen->fullHeartsRefillAmount = refill.label;
    screen->videoButton = video;
    // The whole row is handed over here, so switching this node takes the button with it; the
    // button's own parts go in videoButton.
    screen->lifeRefillRVBtn = videoRow;
    screen->closeButton = popup.close;
    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
    const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
    // Both transitions are the same component on the same node, and the state name tells them
    // apart: this one is set to Hide, the opening one keeps its default.
    out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

}  // namespace popcomb
