/*
 * Builds the node trees of the wheel's popup and of the home tab's wheel button in code. The
 * popup's template makes the plate, adds the screen component to the root and hands it to each
 * builder, which stores the nodes it makes in the screen's fields and binds the buttons' clicks to
 * its methods. Pictures, texts and visibility set here are starting values, and the screen and the
 * tile change them later through those fields. The home tab's part works the same way with the
 * tile's component, next to a node that carries the spin manager.
 */
#include "rewards/wheel_view.h"

#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "rewards/spinning_wheel_manager.h"
#include "rewards/spinning_wheel_popup.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kWheelAreaHeight = 760;
constexpr Vec2 kWheelSize{620, 620};
constexpr Vec2 kLightsSize{700, 700};
// The lights, the wheel and the hub all use this centre, so moving the wheel moves all three
// together. The pointer has its own place in kFlipperAt and must be moved by hand to stay on the
// rim.
constexpr Vec2 kWheelAt{0, -20};
constexpr Vec2 kHubSize{120, 120};
constexpr Vec2 kFlipperSize{110, 140};
constexpr Vec2 kFlipperAt{0, 330};
// The pointer turns about its round top.
constexpr Vec2 kFlipperPivot{0.5F, 0.71F};
// Measured from the wheel's centre: the icon covers 143 to 247 and the text 80 to 144, so both
// stay between the hub's edge at 60 and the wheel's edge at 310.
constexpr float kSlotIconRadius = 195;
constexpr float kSlotTextRadius = 112;
constexpr Vec2 kSlotIconSize{104, 104};
constexpr Vec2 kSlotTextSize{150, 64};
constexpr float kSlotTextSizePt = 48;
constexpr float kMarksRowHeight = 110;
constexpr Vec2 kMarkSize{64, 64};
constexpr float kMarkStep = 90;
constexpr Vec2 kTimerSize{380, 84};
constexpr float kButtonsRowHeight = 170;
constexpr Vec2 kSpinButtonSize{480, 140};
constexpr Vec2 kPrizePanelSize{820, 760};
constexpr Vec2 kRaysSize{560, 560};
constexpr Vec2 kPrizeIconSize{220, 220};
constexpr Vec2 kPrizeAt{0, 120};
constexpr Vec2 kPrizeTextSize{360, 110};
constexpr Vec2 kPrizeTextAt{0, -40};
constexpr Vec2 kClaimSize{360, 130};
// Buttons 360 wide at -200 and 200 leave a gap of 40 between them and end at 380, inside the
// plate's half width of 410.
constexpr Vec2 kClaimAt{-200, -250};
constexpr Vec2 kDoubleAt{200, -250};
constexpr float kRaysTurnSeconds = 14;
// The home tab's button.
constexpr Vec2 kTileSize{170, 190};
constexpr Vec2 kTileAt{-12, -150};
constexpr Vec2 kTileIconSize{150, 150};
constexpr Vec2 kTilePointerSize{44, 56};
constexpr Vec2 kTilePointerAt{0, 80};
// As wide as the tile: the columns stand at the window's edges, so a longer name shrinks instead of being cut.
constexpr Vec2 kTileLabelSize{170, 64};
constexpr float kTileLabelY = -86;
constexpr Vec2 kBudSize{72, 72};
constexpr Vec2 kBudAt{-14, -18};
constexpr Vec2 kTimeIconSize{64, 64};
constexpr float kBudBreath = 1.15F;
constexpr float kBudBreathSeconds = 0.6F;
constexpr float kIdleTurn = 8;
constexpr float kIdleSeconds = 1.6F;

using Kit::Picture;

// The wheel and what sits on it: slot i's picture and text stand where the pointer reads them when the wheel
// is turned to 22.5 + 45 i degrees.
void BuildWheel(Ref<Node> area, SpinningWheelPopupManager& popup) {
  // The lights share the wheel's centre and are 80 wider, which leaves a band of 40 showing all
  // round it. The controller sits on the picture's own node, so the Image fetched below is the one
  // made here.
  const Ref<LightsCompositionController> lights =
      Picture(area, "LightsComposition", Sprite("wheel/lights_0"), kLightsSize, kWheelAt)
          ->node->Add<LightsCompositionController>();
  lights->lightsImage = lights->node->Get<Image>();
  // The order counts: entry 0 is the picture at rest, the others are the blinking ones.
  lights->LightsCompositions = {Sprite("wheel/lights_0"), Sprite("wheel/lights_1"), Sprite("wheel/lights_2")};
  popup.LightsComposition = lights;

  const Ref<Image> wheel = Picture(area, "Wheel", Sprite("wheel/wheel"), kWheelSize, kWheelAt);
  popup.Wheel = wheel->node;
  // At rest slot 0 stands under the pointer.
  wheel->node->SetLocalAngles({0, 0, WheelRules::kRestAngle});
  const TextStyle slotStyle = Kit::OnColour(kSlotTextSizePt, Kit::LipOf(Kit::Violet));
  for (int i = 0; i < WheelRules::kSlotCount; ++i) {
    const Ref<Node> pivot = NewPanel(wheel->node, Anchors::Center(), Vec2(0), Vec2(0), "Slot");
    // The pivot is turned back by the angle at which its slot comes under the pointer. Slot 2 gets
    // -112.5 degrees, so a wheel turned to 112.5 brings it upright at the top, which is also where
    // WheelRules::SpinAngle(2, 0) ends after its full turns. A change to this formula has to be
    // made there too.
    pivot->SetLocalAngles({0, 0, -(WheelRules::kRestAngle + (WheelRules::kSegmentAngle * static_cast<float>(i)))});
    const auto at = static_cast<size_t>(i);
    // Entry i has to be the slot at angle i, or the wheel would stop at a picture other than that
    // of the drawn slot.
    popup.RewardImages[at] =
        Picture(pivot, "SlotIcon", Sprite("wheel/coins_small"), kSlotIconSize, {0, kSlotIconRadius});
    popup.RewardTexts[at] = Kit::Text(pivot, "", slotStyle, kSlotTextSize, Anchors::Center(), {0, kSlotTextRadius});
  }
  // The hub and the pointer hang on the area and not on the wheel, so they stay still while the
  // wheel turns.
  Picture(area, "Hub", Sprite("wheel/hub"), kHubSize, kWheelAt);
  const Ref<Image> flipper = Picture(area, "WheelFlipper", Sprite("wheel/flipper"), kFlipperSize, kFlipperAt);
  RectOf(flipper->node)->SetPivot(kFlipperPivot);
  popup.WheelFlipper = flipper->node;
}

void BuildSpinMarks(Ref<Node> body, SpinningWheelPopupManager& popup) {
  const Ref<Node> row = NewPanel(body, Anchors::Top(), {0, kMarksRowHeight}, Vec2(0), "SpinMarks");
  popup.SpinsLeftParent = NewPanel(row, Anchors::Stretch(), Vec2(0), Vec2(0), "SpinsLeft");
  for (int k = 0; k < WheelRules::kMaximumSpins; ++k) {
    // Centres the four marks on the row: k from 0 to 3 gives x = -135, -45, 45 and 135. The 1.5 is
    // half of kMaximumSpins - 1 and has to follow that constant if it changes.
    const Vec2 at{kMarkStep * (static_cast<float>(k) - 1.5F), 0};
    // Bud k and checkmark k stand at the same spot and mark the same spin, so the two lists must
    // stay equally long and in the same order.
    popup.SpinBuds.push_back(Picture(popup.SpinsLeftParent, "SpinBud", Sprite("wheel/spin_mark"), kMarkSize, at)->node);
    popup.Checkmarks.push_back(
        Picture(popup.SpinsLeftParent, "Checkmark", Sprite("wheel/spin_check"), kMarkSize, at)->node);
  }
  popup.NoSpinsParent = NewPanel(row, Anchors::Stretch(), Vec2(0), Vec2(0), "NoSpins");
  const Kit::PillParts timer =
      Kit::Pill(popup.NoSpinsParent, Sprite("home/tabs_clock"), "00h 00m", Kit::WithoutPlus, kTimerSize, "NextSpins");
  RectOf(timer.node)->SetAnchors(Anchors::Center());
  popup.mytimerText = timer.label;
  // The countdown covers the same row as the marks, so one of the two parents has to be off; the
  // marks are on to begin with.
  popup.NoSpinsParent->SetActive(false);
}

// `popup` and `screen` are the same object: the first is used to fill fields, the second is
// captured by value in the click handlers, which run long after this builder has returned.
void BuildButtons(Ref<Node> body, SpinningWheelPopupManager& popup, Ref<SpinningWheelPopupManager> screen) {
  const Ref<Node> row = NewPanel(body, Anchors::Top(), {0, kButtonsRowHeight}, Vec2(0), "Buttons");
  const Kit::ButtonParts spin = Translated(Kit::Button(row, Kit::Green, "Spin", {}, kSpinButtonSize));
  spin->onClick.Add(screen, [screen] { screen->Spin(); });
  popup.SpinButton = spin.node;
  const Kit::ButtonParts video = Translated(Kit::Button(row, Kit::Blue, "Spin Again", Kit::Video(), kSpinButtonSize));
  video->onClick.Add(screen, [screen] { screen->TrySpin(); });
  popup.RVSpinButton = video.node;
  const Kit::ButtonParts skip = Translated(Kit::Button(row, Kit::Violet, "Skip", {}, kSpinButtonSize));
  skip->onClick.Add(screen, [screen] { screen->Skip(); });
  popup.SkipButton = skip.node;
  // The three buttons and the label get no place of their own in the row, so the screen chooses
  // among them by switching their nodes on and off.
  skip.node->SetActive(false);
  popup.NoSpinsLabel =
      Translated(Kit::Text(row, "Come back for more spins!", Kit::Body(), {kSpinButtonSize.x + 200, kSpinButtonSize.y}))
          ->node;
  // This assignment replaces the whole list, so the popup's close button can only be added after
  // this builder has run. Skip is not part of the list.
  popup.AllButtons = {spin.button, video.button};
}

// Over the whole popup, so that nothing under it takes a touch until the prize is claimed.
void BuildRewardPanel(Ref<Node> root, SpinningWheelPopupManager& popup, Ref<SpinningWheelPopupManager> screen) {
  const Ref<Node> panel = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "RewardsPanel");
  popup.RewardsPanel = panel;
  // The prize's own dim: it takes the touches that miss the prize, and shades the wheel's popup and its title
  // plate, which would otherwise stand level with the prize's.
  NewBox(panel, Kit::Palette::kDim, Anchors::Stretch())->node->SetName("Dim");
  const Kit::PopupParts plate = Translated(Kit::Popup(panel, "You Won!", kPrizePanelSize.x));
  plate.node->SetName("WheelReward");
  // Without a close button the panel offers just the two ways to take the prize, plain or doubled.
  plate.close->node->SetActive(false);
  const Ref<Node> prize = NewPanel(plate.body, Anchors::Top(), {0, kPrizePanelSize.y}, Vec2(0), "Prize");
  const Ref<Image> rays = Picture(prize, "Rays", Sprite("wheel/reward_rays"), kRaysSize, kPrizeAt);
  // Each loop adds one full turn to the current angle, and the linear ease keeps the speed even
  // where one loop meets the next.
  Tween(rays->node).Spin({0, 0, -360}, kRaysTurnSeconds).Relative().Loops(kEndless).Ease(Ease::Linear);
  // A marker without size at the centre of the prize's picture; it moves with kPrizeAt.
  popup.rewardsSpawnPoint = NewPanel(prize, Anchors::Center(), Vec2(0), kPrizeAt, "RewardsSpawnPoint");
  const TextStyle amount = Kit::OnColour(Kit::kTitleSize, Kit::LipOf(Kit::Gold));

  // The coins and the boosters use the same places for picture and text, so just one of the two
  // parents may show at a time. WheelRules::ShowsCoinsPanel holds the rule for which.
  popup.CoinsParent = NewPanel(prize, Anchors::Stretch(), Vec2(0), Vec2(0), "Coins");
  popup.CoinsImage = Picture(popup.CoinsParent, "CoinsImage", Sprite("wheel/coins_big"), kPrizeIconSize, kPrizeAt);
  popup.CoinsText = Kit::Text(popup.CoinsParent, "", amount, kPrizeTextSize, Anchors::Center(), kPrizeTextAt);
  popup.BoostersParent = NewPanel(prize, Anchors::Stretch(), Vec2(0), Vec2(0), "Boosters");
  popup.BoostersImage =
      Picture(popup.BoostersParent, "BoostersImage", Sprite("wheel/coins_small"), kPrizeIconSize, kPrizeAt);
  popup.BoostersText = Kit::Text(popup.BoostersParent, "", amount, kPrizeTextSize, Anchors::Center(), kPrizeTextAt);

  const Kit::ButtonParts claim = Kit::Button(prize, Kit::Green, "Claim", {}, kClaimSize);
  RectOf(claim.node)->SetAnchoredPosition(kClaimAt);
  claim->onClick.Add(screen, [screen] { screen->ClaimReward(1); });
  const Kit::ButtonParts twice = Kit::Button(prize, Kit::Blue, "x2", Kit::Video(), kClaimSize);
  RectOf(twice.node)->SetAnchoredPosition(kDoubleAt);
  twice->onClick.Add(screen, [screen] { screen->TryClaimReward(); });
  // Has to start off: its dim stretches over the whole root and would take the touches meant for
  // the wheel.
  panel->SetActive(false);
}

}  // namespace

Ombrelix::ScreenTemplate SpinningWheelPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<SpinningWheelPopupManager>([](Ref<Node> root) {
    root->SetName("SpinningWheelPopup");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    const Kit::PopupParts popup = Translated(Kit::Popup(root, "Wheel of Luck"));
    popup.node->SetName("Wheel of Luck");
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
    // Added before the builders run, since they write into its fields and their click handlers
    // capture it.
    const Ref<SpinningWheelPopupManager> screen = root->Add<SpinningWheelPopupManager>();
    screen->SpinningWheelPanel = popup.window;
    screen->bigCoinsIcon = Sprite("wheel/coins_big");
    screen->smallCoinsIcon = Sprite("wheel/coins_small");

    const Ref<Node> area = NewPanel(popup.body, Anchors::Top(), {0, kWheelAreaHeight}, Vec2(0), "WheelArea");
    BuildWheel(area, *screen);
    BuildSpinMarks(popup.body, *screen);
    BuildButtons(popup.body, *screen, screen);
    // Comes after BuildButtons, which sets the list anew and would drop an earlier entry.
    screen->AllButtons.push_back(popup.close);
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    BuildRewardPanel(root, *screen, screen);

    root->Add<Ombrelix::AutoInjector>();
    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
    // A second component of the same type on the same node: the Hide state is set on this one
    // alone, so the way in and the way out can't share one transition.
    const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
    out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

// Returns the tile alone. The manager's node is its sibling under `parent`, so removing or hiding
// the returned node leaves the manager in place.
Ref<Node> BuildSpinningWheel(Ref<Node> parent) {
  // The manager first: its refresh comes before the button's first look at the day.
  const Ref<Node> managerNode = NewNode("SpinningWheelManager", parent);
  managerNode->Add<Ombrelix::AutoInjector>();
  managerNode->Add<SpinningWheelManager>();

  const Ref<Node> root = NewPanel(parent, Anchors::Top(), kTileSize, kTileAt, "SpinningWheelIndicator");
  root->Add<Ombrelix::AutoInjector>();
  const Ref<SpinningWheelIndicatorManager> tile = root->Add<SpinningWheelIndicatorManager>();
  const Ref<Image> icon = Picture(root, "Icon", Sprite("wheel/wheel"), kTileIconSize);
  // Sways between the starting angle and 8 degrees, 1.6 seconds each way.
  Tween(icon->node).Rotate({0, 0, kIdleTurn}, kIdleSeconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  const Ref<Image> pointer = Picture(root, "Pointer", Sprite("wheel/flipper"), kTilePointerSize, kTilePointerAt);
  tile->imagesToGrayScale = {icon, pointer};

  // Stretched over the tile, so a touch anywhere on it counts and not just one on the wheel's
  // picture.
  const Ref<popcomb::Button> button = NewButton(root, "SpinningWheelButton", Anchors::Stretch(), Vec2(0));
  button->onClick.Add(tile, [tile] { tile->OnClickIndicator(); });

  const Ref<Image> bud = Picture(root, "NotificationBud", Sprite("nav/bubble"), kBudSize, kBudAt, Anchors::TopRight());
  // The count is a child of the bud, so it grows and shrinks with the bud's breathing.
  tile->spinsCount = Kit::Text(bud->node, "4", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Red)), kBudSize);
  Tween(bud->node).Scale(kBudBreath, kBudBreathSeconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  tile->NotificationBud = bud->node;
  // The clock takes the same corner as the bud and starts off, so that the two don't cover each
  // other.
  tile->timeIcon =
      Picture(root, "TimeIcon", Sprite("home/tabs_clock"), kTimeIconSize, kBudAt, Anchors::TopRight())->node;
  tile->timeIcon->SetActive(false);
  tile->spinbuttonText = Kit::Text(root, SpinningWheelIndicatorManager::INDICATOR_SPIN_TEXT,
                                   Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Violet)), kTileLabelSize,
                                   Anchors::Center(), {0, kTileLabelY});
  return root;
}

}  // namespace popcomb
