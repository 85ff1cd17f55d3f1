#include "play/tutorials_view.h"

#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "kit/kit.h"
#include "play/follow_in_field.h"
#include "play/tutorials.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr Vec2 kHandSize{150, 175};
constexpr float kRingSize = 190;
constexpr Vec2 kNoteSize{760, 110};
// The party ball sits at the right of the booster bar; the swap ball down at the cannon's left.
constexpr Vec2 kNeroTarget{-230, 330};
constexpr Vec2 kSwapTarget{310, 360};
constexpr Vec2 kNotePosition{0, 820};
// A point at a corner of the screen, with the picture centred on it.
constexpr Anchors kBottomLeftPoint{{0, 0}, {0, 0}, {0.5F, 0.5F}};
constexpr Anchors kBottomRightPoint{{1, 0}, {1, 0}, {0.5F, 0.5F}};
// The places of the first placement level's three first balls, from the middle of the field.
constexpr Vec2 kPlacementTargets[] = {{-120, 120}, {60, 160}, {200, 100}};
// The hand rests a little below and right of what it points at, and taps toward it.
constexpr Vec2 kHandOffset{60, -80};
constexpr float kTapSeconds = 0.45F;

// A hand that taps toward its target again and again.
Ref<Node> Hand(Ref<Node> parent, const Anchors& anchors, Vec2 target) {
  const Ref<Image> hand = NewImage(parent, Sprite("play/hand"), anchors, kHandSize, target + kHandOffset);
  hand->raycastTarget = false;
  hand->node->SetName("TutorialHand");
  Tween(RectOf(hand->node))
      .AnchoredMove(target + kHandOffset * 0.6F, kTapSeconds)
      .Ease(Ease::InOutSine)
      .Loops(kEndless, Loop::Yoyo);
  return hand->node;
}

struct Guide {
  Ref<Node> panel;
  Ref<Node> hand;
  Ref<Node> highlighter;
};

// `place`, when given, is the place in the field that the ring and the hand stay on.
Guide Panel(Ref<Node> uiRoot, const char* name, const Anchors& anchors, Vec2 target, const char* note,
            Ref<Node> place = {}) {
  const Ref<Node> panel = NewPanel(uiRoot, Anchors::Stretch(), Vec2(0), Vec2(0), name);
  const Ref<Node> spot = NewPanel(panel, anchors, Vec2(0), target, "Spot");
  if (place) spot->Add<FollowInField>()->place = place;
  const Ref<Image> ring = NewImage(spot, Sprite("play/highlight_ring"), Anchors::Center(), Vec2(kRingSize), Vec2(0));
  ring->raycastTarget = false;
  Tween(ring->node).Scale(1.12F, 0.6F).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  const Ref<Image> plate = NewImage(panel, Sprite("kit/title_plate"), Anchors::Bottom(), kNoteSize, kNotePosition);
  plate->raycastTarget = false;
  Translated(
      Kit::Text(plate->node, note, Kit::OnColour(Kit::kBodySize, Kit::Palette::kBrown), kNoteSize - Vec2(60, 30)));
  const Ref<Node> hand = Hand(spot, Anchors::Center(), Vec2(0));
  panel->SetActive(false);
  return {panel, hand, ring->node};
}

}  // namespace

void BuildTutorials(Ref<Node> uiRoot, Ref<Node> swapPlace) {
  const Ref<Node> tutorials = NewPanel(uiRoot, Anchors::Stretch(), Vec2(0), Vec2(0), "Tutorials");

  const Ref<Node> nero = NewPanel(tutorials, Anchors::Stretch(), Vec2(0), Vec2(0), "NeroOrbTutorial");
  const Ref<NeroOrbTutorialManager> neroTutorial = nero->Add<NeroOrbTutorialManager>();
  const Guide neroGuide =
      Panel(nero, "Panel", kBottomRightPoint, kNeroTarget, TranslationKey("Give a ball to the party ball!"));
  neroTutorial->tutorialPanel = neroGuide.panel;
  neroTutorial->hand = neroGuide.hand;
  neroTutorial->highlighter = neroGuide.highlighter;

  const Ref<Node> swap = NewPanel(tutorials, Anchors::Stretch(), Vec2(0), Vec2(0), "SwapBallTutorial");
  const Ref<SwapBallTutorialManager> swapTutorial = swap->Add<SwapBallTutorialManager>();
  const Guide swapGuide =
      Panel(swap, "Panel", kBottomLeftPoint, kSwapTarget, TranslationKey("Tap the ball to swap it!"), swapPlace);
  swapTutorial->tutorialPanel = swapGuide.panel;
  swapTutorial->hand = swapGuide.hand;
  swapTutorial->highlighter = swapGuide.highlighter;

  const Ref<Node> placement = NewPanel(tutorials, Anchors::Stretch(), Vec2(0), Vec2(0), "PlacementTutorial");
  const Ref<PlacementTutorialManager> placementTutorial = placement->Add<PlacementTutorialManager>();
  Ref<Node>* const hands[] = {&placementTutorial->hand1, &placementTutorial->hand2, &placementTutorial->hand3};
  for (size_t i = 0; i < 3; ++i) {
    *hands[i] = Hand(placement, Anchors::Center(), kPlacementTargets[i]);
    (*hands[i])->SetActive(false);
  }
}

}  // namespace popcomb
