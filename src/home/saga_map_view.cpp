/*
 * Builds the saga map's nodes and wires them to the components that run it. SagaMapView makes the
 * scroll view, sizes its content for the 43 stages and gives NewSagaMap two hooks: BuildStage,
 * which dresses a node as a stage, and PlaceStage, which positions that node for its slot.
 * PlaceStage looks up children that BuildStage named, so it has to run second. A fresh stage has
 * the plain upcoming look; its other marks exist but are hidden, and are reached through
 * SagaStage's fields. The feature icons and the first-try popup are built apart from the map.
 */
#include "home/saga_map_view.h"

#include <cmath>

#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_particles.h"
#include "framework/ui/screen_transitions.h"
#include "kit/confetti.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr Vec2 kStageSize{300, 300};
// Along the scroll: how far apart the stages are, and the room left before the first and after the last.
constexpr float kStageSpacing = 330;
constexpr float kMapMargin = 420;
// Across the scroll: how far the path sways to either side, and how fast.
constexpr float kPathSway = 230;
// In radians a slot: 2 pi / 0.85 gives one full sway about every 7.4 stages.
constexpr float kPathSwayStep = 0.85F;
constexpr Vec2 kIslandSize{320, 220};
constexpr Vec2 kIslandAt{0, -52};
constexpr Vec2 kPlateSize{170, 170};
constexpr Vec2 kRingSize{230, 230};
constexpr Vec2 kGlowSize{300, 300};
constexpr float kLabelSize = 68;
constexpr Vec2 kLabelBox{150, 90};
constexpr float kTrailThickness = 34;
constexpr Vec2 kGiftSize{120, 120};
constexpr Vec2 kGiftAt{112, 78};
constexpr Vec2 kFirstTrySize{96, 112};
constexpr Vec2 kFirstTryAt{-108, 84};
constexpr Vec2 kFlagSize{96, 128};
constexpr Vec2 kFlagAt{-40, 100};
constexpr Vec2 kMetaHolderSize{150, 150};
constexpr Vec2 kMetaHolderAt{-150, -30};
constexpr Vec2 kMetaIconSize{96, 96};
constexpr Vec2 kTreeSize{110, 154};
constexpr float kTreeAside = 150;
constexpr Vec2 kCloudsSize{300, 150};
constexpr Vec2 kThemeIconSize{190, 190};
constexpr Vec2 kThemeAt{-190, 120};
constexpr Vec2 kThemeCloudBelow{0, -70};
// The plate to play now breathes, so the eye finds it first.
constexpr float kBreathScale = 1.08F;
constexpr float kBreathSeconds = 0.8F;
// Where the first-try badge starts its flight: the top middle of the screen, under the top bar.
constexpr Vec2 kTopMidAt{0, -360};

using Kit::Picture;

// A slot's place across the scroll: a gentle wave, so the path winds up the sky.
float SwayAt(int slot) { return kPathSway * std::sin(static_cast<float>(slot) * kPathSwayStep); }

// Slot 1 of a vertical map is at about (173, 750): 230 * sin(0.85) across and 420 + 330 along. The
// horizontal map swaps the axes and halves the sway, so it stays within 115 of its middle line.
Vec2 SlotAt(int slot, bool isVertical) {
  const float along = kMapMargin + static_cast<float>(slot) * kStageSpacing;
  return isVertical ? Vec2(SwayAt(slot), along) : Vec2(along, SwayAt(slot) * 0.5F);
}

// Made inactive, so a stage shows no confetti until its confi node is switched on.
Ref<Node> Confetti(Ref<Node> parent) {
  const Ref<Node> confetti = NewPanel(parent, Anchors::Center(), Vec2(10), {0, 40}, "Confetti");
  Kit::AddConfetti(confetti, {});
  confetti->SetActive(false);
  return confetti;
}

// Knows neither the level nor the slot: StageNumber stays 0, the label reads 1, and the position
// and the lane's direction are left to PlaceStage.
void BuildStage(Ref<Node> root) {
  root->SetName("Stage");
  const Ref<RectTransform> rect = root->GetOrAdd<RectTransform>();
  rect->SetAnchors(Anchors::Bottom());
  rect->SetPivot(Vec2(0.5F));
  rect->SetSizeDelta(kStageSize);
  const Ref<SagaStage> stage = root->Add<SagaStage>();

  // The lane to the next stage; the placer turns it and gives it its length.
  const Ref<Node> trail = NewPanel(root, Anchors::Center(), {kStageSpacing, kTrailThickness}, Vec2(0), "Trail");
  // With the pivot at its left end, the lane keeps its start on the stage's centre while
  // PlaceStage stretches and turns it.
  RectOf(trail)->SetPivot({0, 0.5F});
  const Ref<Image> track = NewImage(trail, Sprite("home/saga_trail"), Anchors::Stretch());
  track->type = ImageType::Sliced;
  track->raycastTarget = false;
  const Ref<Image> fill = NewImage(trail, Sprite("home/saga_trail_fill"), Anchors::StretchLeft());
  fill->type = ImageType::Sliced;
  fill->raycastTarget = false;
  // Zero width on a strip held at the left edge: the lane starts with no gold, matching the
  // slider's value of 0.
  RectOf(fill->node)->SetSizeDelta(Vec2(0));
  const Ref<Slider> loading = trail->Add<Slider>();
  loading->fill = RectOf(fill->node);
  // The slider only displays progress, so the player must not be able to drag it.
  loading->SetInteractable(false);
  loading->SetValue(0, false);

  // Where a theme begins, its emblem floats beside the stage on a cloud.
  const Ref<Node> themeParent = NewPanel(root, Anchors::Center(), kThemeIconSize, kThemeAt, "Theme");
  const Ref<Image> themeIcon = Picture(themeParent, "ThemeIcon", Sprite("kit/backdrop"), kStageSize);
  themeIcon->preserveAspect = false;
  themeParent->SetActive(false);
  const Ref<Image> clouds = Picture(root, "Clouds", Sprite("home/cloud"), kCloudsSize, kThemeAt + kThemeCloudBelow);
  // Created after the emblem but moved to the front of the child list, so the emblem is drawn over
  // its cloud.
  clouds->node->MakeFirstSibling();
  clouds->node->SetActive(false);

  Picture(root, "Tree", Sprite("home/saga_tree"), kTreeSize, {kTreeAside, 10})->node->SetActive(false);
  Picture(root, "Island", Sprite("home/saga_island"), kIslandSize, kIslandAt);

  const Ref<Image> hard = Picture(root, "Hard", Sprite("home/saga_ring_hard"), kRingSize);
  hard->node->SetActive(false);
  const Ref<Image> superHard = Picture(root, "SuperHard", Sprite("home/saga_ring_super_hard"), kRingSize);
  superHard->node->SetActive(false);

  // The one plate left active, so a stage looks upcoming until it is switched to passed or
  // current.
  const Ref<Image> next = Picture(root, "Next", Sprite("home/saga_stage_next"), kPlateSize);
  const Ref<Image> passed = Picture(root, "Passed", Sprite("home/saga_stage_passed"), kPlateSize);
  passed->node->SetActive(false);
  const Ref<Node> current = NewPanel(root, Anchors::Center(), kPlateSize, Vec2(0), "Current");
  const Ref<Image> glow = Picture(current, "Glow", Sprite("home/saga_current_glow"), kGlowSize);
  // Glow and plate use the same scale and duration, so they swell together: up to 1.08 in 0.8
  // seconds and back, 1.6 seconds a breath.
  Tween(glow->node).Scale(kBreathScale, kBreathSeconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  const Ref<Image> plate = Picture(current, "Plate", Sprite("home/saga_stage_current"), kPlateSize);
  Tween(plate->node).Scale(kBreathScale, kBreathSeconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  current->SetActive(false);

  // A child of the root and not of a plate, so the number shows whichever plate is on and does not
  // breathe with the current one.
  const Ref<Label> label = Kit::Text(root, "1", Kit::OnColour(kLabelSize, Kit::Palette::kInk), kLabelBox);
  label->node->SetName("Number");
  const Ref<Label> stars = Kit::Text(root, "", Kit::Small(), kLabelBox, Anchors::Center(), {0, -110});
  stars->node->SetName("Stars");
  stars->node->SetActive(false);

  const Ref<Image> gift = Picture(root, "Gift", Sprite("home/saga_gift"), kGiftSize, kGiftAt);
  Tween(gift->node).LocalRotate({0, 0, 8}, 0.6F).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  gift->node->SetActive(false);
  const Ref<Image> firstTry = Picture(root, "FirstTry", Sprite("home/saga_first_try"), kFirstTrySize, kFirstTryAt);
  firstTry->node->SetActive(false);
  const Ref<Image> startFlag = Picture(root, "RaceStart", Sprite("home/saga_flag_start"), kFlagSize, kFlagAt);
  startFlag->node->SetActive(false);
  const Ref<Image> endFlag = Picture(root, "RaceEnd", Sprite("home/saga_flag_end"), kFlagSize, kFlagAt);
  endFlag->node->SetActive(false);
  const Ref<Image> metaHolder =
      Picture(root, "FeatureIcon", Sprite("home/saga_meta_holder"), kMetaHolderSize, kMetaHolderAt);
  metaHolder->node->SetActive(false);
  const Ref<Node> confetti = Confetti(root);

  // SagaStage's object fields are all filled here; a new one needs its line too, or it stays
  // empty.
  stage->label = label;
  stage->starsLabel = stars;
  stage->loading = loading;
  stage->gift = gift->node;
  stage->hard = hard->node;
  stage->superHard = superHard->node;
  stage->confi = confetti;
  stage->next = next->node;
  stage->current = current;
  stage->passed = passed->node;
  stage->EpisodeRaceStartFlag = startFlag->node;
  stage->EpisodeRaceEndFlag = endFlag->node;
  stage->firstTry = firstTry->node;
  stage->themeParent = themeParent;
  stage->themeIcon = themeIcon;
  // The component's defaults describe a 1080 by 1920 backdrop repeated six times. This look has a
  // single 190 by 190 emblem, so the size is replaced and the repetition is 0.
  stage->themeIconWidth = kThemeIconSize.x;
  stage->themeIconHeight = kThemeIconSize.y;
  stage->themeIconRepetion = 0;
  stage->myClouds = RectOf(clouds->node);
  stage->metaIconParent = RectOf(metaHolder->node);
}

// Puts a stage at its slot, turns its lane towards the next slot and plants a tree on every third island.
void PlaceStage(Ref<Node> stage, int slot, bool isVertical) {
  const Vec2 at = SlotAt(slot, isVertical);
  // Replaces the bottom anchor from BuildStage, since a horizontal map measures its slots from the
  // content's left edge. The position on the next line is relative to this anchor.
  RectOf(stage)->SetAnchors(isVertical ? Anchors::Bottom() : Anchors::Left());
  RectOf(stage)->SetAnchoredPosition(at);
  // From slot 0 of a vertical map the next stage is about (173, 330) away, so the lane becomes 373
  // long and turns 62 degrees.
  const Vec2 toNext = SlotAt(slot + 1, isVertical) - at;
  // Found by the name BuildStage gives it, as is the tree below; after a rename on one side only,
  // the step would be skipped without an error.
  if (const Ref<Node> trail = stage->Find("Trail")) {
    RectOf(trail)->SetSizeDelta({glm::length(toNext), kTrailThickness});
    trail->SetLocalAngles({0, 0, glm::degrees(std::atan2(toNext.y, toNext.x))});
    // Slot 42 is the last of the 43. Its lane was measured towards a slot that holds no stage, so
    // it is hidden.
    trail->SetActive(slot + 1 < kSagaStageCount);
  }
  if (const Ref<Node> tree = stage->Find("Tree")) {
    // The tree stands on the side the path has swayed to: slot 1 sways to 173 and plants it at
    // 150, slot 4 to about -59 and plants it at -150.
    const float side = SwayAt(slot) > 0 ? kTreeAside : -kTreeAside;
    RectOf(tree)->SetAnchoredPosition({side, 40});
    tree->SetActive(slot % 3 == 1);
  }
}

}  // namespace

Ref<NewSagaMap> SagaMapView(Ref<Node> parent, bool isVertical) {
  const Ref<ScrollView> scroll = NewScrollView(parent, Anchors::Stretch(), Vec2(0), isVertical);
  scroll->node->SetName(isVertical ? "SagaMap" : "SagaMapHorizontal");
  const Ref<RectTransform> content = scroll->content;
  // A margin at both ends and 42 gaps between 43 stages: 840 + 13860 = 14700. The last stage's
  // centre, at 14280, is again 420 from the end.
  const float length = 2 * kMapMargin + static_cast<float>(kSagaStageCount - 1) * kStageSpacing;
  if (isVertical) {
    // The content hangs from the top of the view while slots are measured from its bottom, so slot
    // 0 is the lowest stage.
    content->SetAnchors(Anchors::StretchTop());
    content->SetPivot({0.5F, 1});
    content->SetSizeDelta({0, length});
  } else {
    content->SetAnchors(Anchors::StretchLeft());
    content->SetPivot({0, 0.5F});
    content->SetSizeDelta({length, 0});
  }
  content->node->SetName("Stages");
  // A child of the parent and not of the content, so it keeps its place on the screen while the
  // map scrolls.
  const Ref<Node> topMid = NewPanel(parent, Anchors::Top(), Vec2(10), kTopMidAt, "TopMid");

  const Ref<NewSagaMap> map = scroll->node->Add<NewSagaMap>();
  map->scrollView = scroll;
  map->scrollContent = content->node;
  map->stageTemplate = BuildStage;
  map->anchTopMid = topMid;
  // The direction is captured by value because the map calls this after SagaMapView has returned.
  map->placeStage = [isVertical](Ref<Node> stage, int slot) { PlaceStage(stage, slot, isVertical); };
  return map;
}

Ref<Node> SagaFeatureIconView(Ref<Node> parent, const char* name, Sprite icon) {
  const Ref<Image> image = Picture(parent, name, std::move(icon), kMetaIconSize);
  // At its largest the icon is about 104 wide, still inside the 150 wide holder on the stage.
  Tween(image->node).Scale(1.08F, 0.9F).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  image->node->SetActive(false);
  return image->node;
}

Ombrelix::ScreenTemplate FirstAttemptWinPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<FirstAttemptWinPopup>([](Ref<Node> root) {
    root->SetName("FirstAttemptWinPopup");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    const Kit::PopupParts popup = Translated(Kit::Popup(root, "First Try!"));
    popup.node->SetName("First Try");
    // Only the image on the popup's own node is turned off, and only if there is one; its children
    // keep theirs.
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
    const Ref<Node> medalRow = NewPanel(popup.body, Anchors::Top(), {0, 260}, Vec2(0), "Medal");
    Picture(medalRow, "Rays", Sprite("kit/rays"), {420, 420});
    Picture(medalRow, "Medal", Sprite("home/saga_first_try"), {200, 234});
    Translated(Kit::Text(popup.body, "You won that level on your first try!", Kit::Body(), {0, 150}));
    const Kit::ButtonParts great = Translated(Kit::Button(popup.body, Kit::Green, "Great!"));
    const Ref<FirstAttemptWinPopup> screen = root->Add<FirstAttemptWinPopup>();
    // The close button and the Great button both go through OnClickClose, so a change to closing
    // belongs there. The screen has to be added first, since both handlers capture it.
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    great->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
    // A second transition of the same type on the root: the one for opening keeps its default
    // state name, and this one is pointed at Hide.
    const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
    out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

}  // namespace popcomb
