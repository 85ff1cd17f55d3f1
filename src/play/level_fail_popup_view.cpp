/*
 * Builds four popups in code: the two level-failed ones, the locked zone's and the party ball
 * tutorial. Each function returns a template whose builder adds the screen component to the root,
 * lays rows into a shared popup frame, hands the screen the nodes and labels it works with, and
 * connects the buttons to the screen's methods. Nothing about prices, lives or scene changes is
 * decided here; that belongs to the screen classes. The last step of each builder adds the
 * transitions in and out. The tutorial also has its own looping clip, driven by tweens and a
 * timer.
 */
#include "economy/energy_buttons.h"
#include "economy/energy_view.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "play/end_screens_view.h"
#include "play/level_fail_popup.h"
#include "play/mechanic_tutorial_popup.h"
#include "play/open_lock_for_free_popup.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kPictureHeight = 250;
constexpr Vec2 kHeartSize{240, 220};
constexpr float kButtonRowHeight = 172;
constexpr Vec2 kRowButtonSize{620, 136};
constexpr float kNoteHeight = 90;
constexpr float kEnergyRowHeight = 130;
constexpr Vec2 kDrainedSize{230, 230};
constexpr Vec2 kEnergyCounterSize{330, 90};
constexpr Vec2 kNoteHeart{70, 70};
constexpr Vec2 kLockSize{220, 220};
constexpr Vec2 kCoinsPillAt{190, -110};
constexpr Vec2 kClipSize{620, 380};
constexpr Vec2 kClipBall{150, 150};
constexpr Vec2 kClipBubble{96, 96};

Ref<Node> BodyRow(Ref<Node> parent, const char* name, float height) {
  return NewPanel(parent, Anchors::Top(), {0, height}, Vec2(0), name);
}

// The size is a bounding box, as the sprite keeps its own proportions inside it. Pictures take no
// taps, so one laid over a button does not block it.
Ref<Image> Picture(Ref<Node> parent, const char* sprite, Vec2 size, Vec2 at = Vec2(0)) {
  const Ref<Image> image = NewImage(parent, Sprite(sprite), Anchors::Center(), size, at);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// The screen's root over the whole layer, with its injector and the popup's spring in and out.
void Root(Ref<Node> root, const char* name) {
  root->SetName(name);
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
  RectOf(root)->SetSizeDelta(Vec2(0));
  root->Add<Ombrelix::AutoInjector>();
}

void Transitions(Ref<Node> root, Ombrelix::UIScreenBase& screen) {
  screen.animIn = root->Add<Ombrelix::TransitionWithAnimator>();
  const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
  out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
  screen.animOut = out;
}

// The title serves twice, as the text shown and as the name of the popup's node. The caller gets
// the parts back, to fill the body and to connect or hide the close button.
Kit::PopupParts PopupFrame(Ref<Node> root, const char* title) {
  Kit::PopupParts popup = Translated(Kit::Popup(root, title));
  popup.node->SetName(title);
  // The layer's blocker dims what lies below.
  if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
  return popup;
}

// A heart that beats slowly: the thing on screen that waits for the player.
void Breathe(Ref<Node> node) { Tween(node).Scale(1.06F, 0.8F).Loops(kEndless, Loop::Yoyo).Ease(Ease::InOutSine); }

// The party ball's clip: a ball flies up from the cannon's place into a row of bubbles, which burst in turn.
class PartyBallClip final : public TutorialClip {
 public:
  Ref<Node> ball;
  std::vector<Ref<Node>> bubbles;

  // One round takes 2.2 seconds: 0.6 for the flight, then 1.6 until the next call. With five
  // bubbles the last starts to burst 0.32 seconds after the ball arrives and is gone at 0.57, so
  // the row stays empty for about a second. Without a ball nothing runs and no further round is
  // queued.
  void Play() override {
    if (!ball) return;
    // Again from the start: the ball back at the cannon and the row whole.
    ball->SetActive(true);
    RectOf(ball)->SetAnchoredPosition({0, -130});
    // The last round left the bubbles at scale 0, so the full size has to be put back before the
    // row can burst again.
    for (const Ref<Node>& bubble : bubbles) {
      bubble->SetActive(true);
      bubble->SetLocalScale(1);
    }
    Tween(RectOf(ball)).AnchoredMoveY(90, 0.6F).Ease(Ease::InQuad).OnComplete([this] {
      for (size_t i = 0; i < bubbles.size(); ++i) {
        const Ref<Node> bubble = bubbles[i];
        Tween(bubble).Scale(0, 0.25F).Delay(0.08F * static_cast<float>(i)).Ease(Ease::InBack);
      }
      if (ball) ball->SetActive(false);
      After(1.6, [this] { Play(); });
    });
  }
};

}  // namespace

Ombrelix::ScreenTemplate LevelFailPopUpTemplate() {
  return Ombrelix::ScreenTemplate::Of<LevelFailPopUp>([](Ref<Node> root) {
    Root(root, "LevelFailPopUp");
    const Ref<LevelFailPopUp> screen = root->Add<LevelFailPopUp>();
    const Kit::PopupParts popup = PopupFrame(root, "Level Failed");

    const Ref<Node> picture = BodyRow(popup.body, "Picture", kPictureHeight);
    Breathe(Picture(picture, "screens/broken_heart", kHeartSize)->node);
    Translated(Kit::Text(popup.body, "Out of moves! Try again?", Kit::Body()));

    // What a retry costs: a life, or nothing while infinite lives run.
    const Ref<Node> note = BodyRow(popup.body, "LifeNote", kNoteHeight);
    // The cost and the infinite sign fill the same row, one over the other, and both are left
    // active here. The screen has to show one and hide the other through these two fields.
    screen->negativeText = NewPanel(note, Anchors::Stretch(), Vec2(0), Vec2(0), "LifeCost");
    const Ref<Node> cost = NewPanel(screen->negativeText, Anchors::Center(), {420, kNoteHeight});
    cost->Add<popcomb::Row>()->spacing = 16;
    Kit::Text(cost, "-1", Kit::Body(), {90, kNoteHeight});
    Picture(cost, "icons/heart", kNoteHeart);
    screen->infiniteSign = NewPanel(note, Anchors::Stretch(), Vec2(0), Vec2(0), "Infinite");
    Picture(screen->infiniteSign, "economy/infinite", {130, kNoteHeight});

    const Ref<Node> retryRow = BodyRow(popup.body, "RetryRow", kButtonRowHeight);
    const Kit::ButtonParts retry = Translated(Kit::Button(retryRow, Kit::Green, "Try Again", {}, kRowButtonSize));
    retry->onClick.Add(screen, [screen] { screen->OnClickTryAgain(); });
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    Transitions(root, *screen);
  });
}

Ombrelix::ScreenTemplate LevelFailPopUpEnergyTemplate() {
  return Ombrelix::ScreenTemplate::Of<LevelFailPopUpEnergy>([](Ref<Node> root) {
    Root(root, "LevelFailPopUpEnergy");
    const Ref<LevelFailPopUpEnergy> screen = root->Add<LevelFailPopUpEnergy>();
    const Kit::PopupParts popup = PopupFrame(root, "Level Failed");
    const Ref<Node> picture = BodyRow(popup.body, "Picture", kPictureHeight);
    Breathe(Picture(picture, "economy/energy_empty", kDrainedSize)->node);
    Translated(Kit::Text(popup.body, "Out of moves! Try again?", Kit::Body()));
    // The energy held, which leads to the energy popup, and a retry at the price the level cost.
    const Ref<Node> counterRow = BodyRow(popup.body, "EnergyRow", kEnergyRowHeight);
    EnergyCounter(counterRow, EnergyButtonPlacementType::LevelFailed, kEnergyCounterSize, "FailEnergy");
    const Ref<Node> retryRow = BodyRow(popup.body, "RetryRow", kButtonRowHeight);
    // Only the close button is connected in this builder. The retry click belongs to the energy
    // button, which learns from RetryLevel what it is paid for; the screen's ResetLevel does the
    // reload afterwards.
    SpendEnergyButtonView(retryRow, SpendEnergyType::RetryLevel, "Try Again", kRowButtonSize, "RetryForEnergy");
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    Transitions(root, *screen);
  });
}

Ombrelix::ScreenTemplate OpenLockForFreePopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<OpenLockForFreePopup>([](Ref<Node> root) {
    Root(root, "OpenLockForFreePopup");
    const Ref<OpenLockForFreePopup> screen = root->Add<OpenLockForFreePopup>();
    const Kit::PopupParts popup = PopupFrame(root, "Zone Locked");
    const Ref<Node> picture = BodyRow(popup.body, "Picture", kPictureHeight);
    // Made before the lock, so the lock is drawn over it. At 380 the rays are taller than the 250
    // row and reach past its edges.
    Picture(picture, "kit/rays", {380, 380});
    Breathe(Picture(picture, "icons/lock", kLockSize)->node);
    Translated(Kit::Text(popup.body, "Open the lock and play on!", Kit::Body()));

    const Ref<Node> coinRow = BodyRow(popup.body, "CoinRow", kButtonRowHeight);
    const Kit::ButtonParts coins = Translated(Kit::Button(coinRow, Kit::Gold, "Open", Kit::Price(50), kRowButtonSize));
    // The 50 above only fills the label. The label goes to the screen and the click passes no
    // price, so the sum to pay is settled there.
    screen->openFreeCostText = coins.value;
    coins->onClick.Add(screen, [screen] { screen->OnClickOpenGateByHardCurrency(); });
    const Ref<Node> videoRow = BodyRow(popup.body, "VideoRow", kButtonRowHeight);
    const Kit::ButtonParts video = Translated(Kit::Button(videoRow, Kit::Blue, "Free", Kit::Video(), kRowButtonSize));
    video->onClick.Add(screen, [screen] { screen->OnClickWatchRV(); });
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });

    // The coin counter hangs on the root and not on the popup's body, so it sits in the screen's
    // corner, outside the rows. It starts at 0, and its label is handed to the screen for the
    // balance.
    const Kit::PillParts coinsPill =
        Kit::Pill(root, Sprite("icons/coin"), "0", Kit::WithoutPlus, Kit::kPillSize, "Coins");
    RectOf(coinsPill.node)->SetAnchors(Anchors::TopLeft());
    RectOf(coinsPill.node)->SetAnchoredPosition(kCoinsPillAt);
    screen->playercoinsText = coinsPill.label;
    Transitions(root, *screen);
  });
}

Ombrelix::ScreenTemplate MechanicTutorialPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<MechanicTutorialPopup>([](Ref<Node> root) {
    Root(root, "MechanicTutorialPopup");
    const Ref<MechanicTutorialPopup> screen = root->Add<MechanicTutorialPopup>();
    const Kit::PopupParts popup = PopupFrame(root, "Party Ball");

    const Ref<Image> stage = NewImage(popup.body, Sprite("screens/lb_panel"), Anchors::Top(), kClipSize);
    stage->node->SetName("Clip");
    const Ref<PartyBallClip> clip = stage->node->Add<PartyBallClip>();
    const Ref<Node> bubbles = NewPanel(stage->node, Anchors::Top(), {kClipSize.x, kClipBubble.y}, {0, -40});
    bubbles->Add<popcomb::Row>()->spacing = 6;
    // The order of this list is the order of the row and also of the bursts, each 0.08 seconds
    // after the one before.
    for (const char* colour : {"bubbles/red", "bubbles/yellow", "bubbles/green", "bubbles/blue", "bubbles/cyan"}) {
      clip->bubbles.push_back(Picture(bubbles, colour, kClipBubble)->node);
    }
    // The same start as in the clip's Play; with another value here the ball would jump when the
    // first round begins.
    clip->ball = Picture(stage->node, "screens/party_ball", kClipBall, {0, -130})->node;
    screen->myVideo = clip;
    Translated(Kit::Text(popup.body, "Fill the party ball and pop a whole row!", Kit::Body()));

    const Ref<Node> playRow = BodyRow(popup.body, "PlayRow", kButtonRowHeight);
    const Kit::ButtonParts play = Translated(Kit::Button(playRow, Kit::Green, "Play", {}, kRowButtonSize));
    play->onClick.Add(screen, [screen] { screen->OnClickPlay(); });
    // With the close button hidden, Play is the one button this builder leaves on the popup.
    popup.close->node->SetActive(false);
    Transitions(root, *screen);
  });
}

}  // namespace popcomb
