/*
 * Builds the node tree of the main menu's top bar in code and hands its parts to an
 * InventoryPanel. The template's callback works from the outside in: root, safe area, bar, then
 * the lives, energy and coin pills inside the bar. The panel component joins the root after them
 * and has its public fields filled with the nodes just made. The two plus signs call the panel's
 * click handlers directly, while the pill-wide buttons are only stored in its fields.
 */
#include "home/inventory_panel_view.h"

#include "economy/energy_buttons.h"
#include "economy/energy_view.h"
#include "engine/ui/build.h"
#include "engine/ui/safe_area.h"
#include "framework/injection/installer.h"
#include "home/inventory_panel.h"
#include "kit/kit.h"

namespace popcomb {
namespace {

constexpr float kBarHeight = 150;
constexpr float kBarTop = -20;
// The pills mirror each other about the bar's middle. At 300 wide they span 35 to 335 on either
// side, and their 330-wide touch areas span 20 to 350, which keeps the two buttons 40 units apart.
constexpr Vec2 kLivesPillAt{-185, 0};
constexpr Vec2 kCoinsPillAt{185, 0};
constexpr Vec2 kPillSize{300, 84};
// The count sits on the heart, which the pill draws a little larger than its bar.
constexpr float kHeartCountSize = 40;
constexpr Vec2 kInfiniteSize{70, 42};
// The whole pill is the button, past its ends so that the target is large enough.
constexpr Vec2 kPillTouchSize{330, 130};
constexpr Vec2 kXPNotificationSize{240, 72};
// The y works out to -180, 30 past the bar's height, and the x is the coin pill's, so the notice
// hangs below the coins.
constexpr Vec2 kXPNotificationAt{185, -kBarHeight - 30};

Ref<popcomb::Button> TouchOver(Ref<Node> pill, const char* name) {
  const Ref<popcomb::Button> button = NewButton(pill, name, Anchors::Center(), kPillTouchSize);
  // Under the pill's own plus, which takes its touches first.
  button->node->SetSiblingIndex(0);
  return button;
}

}  // namespace

Ombrelix::ScreenTemplate InventoryPanelTemplate() {
  return Ombrelix::ScreenTemplate::Of<InventoryPanel>([](Ref<Node> root) {
    root->SetName("InventoryPanel");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();
    const Ref<Node> safe = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "SafeArea");
    safe->Add<SafeArea>();
    const Ref<Node> bar = NewPanel(safe, Anchors::StretchTop(), {0, kBarHeight}, {0, kBarTop}, "Bar");

    const Kit::PillParts lives = Kit::Pill(bar, Sprite("icons/heart"), "FULL", Kit::WithPlus, kPillSize, "Lives");
    RectOf(lives.node)->SetAnchors(Anchors::Top());
    // Anchored to the bar's top edge, so half the bar's height, 75, is taken off to bring the pill
    // down to the middle.
    RectOf(lives.node)->SetAnchoredPosition(kLivesPillAt + Vec2(0, -kBarHeight * 0.5F));
    const Ref<Label> count = Kit::Text(lives.icon->node, "5", Kit::OnColour(kHeartCountSize, Kit::LipOf(Kit::Red)),
                                       Vec2(0), Anchors::Stretch());
    count->node->SetName("LivesCount");
    const Ref<Image> infinite =
        NewImage(lives.icon->node, Sprite("economy/infinite"), Anchors::Center(), kInfiniteSize);
    infinite->node->SetName("Infinite");
    infinite->preserveAspect = true;
    // The sign lies over the heart inside a touchable pill, so it must let touches through.
    infinite->raycastTarget = false;
    infinite->node->SetActive(false);

    // Where the lives stand while energy replaces them; it removes itself with energy off.
    const Ref<EnergyInventoryButton> energy =
        EnergyCounter(bar, EnergyButtonPlacementType::Inventory, kPillSize, "Energy");
    RectOf(energy->node)->SetAnchors(Anchors::Top());
    // The same place and size as the lives pill, so the two would cover each other if both were
    // shown.
    RectOf(energy->node)->SetAnchoredPosition(kLivesPillAt + Vec2(0, -kBarHeight * 0.5F));

    const Kit::PillParts coins = Kit::Pill(bar, Sprite("icons/coin"), "0", Kit::WithPlus, kPillSize, "Coins");
    RectOf(coins.node)->SetAnchors(Anchors::Top());
    RectOf(coins.node)->SetAnchoredPosition(kCoinsPillAt + Vec2(0, -kBarHeight * 0.5F));

    // The fields are filled after Add returns, so code that runs within Add would still find them
    // null.
    const Ref<InventoryPanel> panel = root->Add<InventoryPanel>();
    panel->bar = bar;
    panel->livesPanel = lives.node;
    panel->livesTimerText = lives.label;
    panel->livesCountText = count;
    panel->livesinfiniteSign = infinite->node;
    panel->livesButton = TouchOver(lives.node, "LivesButton");
    lives.plus->onClick.Add(panel, [panel] { panel->OnClickAddMoreLives(); });
    panel->coinsIcon = coins.icon->node;
    panel->coinsCountText = coins.label;
    panel->coinsButton = TouchOver(coins.node, "CoinsButton");
    coins.plus->onClick.Add(panel, [panel] { panel->OnCoinsPanelClicked(); });

    const Ref<Image> xp =
        NewImage(bar, Sprite("leagues/xp_notice"), Anchors::Top(), kXPNotificationSize, kXPNotificationAt);
    xp->node->SetName("XPNotification");
    xp->type = ImageType::Sliced;
    xp->raycastTarget = false;
    panel->XPNotificationText = Kit::Text(xp->node, "+0XP", Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Violet)),
                                          Vec2(0), Anchors::Stretch());
    panel->XPNotification = xp->node;
    // Hidden until points are announced. As a child of the bar, the notice moves with it.
    xp->node->SetActive(false);
  });
}

}  // namespace popcomb
