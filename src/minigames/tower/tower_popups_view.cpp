/*
 * Builds the node tree of the tower's start popup and the reward row. The template first creates
 * the screen component, then adds title, picture, rewards and button rows from top to bottom,
 * storing in the screen's fields the nodes it later shows, hides or fills. Presses are forwarded
 * to the screen's own handlers, so no game rule lives here. The texts and icons given to the
 * reward items are only starting values, which ShowTowerRewards replaces.
 */
#include "minigames/tower/tower_popups_view.h"

#include <string>

#include "economy/energy_buttons.h"
#include "economy/energy_view.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "kit/kit.h"
#include "minigames/tower/tower_popups.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kRewardsRowHeight = 120;
constexpr Vec2 kRewardItemSize{190, 110};
constexpr Vec2 kRewardIconSize{90, 90};
constexpr float kRewardSpacing = 14;
constexpr float kRewardTextSize = 50;
constexpr float kButtonRowHeight = 175;

// Builds one icon with its count beside it and hands both back through the out parameters. The
// label is always written, so it must not be null; the image may be null when the caller has no
// use for it.
Ref<Node> RewardItem(Ref<Node> row, const char* name, Sprite icon, Ref<Image>* image, Ref<Label>* label) {
  const Ref<Node> item = NewPanel(row, Anchors::Center(), kRewardItemSize, Vec2(0), name);
  const Ref<Image> picture = NewImage(item, std::move(icon), Anchors::Left(), kRewardIconSize);
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  // The count gets what the icon leaves, less a gap of 4: 190 - 90 - 4 = 96.
  const float textWidth = kRewardItemSize.x - kRewardIconSize.x - 4;
  *label = Kit::Text(item, "0", Kit::OnColour(kRewardTextSize, Kit::Palette::kInk), {textWidth, kRewardItemSize.y},
                     Anchors::Right());
  (*label)->node->SetName(std::string(name) + "Count");
  if (image) *image = picture;
  return item;
}

}  // namespace

// The coins and the three boosters in one row.
Ref<Node> TowerRewardsRow(Ref<Node> body, TowerRewardPanels& panels) {
  const Ref<Node> row = NewPanel(body, Anchors::Top(), {0, kRewardsRowHeight}, Vec2(0), "Rewards");
  // With all four items showing, the row needs 4 * 190 + 3 * 14 = 802 in width.
  row->Add<popcomb::Row>()->spacing = kRewardSpacing;
  // The coin icon never changes, so TowerRewardPanels has no field for it and null is passed for
  // the image.
  panels.coinPanel = RewardItem(row, "Coins", Sprite("icons/coin"), nullptr, &panels.coinsText);
  panels.booster1Panel =
      RewardItem(row, "Booster1", Sprite("icons/lightning"), &panels.booster1image, &panels.booster1text);
  panels.booster2Panel = RewardItem(row, "Booster2", Sprite("icons/bomb"), &panels.booster2image, &panels.booster2text);
  panels.booster3Panel =
      RewardItem(row, "Booster3", Sprite("icons/rocket"), &panels.booster3image, &panels.booster3text);
  return row;
}

// The row is 175 high and the popup buttons are 140, which leaves 35 of space between stacked
// rows.
Ref<Node> TowerPopupButtonRow(Ref<Node> body, const char* name) {
  return NewPanel(body, Anchors::Top(), {0, kButtonRowHeight}, Vec2(0), name);
}

Ombrelix::ScreenTemplate TowerStartGamePopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<TowerStartGamePopup>([](Ref<Node> root) {
    // Comes first because it adds the screen component that everything below writes its nodes into
    // and binds its clicks to.
    const Ref<TowerStartGamePopup> screen = TowerPopupScreen<TowerStartGamePopup>(root, "TowerStartGamePopup");
    const Kit::PopupParts popup = Kit::Popup(root, "Tower");
    popup.node->SetName("Tower Start");
    // Turns off only the image on the popup's root, if it has one; the node and its children stay
    // active.
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
    screen->levelTitle = popup.title;
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });

    const Ref<Image> picture =
        NewImage(popup.body, Sprite("tower/offer_towers"), Anchors::Center(), {0, kTowerPopupPictureHeight});
    picture->preserveAspect = true;
    // The picture is decoration, so it must not catch touches meant for what lies behind it.
    picture->raycastTarget = false;
    Translated(Kit::Text(popup.body, "Tap to shoot into the turning towers and pop them all!", Kit::Body()));

    const Ref<Node> rewards = NewPanel(popup.body, Anchors::Top(), {0, kRewardsRowHeight}, Vec2(0), "RewardsPanel");
    rewards->Add<Column>()->stretchesChildren = true;
    TowerRewardsRow(rewards, screen->rewards);
    screen->rewardsPanel = rewards;

    // Both play buttons share this row, since only one of them shows at a time. The free one is
    // bound to the screen here.
    const Ref<Node> playRow = TowerPopupButtonRow(popup.body, "PlayRow");
    const Kit::ButtonParts play = Translated(Kit::Button(playRow, Kit::Green, "Play", {}, kTowerPopupButtonSize));
    play->onClick.Add(screen, [screen] { screen->OnClickPlayTowerMinigame(); });
    play.node->SetName("PlayTower");
    screen->playBtn = play.node;
    // No click is bound to this one here; it is told what the energy is spent on through its
    // SpendEnergyType.
    const Ref<SpendEnergyButton> spend = SpendEnergyButtonView(playRow, SpendEnergyType::TowerMinigame, "Play",
                                                               kTowerPopupButtonSize, "PlayTowerForEnergy");
    screen->spendEnergyPlayBtn = spend->node;

    // Both skip buttons are built into one row and kept in separate fields, so the screen can
    // switch each on its own. They lead to different handlers: one skips directly, the other goes
    // by way of a video.
    const Ref<Node> skipRow = TowerPopupButtonRow(popup.body, "SkipRow");
    const Kit::ButtonParts skip = Translated(Kit::Button(skipRow, Kit::Violet, "Skip", {}, kTowerPopupButtonSize));
    skip->onClick.Add(screen, [screen] { screen->OnClickSkipLevelPressed(); });
    skip.node->SetName("SkipTower");
    screen->normalSkipBtn = skip.node;
    const Kit::ButtonParts skipByVideo =
        Translated(Kit::Button(skipRow, Kit::Blue, "Skip", Kit::Video(), kTowerPopupButtonSize));
    skipByVideo.node->SetName("SkipTowerByVideo");
    skipByVideo->onClick.Add(screen, [screen] { screen->OnClickSkipByRV(); });
    screen->RVSkipBtn = skipByVideo.node;
  });
}

}  // namespace popcomb
