/*
 * Builds the node tree of the booster bar under a given parent and wires it to one
 * InGameBoostersUIManager. BuildBoosterBar adds that component first, then stores the nodes,
 * labels and images the bar has to change in its public fields and points the buttons at its click
 * methods. The helpers above it make single pieces: BuildButton one slot with its locked and
 * unlocked faces, ButtonPanel a row of them, Shade the dim behind a popup. The button rows, the
 * gauge, the tutorial and both popups are left inactive, so the component decides what appears and
 * when.
 */
#include "play/in_game_boosters_ui_manager_view.h"

#include <string>

#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "play/in_game_boosters_ui_manager.h"
#include "services/localization/localization.h"
#include "services/sdk/banner_clearance.h"

namespace popcomb {
namespace {

constexpr float kBarHeight = 250;
constexpr float kButtonSize = 180;
// Distance between button centres, not the space between edges: with 180-wide buttons, 70 units
// stay free.
constexpr float kButtonGap = 250;
constexpr float kIconSize = 118;
constexpr float kBadgeSize = 66;
// Offset from the button's centre to its lower right corner. The badge's half size of 33 brings
// its edge to 91, one unit past the button's edge at 90.
constexpr Vec2 kBadgePosition{58, -58};
constexpr Vec2 kLockPosition{0, 6};
constexpr Vec2 kLockSize{70, 80};
constexpr Vec2 kLevelLabelPosition{0, -52};
constexpr Vec2 kCancelSize{360, 120};
// On the bar, which hides while a booster is loaded.
constexpr Vec2 kCancelPosition{0, 125};
constexpr Vec2 kGaugeSize{150, 34};
// At the right of the bar, where the party-ball tutorial points.
constexpr Vec2 kGaugePosition{-230, 250};
constexpr Vec2 kGaugeButtonSize{120, 120};
// Measured from the same corner as the gauge. The centres are 80 apart and the half heights are 60
// and 17, so 3 units separate the two.
constexpr Vec2 kGaugeButtonPosition{-230, 330};
constexpr Vec2 kPanelIconSize{220, 220};
constexpr Vec2 kArrowSize{90, 110};
constexpr Vec2 kArrowPosition{0, 150};
constexpr Vec2 kTutorialTextSize{900, 200};
constexpr Vec2 kTutorialTextPosition{0, 420};
constexpr Vec2 kMovesSize{200, 80};
constexpr Vec2 kMovesPosition{420, 330};

// Pictures take no touches, because they lie over the buttons they decorate and would otherwise
// catch the tap meant for the button.
Ref<Image> Picture(Ref<Node> parent, const char* art, Vec2 size, Vec2 position = Vec2(0)) {
  const Ref<Image> image = NewImage(parent, Sprite(art), Anchors::Center(), size, position);
  image->raycastTarget = false;
  return image;
}

// A count badge with its number; the badge is the label's parent, as the bar expects.
Ref<Label> Badge(Ref<Node> parent, const char* art, const char* name) {
  const Ref<Image> badge = Picture(parent, art, Vec2(kBadgeSize), kBadgePosition);
  badge->node->SetName(name);
  return Kit::Text(badge->node, "", Kit::OnColour(Kit::kSmallSize, Kit::Palette::kInk), Vec2(kBadgeSize));
}

// Makes two faces on one root, Unlocked and Locked, each as large as the root. The whole unlocked
// face is the touch area, so deactivating it also stops the slot from being tapped.
void BuildButton(Ref<Node> panel, int index, int count, InGameBoostersUIManager& bar) {
  // Centres the row on the panel: three buttons stand at -250, 0 and 250, four at -375, -125, 125
  // and 375.
  const float x = (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5F) * kButtonGap;
  const Ref<Node> root =
      NewPanel(panel, Anchors::Center(), Vec2(kButtonSize), {x, 0}, "Booster " + std::to_string(index + 1));
  const Ref<BoosterButtonManager> button = root->Add<BoosterButtonManager>();

  const Ref<popcomb::Button> unlocked = NewButton(root, "Unlocked", Anchors::Stretch(), Vec2(0));
  button->clickArea = unlocked;
  button->boosterUnlockedObj = unlocked->node;
  // Slots count from 1, as OnClickBooster expects, while index counts from 0. The number is
  // captured by value because this local is gone when the tap comes.
  const int slot = index + 1;
  const Ref<InGameBoostersUIManager> owner(&bar);
  unlocked->onClick.Add(owner, [owner, slot] { owner->OnClickBooster(slot); });
  // Made before the button's face so that it lies behind it. At 234 units it shows 27 beyond each
  // edge.
  const Ref<Image> glow = Picture(unlocked->node, "boosters/highlight", Vec2(kButtonSize * 1.3F));
  button->boosterFreeHighlighter = glow->node;
  button->boosterBgImage = Picture(unlocked->node, "boosters/button", Vec2(kButtonSize));
  button->boosterImage = Picture(unlocked->node, "bubbles/bomb", Vec2(kIconSize));
  button->boosterUsageText = Badge(unlocked->node, "boosters/badge", "Count");
  button->boosterAvailableCountPanel = button->boosterUsageText->node->Parent();
  // Shares its position with the count badge and the free badge, so any two of them shown together
  // overlap.
  button->boosterAddMoreObj = Picture(unlocked->node, "boosters/add_more", Vec2(kBadgeSize), kBadgePosition)->node;
  button->boosterAddMoreObj->SetName("AddMore");
  button->boosterFreeUsageText = Badge(unlocked->node, "boosters/free_badge", "Free");
  button->boosterFreeShotsObj = button->boosterFreeUsageText->node->Parent();
  // A child of the free badge, so it can be seen only while that badge is active, whatever its own
  // state.
  button->boosterFreeInfiniteObj = Picture(button->boosterFreeShotsObj, "boosters/infinite", {46, 30})->node;
  button->boosterFreeInfiniteObj->SetActive(false);
  button->boosterFreeShotsObj->SetActive(false);
  glow->node->SetActive(false);

  const Ref<Node> locked = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "Locked");
  button->boosterLockedObj = locked;
  Picture(locked, "boosters/locked", Vec2(kButtonSize));
  button->lockIcon = Picture(locked, "icons/lock", kLockSize, kLockPosition);
  button->boosterUnlockLevelText = Kit::Text(locked, "", Kit::OnColour(Kit::kSmallSize, Kit::Palette::kInk),
                                             {kButtonSize, 60}, Anchors::Center(), kLevelLabelPosition);
  // A new slot shows its unlocked face until the bar applies a lock.
  locked->SetActive(false);
  bar.normalBoosterIconBg = Sprite("boosters/button");
  bar.freeBoosterIconBg = Sprite("boosters/button_free");
}

// Each row has its own buttons, and the three rows fill the same parent. Only one should be active
// at a time, and a change to a button in one row does not reach the same slot in another.
Ref<Node> ButtonPanel(Ref<Node> parent, int count, InGameBoostersUIManager& bar) {
  const Ref<Node> panel = NewPanel(parent, Anchors::Stretch(), Vec2(0), Vec2(0), "Boosters " + std::to_string(count));
  for (int i = 0; i < count; ++i) BuildButton(panel, i, count, bar);
  panel->SetActive(false);
  return panel;
}

// A panel over the level shades it, as a popup does. The shade takes no touches: the bar's buttons under it still
// answer as they do without it.
void Shade(Ref<Node> panel) {
  const Ref<Image> dim = NewBox(panel, Kit::Palette::kDim, Anchors::Stretch());
  dim->node->SetName("Dim");
  dim->raycastTarget = false;
  // The popup already has its content when the dim is added, so without this step the dim would be
  // the last child and cover that content.
  dim->node->MakeFirstSibling();
}

}  // namespace

Ref<InGameBoostersUIManager> BuildBoosterBar(Ref<Node> parent) {
  const Ref<Canvas> canvas = NewCanvas("BoosterBar", 6, parent);
  const Ref<Node> root = canvas->node;
  // Added before the rest so that the click callbacks below can capture it. Its view fields are
  // filled only by the lines that follow.
  const Ref<InGameBoostersUIManager> bar = root->Add<InGameBoostersUIManager>();
  // The bar and its tutorial stand above a banner ad, which would take their touches.
  const Ref<Node> clear = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "ClearOfBanner");
  clear->Add<BannerClearance>();

  // The bar along the bottom; the buttons stand on it at the height the bar chooses per level.
  const Ref<Node> bottom = NewPanel(clear, Anchors::StretchBottom(), {0, kBarHeight}, Vec2(0), "BottomPanel");
  // One alpha group covers the plate and all button rows, so they fade together.
  bar->myBottomPanel = bottom->Add<AlphaGroup>();
  bar->boostersBg = NewImage(bottom, Sprite("boosters/bar"), Anchors::Stretch());
  bar->boostersBg->raycastTarget = false;
  bar->myBoostersBtnPanel = NewPanel(bottom, Anchors::Bottom(), {1080, kButtonSize}, {0, 103}, "Buttons");
  bar->boosters3Panel = ButtonPanel(bar->myBoostersBtnPanel, 3, *bar);
  bar->boosters4Panel = ButtonPanel(bar->myBoostersBtnPanel, 4, *bar);
  bar->boosters5Panel = ButtonPanel(bar->myBoostersBtnPanel, 5, *bar);

  // A copy of the moves left, shown only while the bar asks for it.
  const Ref<Node> moves = NewPanel(clear, Anchors::Bottom(), kMovesSize, kMovesPosition, "BarMoves");
  bar->movesText = Kit::Text(moves, "", Kit::OnColour(Kit::kCounterSize, Kit::Palette::kInk), kMovesSize);

  // The cancel button of a loaded booster.
  const Kit::ButtonParts cancel = Translated(Kit::Button(clear, Kit::Red, "Cancel", {}, kCancelSize));
  RectOf(cancel.node)->SetAnchors(Anchors::Bottom());
  RectOf(cancel.node)->SetAnchoredPosition(kCancelPosition);
  cancel.node->SetName("CancelBooster");
  cancel->onClick.Add(bar, [bar] { bar->OnClickCancelBooster(); });
  // The cancel button has its own alpha group and is not a child of the bottom panel, so it can
  // stay visible while the bar is faded out.
  bar->cancelBoosterBtn = cancel.node->Add<AlphaGroup>();

  // The party-ball gauge and its sacrifice button.
  const Ref<Node> nero = NewPanel(clear, Anchors::BottomRight(), Vec2(0), Vec2(0), "NeroOrbPanel");
  bar->myNeroOrbPanel = nero->Add<AlphaGroup>();
  const Ref<Node> gauge = NewPanel(nero, Anchors::Center(), kGaugeSize, kGaugePosition, "Gauge");
  NewImage(gauge, Sprite("kit/progress_track"), Anchors::Stretch())->raycastTarget = false;
  // With stretched anchors the size is a difference from the parent: the fill area is 142 by 26
  // inside the 150 by 34 track, a margin of 4 on each side.
  const Ref<Node> fillArea = NewPanel(gauge, Anchors::Stretch(), {-8, -8});
  const Ref<Image> fill = NewImage(fillArea, Sprite("kit/progress_fill"), Anchors::Stretch());
  fill->raycastTarget = false;
  const Ref<Slider> filler = gauge->Add<Slider>();
  filler->fill = RectOf(fill->node);
  filler->SetValue(0, false);
  bar->partyBallFillers.push_back(filler);
  const Ref<popcomb::Button> feed =
      NewButton(nero, "FeedPartyBall", Anchors::Center(), kGaugeButtonSize, kGaugeButtonPosition);
  Picture(feed->node, "bubbles/nero_orb", kGaugeButtonSize);
  feed->onClick.Add(bar, [bar] { bar->OnClickNeroOrb(); });
  nero->SetActive(false);

  // The tutorial overlay: the dim, the text that names the booster, and the arrow over its button.
  const Ref<Node> tutorials = NewPanel(clear, Anchors::Stretch(), Vec2(0), Vec2(0), "Tutorials");
  bar->tutorialsParent = tutorials;
  NewBox(tutorials, Kit::Palette::kDim, Anchors::Stretch());
  const Ref<Node> overlay = NewPanel(tutorials, Anchors::StretchBottom(), {0, kBarHeight}, Vec2(0), "BoosterTutorial");
  bar->boosterTutorial = overlay->Add<BoosterTutorial>();
  const Ref<Node> step1 = NewPanel(overlay, Anchors::Bottom(), {1080, kButtonSize}, Vec2(0), "Step1");
  bar->boosterTutorial->step1 = step1;
  Translated(Kit::Text(step1, "Try", Kit::OnColour(Kit::kBodySize, Kit::Palette::kInk), kTutorialTextSize,
                       Anchors::Center(), kTutorialTextPosition));
  bar->boosterTutorial->boosterName =
      Kit::Text(step1, "", Kit::OnColour(Kit::kTitleSize, Kit::Palette::kInk), kTutorialTextSize, Anchors::Center(),
                kTutorialTextPosition - Vec2(0, 90));
  // The arrow's lower end is at 150 - 55 = 95, just above the top of a 180-high button at 90.
  bar->boosterTutorial->myArrow = Picture(step1, "boosters/arrow", kArrowSize, kArrowPosition)->node;
  tutorials->SetActive(false);

  // The hint: what the booster does; in the tutorial its button activates it.
  const Kit::PopupParts hint = Kit::Popup(root, "Tap to spawn");
  // The hint and buy popups hang from the root, not from the node that clears the banner, so that
  // clearance does not move them.
  hint.node->SetName("BoosterHint");
  Shade(hint.node);
  bar->hintPanel = hint.node;
  bar->boosterHintTitle = hint.title;
  bar->booster1HintPanel = hint.body;
  bar->booster1HintImage = NewImage(hint.body, Sprite("bubbles/bomb"), Anchors::Center(), kPanelIconSize);
  bar->booster1HintImage->preserveAspect = true;
  bar->boosterHintBody = Kit::Text(hint.body, "", Kit::Body(), {760, 160});
  const Kit::ButtonParts use = Translated(Kit::Button(hint.body, Kit::Green, "Use it!"));
  use->onClick.Add(bar, [bar] { bar->OnClickHintTutorialEnd(); });
  bar->hintPanelCloseButton = hint.close->node;
  hint.close->onClick.Add(bar, [bar] { bar->OnClickExitBooster(); });
  hint.node->SetActive(false);

  // The buy panel: one booster for coins.
  const Kit::PopupParts buy = Kit::Popup(root, "Buy");
  buy.node->SetName("BuyBooster");
  Shade(buy.node);
  bar->buyMorePanel = buy.node;
  bar->buyPanelTitle = buy.title;
  bar->buyBooster1Icon = NewImage(buy.body, Sprite("bubbles/bomb"), Anchors::Center(), kPanelIconSize);
  bar->buyBooster1Icon->preserveAspect = true;
  const Kit::PillParts coins = Kit::Pill(buy.body, Sprite("icons/coin"), "0");
  bar->currentMoneyText = coins.label;
  // The price of 50 and the balance of 0 above are only first texts; both labels are handed to the
  // bar so that it can write the real amounts.
  const Kit::ButtonParts pay = Translated(Kit::Button(buy.body, Kit::Green, "Buy", Kit::Price(50)));
  pay.node->SetName("BuyButton");
  bar->buyPriceText = pay.value;
  pay->onClick.Add(bar, [bar] { bar->OnClickBuyBooster(); });
  // The close buttons of both popups call the same method, so OnClickExitBooster has to work
  // whichever of the two is open.
  buy.close->onClick.Add(bar, [bar] { bar->OnClickExitBooster(); });
  buy.node->SetActive(false);
  return bar;
}

}  // namespace popcomb
