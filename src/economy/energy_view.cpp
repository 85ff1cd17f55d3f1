/*
 * Builds the energy interface in code: the fly-in canvas, the counter, the spend button and the
 * energy popup. Each builder makes its nodes first, then adds the component that runs them and
 * hands it the parts it needs, so this code keeps no state of its own. The popup places the same
 * counter that other screens use, with its own size and placement. Several pieces start hidden or
 * with stand-by text, and their references go to the component along with the rest.
 */
#include "economy/energy_view.h"

#include "economy/energy_buttons.h"
#include "economy/energy_manager.h"
#include "economy/energy_popup.h"
#include "engine/motion/tween.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

// Over every scene's frame, so that a fly-in shows above the popup that started it, and under the scene fader.
constexpr int kFlyInSortingOrder = 20000;
constexpr Vec2 kElementSize{86, 86};
// Where a fly-in lands with no counter on screen: the top bar's left, where the counter stands in the main menu.
constexpr Vec2 kDefaultTargetAt{-185, 860};

// The counter's charge runs between the bolt and the plus, a little inside the bar.
constexpr float kFillInsetY = 12;
constexpr Vec2 kTimerSize{170, 54};
constexpr float kTimerTextSize = 38;
// Added to the counter's size for its touch area: the popup's 330 by 90 counter takes taps over
// 370 by 136.
constexpr Vec2 kCounterTouchGrow{40, 46};

constexpr float kPictureHeight = 260;
constexpr Vec2 kRaysSize{380, 380};
constexpr Vec2 kBoltSize{210, 210};
constexpr Vec2 kPopupCounterSize{330, 90};
constexpr float kCounterRowHeight = 130;
constexpr float kOfferRowHeight = 150;
constexpr float kAttemptsHeight = 64;
constexpr Vec2 kOfferButtonSize{640, 132};

// One source for the bolt, so that the fly-in, the counter, the buttons and the popup show the
// same picture.
Sprite EnergySprite() { return Sprite("economy/energy"); }

// Only the height is given: the width is passed as 0 and no offset is set.
Ref<Node> BodyRow(Ref<Node> parent, const char* name, float height) {
  return NewPanel(parent, Anchors::Top(), {0, height}, Vec2(0), name);
}

// The icon beside a button's value is not among the parts that this code reads directly, so it is
// fetched from the face component on the button's node. Without a face the result is an empty
// reference.
Ref<Image> FaceIcon(const Kit::ButtonParts& button) {
  const Ref<Kit::ButtonFace> face = button.node->Get<Kit::ButtonFace>();
  return face ? face->valueIcon : Ref<Image>();
}

// The yoyo loop plays the swell backwards on every second pass, so the node eases back to its size
// instead of snapping. The loop is endless and no handle is kept here to stop it.
void Breathe(Ref<Node> node) { Tween(node).Scale(1.06F, 0.8F).Loops(kEndless, Loop::Yoyo).Ease(Ease::InOutSine); }

}  // namespace

// Fills the given root with the overlay canvas, the fly-in's pattern and its fallback target, and
// adds the manager last, when all it refers to exists.
void EnergyManagerTemplate(Ref<Node> root) {
  root->SetName("EnergyManager");
  root->SetLayer(kInterfaceLayer);
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
  RectOf(root)->SetSizeDelta(Vec2(0));
  const Ref<Canvas> canvas = root->Add<Canvas>();
  canvas->sortingOrder = kFlyInSortingOrder;
  // The canvas stretches over the whole screen and sorts above the popups; if it took touches, it
  // could keep them from the buttons below.
  canvas->receivesTouches = false;

  // Made from a template of its own, which the fly-in copies.
  const Ref<Node> element = Instantiate(
      [](Ref<Node> built) {
        built->SetName("EnergyElement");
        const Ref<RectTransform> rect = built->GetOrAdd<RectTransform>();
        rect->SetAnchors(Anchors::Center());
        rect->SetSizeDelta(kElementSize);
        const Ref<Image> image = built->Add<Image>();
        image->sprite = EnergySprite();
        image->preserveAspect = true;
        image->raycastTarget = false;
      },
      root);
  // This element is only a pattern to copy. Left active, it would show as a bolt in the middle of
  // the screen.
  element->SetActive(false);
  // A panel of no size: only its position matters, as the place to fly to.
  const Ref<Node> target = NewPanel(root, Anchors::Center(), Vec2(0), kDefaultTargetAt, "EnergyTarget");

  const Ref<EnergyManager> manager = root->Add<EnergyManager>();
  manager->energyImage = EnergySprite();
  manager->energyEffectElement = element;
  manager->defaultEnergyEffectGoToTarget = target;
}

// Dresses a kit pill with a charge bar, a wide touch area and a countdown, then hands the parts to
// the button component, which is returned. The order of the children matters here, because it
// decides both what is drawn on top and what gets a tap first.
Ref<EnergyInventoryButton> EnergyCounter(Ref<Node> parent, EnergyButtonPlacementType placement, Vec2 size,
                                         std::string name) {
  const Kit::PillParts pill = Kit::Pill(parent, EnergySprite(), "", Kit::WithPlus, size, std::move(name));
  pill.label->node->SetName("EnergyCount");
  const Ref<AlphaGroup> group = pill.node->Add<AlphaGroup>();

  // The charge under the count, from the bolt's edge to the plus.
  const Ref<Image> fill = NewImage(pill.node, Sprite("economy/energy_fill"), Anchors::Stretch());
  fill->node->SetName("Charge");
  // A filled image is cut off at its share instead of being resized, so the insets below hold at
  // any charge.
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->raycastTarget = false;
  // The side insets follow the pill's height, the others are fixed. For the popup's 330 by 90
  // counter that is 49.5 at each end and 12 above and below, which leaves a bar of 231 by 66.
  RectOf(fill->node)->SetInsets(size.y * 0.55F, kFillInsetY, size.y * 0.55F, kFillInsetY);
  // Sent to the back, so that the pill's bolt, count and plus are drawn over the bar.
  fill->node->SetSiblingIndex(0);

  // The whole pill takes the tap, past its ends; the plus over it takes its own first.
  const Ref<popcomb::Button> touch = NewButton(pill.node, "EnergyButton", Anchors::Center(), size + kCounterTouchGrow);
  // Taking index 0 after the charge did moves the charge to index 1. From back to front the order
  // is then touch area, charge, the pill's own parts, which is what leaves the plus above the
  // touch area.
  touch->node->SetSiblingIndex(0);

  const Ref<Image> timer =
      NewImage(pill.node, Sprite("economy/energy_timer"), Anchors::Bottom(), kTimerSize, {0, -kTimerSize.y * 0.55F});
  timer->node->SetName("EnergyTimer");
  timer->raycastTarget = false;
  const Ref<Label> timerText =
      Kit::Text(timer->node, "", Kit::OnColour(kTimerTextSize, Kit::Palette::kInk), Vec2(0), Anchors::Stretch());
  timerText->node->SetName("EnergyCountdown");
  // Hidden from the start; the button component receives the panel and the text separately, so the
  // panel can be switched as a whole.
  timer->node->SetActive(false);

  const Ref<EnergyInventoryButton> button = pill.node->Add<EnergyInventoryButton>();
  button->myPlacement = placement;
  button->myCanvasGroup = group;
  // The counter starts fully transparent, and the button holds the group through which it can be
  // shown.
  group->alpha = 0;
  button->myEnergySprite = pill.icon;
  button->myEnergyText = pill.label;
  button->myEnergyTimerText = timerText;
  button->myEnergyTimerPanel = timer->node;
  // A pill without a plus gives an empty reference here, and the touch area is then the only way
  // in.
  button->addIcon = pill.plus ? pill.plus->node : Ref<Node>();
  button->filler = fill;
  button->myClickingScript = touch;
  button->myMainRaycastImage = pill.node->Get<Image>();
  touch->onClick.Add(button, [button] { button->OnClickAddEnergy(); });
  // The plus covers part of the touch area and takes that tap itself, so it needs the same
  // handler; without it a tap on the plus would do nothing.
  if (pill.plus) pill.plus->onClick.Add(button, [button] { button->OnClickAddEnergy(); });
  return button;
}

Ref<SpendEnergyButton> SpendEnergyButtonView(Ref<Node> parent, SpendEnergyType type, std::string label, Vec2 size,
                                             std::string name) {
  // The "x0" is only a starting text that also makes the button build its value part, which is
  // passed on below as the cost label.
  const Kit::ButtonParts play =
      Translated(Kit::Button(parent, Kit::Green, std::move(label), {.value = "x0", .valueIcon = EnergySprite()}, size));
  play.node->SetName(std::move(name));
  const Ref<AlphaGroup> group = play.node->Add<AlphaGroup>();
  // Starts transparent like the counter, with the group handed to the component.
  group->alpha = 0;
  const Ref<SpendEnergyButton> button = play.node->Add<SpendEnergyButton>();
  button->myType = type;
  button->myCanvasGroup = group;
  button->myEnergySprite = FaceIcon(play);
  button->myCostText = play.value;
  play->onClick.Add(button, [button] { button->OnClickSpendEnergy(); });
  return button;
}

Ombrelix::ScreenTemplate MoreEnergyNavBarScreenTemplate() {
  return Ombrelix::ScreenTemplate::Of<MoreEnergyNavBarScreen>([](Ref<Node> root) {
    root->SetName("MoreEnergyNavBarScreen");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();

    const Kit::PopupParts popup = Translated(Kit::Popup(root, "More Energy"));
    popup.node->SetName("More Energy");
    // The popup's own node may carry a dimming image; here it is switched off, and a popup without
    // one is accepted.
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);

    const Ref<Node> picture = BodyRow(popup.body, "Picture", kPictureHeight);
    const Ref<Image> rays = NewImage(picture, Sprite("kit/rays"), Anchors::Center(), kRaysSize);
    rays->raycastTarget = false;
    const Ref<Image> bolt = NewImage(picture, EnergySprite(), Anchors::Center(), kBoltSize);
    bolt->preserveAspect = true;
    bolt->raycastTarget = false;
    Breathe(bolt->node);

    const Ref<Node> counterRow = BodyRow(popup.body, "CounterRow", kCounterRowHeight);
    // The returned button is not kept: EnergyCounter has already wired it, and the screen below
    // has no field for it.
    EnergyCounter(counterRow, EnergyButtonPlacementType::BuyMoreEnergyPopup, kPopupCounterSize, "PopupEnergy");
    Translated(Kit::Text(popup.body, "Top up your energy and play on!", Kit::Body()));

    const Ref<Node> coinRow = BodyRow(popup.body, "CoinRow", kOfferRowHeight);
    // Not passed through Translated, unlike the other two buttons, because its face holds amounts
    // and no words.
    const Kit::ButtonParts coins =
        Kit::Button(coinRow, Kit::Gold, "x40",
                    {.icon = EnergySprite(), .value = "x150", .valueIcon = Sprite("icons/coin")}, kOfferButtonSize);
    coins.node->SetName("RefillByCoins");
    const Ref<Label> coinsLeft = Kit::Text(popup.body, "Remaining attempts: 3", Kit::Small(), {0, kAttemptsHeight});
    coinsLeft->node->SetName("CoinAttempts");

    const Ref<Node> videoRow = BodyRow(popup.body, "VideoRow", kOfferRowHeight);
    const Kit::ButtonParts video = Translated(
        Kit::Button(videoRow, Kit::Blue, "Free",
                    {.icon = Sprite("icons/play"), .value = "x10", .valueIcon = EnergySprite()}, kOfferButtonSize));
    video.node->SetName("RefillByVideo");
    const Ref<Label> videosLeft = Kit::Text(popup.body, "Remaining attempts: 2", Kit::Small(), {0, kAttemptsHeight});
    videosLeft->node->SetName("VideoAttempts");

    const Ref<Node> shopRow = BodyRow(popup.body, "ShopRow", kOfferRowHeight);
    const Kit::ButtonParts shop = Translated(Kit::Button(shopRow, Kit::Violet, "Shop", {}, kOfferButtonSize));
    shop.node->SetName("EnergyShop");
    shopRow->SetActive(false);

    const Ref<MoreEnergyNavBarScreen> screen = root->Add<MoreEnergyNavBarScreen>();
    screen->energyByCoinsRefillCountText = coins.label;
    screen->energyByCoinsRefillPriceText = coins.value;
    screen->energyByCoinsRefillRemainingAttempts = coinsLeft;
    screen->energyByCoinsRefillStateImages = {coins.button};
    screen->coinsBtn = coins.node;
    screen->coinsButton = coins.button;
    // The two offers carry the energy amount in different places. The coin button has it in the
    // label and the price in the value; the video button's label is the word "Free", so its amount
    // is in the value.
    screen->energyByRVRefillCountText = video.value;
    screen->energyByRVRefillRemainingAttempts = videosLeft;
    screen->energyByRVRefillStateImages = {video.button};
    screen->rvBtn = video.node;
    screen->rvButton = video.button;
    screen->energyIcons = {bolt};
    // The coin button's bolt is its leading icon, since its value icon is a coin; the video
    // button's bolt is the value icon. Together with the large one, the list holds up to three
    // bolts.
    if (const Ref<Kit::ButtonFace> face = coins.node->Get<Kit::ButtonFace>()) screen->energyIcons.push_back(face->icon);
    if (const Ref<Image> icon = FaceIcon(video)) screen->energyIcons.push_back(icon);
    // The whole row is handed over, not just the button: the row is what was made inactive, so
    // activating the button alone would show nothing.
    screen->openShopButton = shopRow;
    screen->shopButton = shop.button;
    screen->closeButton = popup.close;
    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
    // A transition component holds one state name, so showing and hiding need one each. The first
    // keeps its default name.
    const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
    out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

}  // namespace popcomb
