/*
 * Builds the popup's scene tree in code and wires it to MoreMovesPopup. The builder creates the
 * panels of both variants together, stores the nodes and labels in the screen's fields, and points
 * each button at a click handler. It doesn't choose between them: OnOpening and ApplyStagedLayout
 * switch panels on and off and write over the counts, prices and booster icons given here. The
 * per-card lists must stay in step, as the screen reads them by one shared index.
 */
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "play/end_screens_view.h"
#include "play/more_moves_popup.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kRewardHeight = 360;
// The picture stands above the line under it.
constexpr float kPictureRise = 40;
constexpr Vec2 kRaysSize{420, 420};
constexpr Vec2 kBackRaysSize{1500, 1500};
constexpr float kBackRaysAlpha = 0.16F;
constexpr float kBackFlameAlpha = 0.5F;
constexpr Vec2 kMovesBubbleSize{230, 230};
constexpr float kMovesTextSize = 96;
constexpr Vec2 kBoosterSize{180, 180};
// With a booster the bubble steps aside for it, with a plus between them.
constexpr float kBubbleAside = -110;
// Boxes across the row, measured from its middle: the bubble covers -225 to 5, the plus 5 to 95
// and the booster 70 to 250. The last two already overlap by 25, so moving one centre means
// checking its neighbours.
constexpr float kPlusAt = 50;
constexpr float kBoosterAt = 160;
constexpr float kButtonRowHeight = 172;
// Leaves 172 - 136 = 36 of the row's height as the gap between buttons.
constexpr Vec2 kRowButtonSize{620, 136};
constexpr Vec2 kCoinsPillAt{190, -110};
constexpr float kWarningHeight = 250;
constexpr Vec2 kWarningIconSize{110, 110};
// The staged variant: authored cards and the row's spacing for one, two and three of them.
constexpr int kStageCards = 3;
// Indexed by the stage count less one. The 180-wide cards then take 180, 2 x 180 + 70 = 430 or 3 x
// 180 + 2 x 34 = 608, so three of them stay within the width of a 620 button.
constexpr float kStageSpacing[kStageCards] = {0, 70, 34};
constexpr Vec2 kStageCardSize{180, 230};
constexpr float kStageRowHeight = 250;
constexpr Vec2 kStageArrowSize{56, 56};
constexpr Vec2 kStageIconSize{96, 96};
constexpr Vec2 kStageVideoSize{70, 70};
constexpr Vec2 kClaimedSize{90, 90};
constexpr float kStageTextSize = 60;

Ref<Node> BodyRow(Ref<Node> parent, const char* name, float height) {
  return NewPanel(parent, Anchors::Top(), {0, height}, Vec2(0), name);
}

// Taking no touches keeps a picture from blocking the button it lies on, as the gold button's
// booster does.
Ref<Image> Picture(Ref<Node> parent, const char* sprite, Vec2 size, Vec2 at = Vec2(0)) {
  const Ref<Image> image = NewImage(parent, Sprite(sprite), Anchors::Center(), size, at);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

TextStyle CountStyle(float size) { return Kit::OnColour(size, Kit::LipOf(Kit::Blue)); }

// The "+5" bubble, with the booster beside it when one comes with the revive.
void RewardPicture(Ref<Node> parent, const Ref<MoreMovesPopup>& screen, bool withBooster) {
  const Vec2 at{withBooster ? kBubbleAside : 0.0F, kPictureRise};
  const Ref<Image> glow = Picture(parent, "kit/rays", kRaysSize, at);
  // A relative full turn ends on the angle it began at, so the endless linear loop shows no jump;
  // 360 degrees in 12 seconds is 30 a second.
  Tween(glow).Spin({0, 0, -360}, 12).Relative().Loops(kEndless).Ease(Ease::Linear);
  const Ref<Node> bubble = NewPanel(parent, Anchors::Center(), kMovesBubbleSize, at);
  Picture(bubble, "screens/moves_bubble", kMovesBubbleSize);
  // Both reward rows add their label here and OnOpening writes the offer's moves into each, so +5
  // is a placeholder.
  screen->numberOfMovesToAddText.push_back(Kit::Text(bubble, "+5", CountStyle(kMovesTextSize), kMovesBubbleSize));
  Translated(Kit::Text(parent, "Keep going with more moves!", Kit::Body(), Vec2(0), Anchors::Bottom(), {0, 30}));
  // Ends here for the plain row, so freeBoostersText is set only by the row with the booster.
  if (!withBooster) return;
  Kit::Text(parent, "+", Kit::OnColour(kMovesTextSize, Kit::LipOf(Kit::Gold)), {90, 120}, Anchors::Center(),
            {kPlusAt, kPictureRise});
  const Ref<Image> booster = Picture(parent, "screens/booster_bomb", kBoosterSize, {kBoosterAt, kPictureRise});
  booster->node->SetName("Booster");
  // Five icons join this list in all: this one, three on the stage cards and one on the gold
  // button. When the offer has a booster OnOpening gives them its sprite, so the bomb is a
  // placeholder.
  screen->boostersImages.push_back(booster);
  screen->freeBoostersText = Kit::Text(booster->node, "", Kit::OnColour(Kit::kCounterSize, Kit::Palette::kInk),
                                       {120, 70}, Anchors::BottomRight(), {10, 0});
}

}  // namespace

Ombrelix::ScreenTemplate MoreMovesPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<MoreMovesPopup>([](Ref<Node> root) {
    root->SetName("MoreMovesPopup");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();
    const Ref<MoreMovesPopup> screen = root->Add<MoreMovesPopup>();

    const Kit::PopupParts popup = Translated(Kit::Popup(root, "Out of Moves"));
    popup.node->SetName("Out of Moves");
    // Only the image is turned off; the node stays active, since the whole popup hangs from it.
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);

    // Behind the frame: slow rays, or the warm flame of a win streak at stake.
    const Ref<Image> rays = Picture(popup.node, "kit/rays", kBackRaysSize);
    rays->node->MakeFirstSibling();
    rays->color = kWhite.WithAlpha(kBackRaysAlpha);
    screen->normalBg = rays->node;
    Tween(rays).Spin({0, 0, -360}, 30).Relative().Loops(kEndless).Ease(Ease::Linear);
    const Ref<Image> flame = Picture(popup.node, "screens/streak_flame", kBackRaysSize);
    // Made first after the rays were, so the drawing order is flame, rays, frame. OnOpening ties
    // the rays to the normal exit and the flame to the streak exit.
    flame->node->MakeFirstSibling();
    flame->color = kWhite.WithAlpha(kBackFlameAlpha);
    screen->streakBg = flame->node;

    // What a revive gives: a big bubble of moves in its glow, with the booster beside it.
    screen->movesOnlyPanel = BodyRow(popup.body, "MovesOnly", kRewardHeight);
    RewardPicture(screen->movesOnlyPanel, screen, false);
    screen->movesAndBoosterPanel = BodyRow(popup.body, "MovesAndBooster", kRewardHeight);
    RewardPicture(screen->movesAndBoosterPanel, screen, true);

    // The staged variant's row of cards: one per video, each adding moves or boosters.
    const Ref<Node> staged = NewPanel(popup.body, Anchors::Top(), {0, kStageRowHeight + 90}, Vec2(0), "Staged");
    const Ref<Column> stagedColumn = staged->Add<Column>();
    stagedColumn->fitsContent = true;
    stagedColumn->stretchesChildren = true;
    stagedColumn->spacing = 10;
    screen->stagedBgPanel = staged;
    screen->watchAdTitle = Translated(Kit::Text(staged, "Watch videos for more moves!", Kit::Body()))->node;
    screen->rewardCollectedTitle = Translated(Kit::Text(staged, "Reward collected!", Kit::Body()))->node;
    screen->allRewardsCollectedTitle = Translated(Kit::Text(staged, "All rewards collected!", Kit::Body()))->node;
    const Ref<Node> cards = NewPanel(staged, Anchors::Top(), {0, kStageRowHeight}, Vec2(0), "Stages");
    screen->stagedRVRevivesPanel = cards;
    screen->stagedRevivesLayoutGroup = cards->Add<popcomb::Row>();
    screen->stagedRevivesLayoutSpacingArray.assign(std::begin(kStageSpacing), std::end(kStageSpacing));
    // Each pass adds the card's parts to the per-card lists, so index j means the same card in all
    // of them; a skipped push would put later cards' texts on the wrong card. The number of cards
    // is also what the screen passes to StageCount.
    for (int j = 0; j < kStageCards; ++j) {
      const Ref<Image> card = NewImage(cards, Sprite("screens/stage_card"), Anchors::Center(), kStageCardSize);
      card->node->SetName("Stage " + std::to_string(j + 1));
      screen->stagedReviveMovesAndBoostersPanel.push_back(card->node);
      screen->stagedReviveMovesAndBoostersCanvasGroups.push_back(card->node->Add<AlphaGroup>());
      // Moves and boosters sit on the same spot; showMoves and showBoosters switch them per card.
      const Ref<Node> moves = NewPanel(card->node, Anchors::Center(), kStageIconSize, {0, 30}, "Moves");
      Picture(moves, "screens/moves_bubble", kStageIconSize);
      screen->stagedReviveMovesParents.push_back(moves);
      screen->stagedReviveMovesTexts.push_back(Kit::Text(moves, "+3", CountStyle(kStageTextSize), kStageIconSize));
      const Ref<Node> boosters = NewPanel(card->node, Anchors::Center(), kStageIconSize, {0, 30}, "Boosters");
      const Ref<Image> boosterIcon = Picture(boosters, "screens/booster_bomb", kStageIconSize * 0.8F, {45, -35});
      screen->boostersImages.push_back(boosterIcon);
      screen->stagedReviveBoostersParents.push_back(boosters);
      screen->stagedReviveBoostersTexts.push_back(Kit::Text(boosters, "",
                                                            Kit::OnColour(Kit::kSmallSize, Kit::Palette::kInk),
                                                            {90, 56}, Anchors::BottomRight(), {20, -40}));
      const Ref<Image> video = Picture(card->node, "icons/play", kStageVideoSize, {0, -70});
      video->node->SetName("Video");
      // The node is kept for two uses: it is hidden once the stage is watched, and its position
      // and parent place the claimed mark.
      screen->stagedReviveAdIcons.push_back(video->node);
      if (j + 1 < kStageCards) {
        // The arrow to the next card sits over the gap, so the row's spacing leaves it room.
        const Ref<Image> arrow =
            Picture(card->node, "screens/stage_arrow", kStageArrowSize, {kStageCardSize.x / 2 + 18, 0});
        // The arrow's centre lies 180 / 2 + 18 = 108 from the card's middle, 18 past its edge and
        // so near the middle of the 34 gap between three cards.
        screen->stagedReviveArrows.push_back(arrow->node->Add<AlphaGroup>());
      }
    }
    // A builder, not a finished node: it runs for each mark made, so each one gets its own pop
    // from a fifth of its size to full in 0.3 seconds.
    screen->claimedMarkTemplate = [](Ref<Node> mark) {
      mark->SetName("Claimed");
      mark->GetOrAdd<RectTransform>()->SetSizeDelta(kClaimedSize);
      const Ref<Image> check = NewImage(mark, Sprite("icons/check"), Anchors::Stretch());
      check->preserveAspect = true;
      check->raycastTarget = false;
      // The mark pops onto the card it was put on.
      mark->SetLocalScale(0.2F);
      Tween(mark).Scale(1, 0.3F).Ease(Ease::OutBack);
    };

    // The free revive.
    screen->freeRevivePanel = BodyRow(popup.body, "FreeRevive", kButtonRowHeight);
    const Kit::ButtonParts free =
        Translated(Kit::Button(screen->freeRevivePanel, Kit::Green, "Play On", {}, kRowButtonSize));
    free->onClick.Add(screen, [screen] { screen->OnClickFreeRevive(); });

    // The paid revive, with the video inside it: the video is no choice beside a free revive.
    screen->normalRevivePanel = NewPanel(popup.body, Anchors::Top(), {0, 2 * kButtonRowHeight}, Vec2(0), "PaidRevive");
    const Ref<Column> paid = screen->normalRevivePanel->Add<Column>();
    paid->fitsContent = true;
    const Ref<Node> coinRow = BodyRow(screen->normalRevivePanel, "CoinRow", kButtonRowHeight);
    const Kit::ButtonParts coins =
        Translated(Kit::Button(coinRow, Kit::Green, "Continue", Kit::Price(100), kRowButtonSize));
    // The 100 is a placeholder; OnOpening writes the offer's price here and on the staged gold
    // button.
    screen->moreMovesCostText = coins.value;
    coins->onClick.Add(screen, [screen] { screen->OnClickGetMovesByHardCurrency(); });
    // The field holds the whole row, not the button alone, so hiding the video offer leaves no
    // empty row in the fitted column.
    screen->reviveRVBtn = BodyRow(screen->normalRevivePanel, "VideoRow", kButtonRowHeight);
    const Kit::ButtonParts video =
        Translated(Kit::Button(screen->reviveRVBtn, Kit::Blue, "Free", Kit::Video(), kRowButtonSize));
    video->onClick.Add(screen, [screen] { screen->OnClickWatchRV(); });

    // The staged variant's buttons.
    screen->stagedRevivesButtonsPanel =
        NewPanel(popup.body, Anchors::Top(), {0, 2 * kButtonRowHeight}, Vec2(0), "StagedButtons");
    const Ref<Column> stagedButtons = screen->stagedRevivesButtonsPanel->Add<Column>();
    stagedButtons->fitsContent = true;
    // Both watch buttons sit in this row and share one handler, each shown by its own layout flag.
    // The row is also where the play button moves, found through the watch button's parent.
    const Ref<Node> watchRow = BodyRow(screen->stagedRevivesButtonsPanel, "WatchRow", kButtonRowHeight);
    const Kit::ButtonParts watch = Translated(Kit::Button(watchRow, Kit::Blue, "Watch", Kit::Video(), kRowButtonSize));
    screen->stagedWatchAdbtn = watch.node;
    watch->onClick.Add(screen, [screen] { screen->OnClickRVStaged(); });
    const Kit::ButtonParts another =
        Translated(Kit::Button(watchRow, Kit::Blue, "Watch Another", Kit::Video(), kRowButtonSize));
    screen->stagedWatchAnotherAdbtn = another.node;
    another->onClick.Add(screen, [screen] { screen->OnClickRVStaged(); });
    // Once every stage is watched the play button moves up to the watch row; this row then takes no room.
    const Ref<Node> playRow = BodyRow(screen->stagedRevivesButtonsPanel, "PlayRow", kButtonRowHeight);
    const Ref<popcomb::Row> playRowFit = playRow->Add<popcomb::Row>();
    playRowFit->fitsContent = true;
    // The fitted row is as high as its content, so 136 of button plus 36 of padding match the 172
    // of the watch row.
    playRowFit->padding = {0, 0, 0, kButtonRowHeight - kRowButtonSize.y};
    const Kit::ButtonParts play = Translated(Kit::Button(playRow, Kit::Green, "Play On", {}, kRowButtonSize));
    screen->stagedPlayBtn = play.node;
    play->onClick.Add(screen, [screen] { screen->OnClickPlayStaged(); });
    const Kit::ButtonParts gold =
        Translated(Kit::Button(playRow, Kit::Gold, "Continue", Kit::Price(100), kRowButtonSize));
    screen->stagedGoldBtn = gold.node;
    screen->stagedGoldBtnText = gold.value;
    gold->onClick.Add(screen, [screen] { screen->OnClickGetMovesByHardCurrency(); });
    const Ref<Image> goldBooster = Picture(gold.node, "screens/booster_bomb", {90, 90}, {0, 0});
    // Picture anchors to the centre, so the icon is moved to the button's left edge afterwards;
    // the position counts from the new anchor and has to be set second.
    RectOf(goldBooster->node)->SetAnchors(Anchors::Left());
    RectOf(goldBooster->node)->SetAnchoredPosition({-20, 40});
    screen->boostersImages.push_back(goldBooster);
    screen->stagedGoldRewardBoosterObj = goldBooster->node;
    screen->stagedGoldRewardBoosterCountText =
        Kit::Text(goldBooster->node, "", Kit::OnColour(Kit::kSmallSize, Kit::Palette::kInk), {80, 50},
                  Anchors::BottomRight(), {10, -10});

    // Leaving a race level: one warning for each opening that counted, before the close is taken.
    const Ref<Node> warning = NewPanel(popup.body, Anchors::Top(), {0, kWarningHeight}, Vec2(0), "RaceWarning");
    Picture(warning, "screens/warning", kWarningIconSize, {0, 70});
    Translated(Kit::Text(warning, "Leaving now loses your race progress!", Kit::Body(), {0, 120},
                         Anchors::StretchBottom(), {0, 60}));
    // Starts hidden. OnOpening lists it only for a race level, and OnClickClose shows it.
    warning->SetActive(false);
    screen->brraceProgressPanel = warning;

    // The closes: the frame's own, one for the win-streak look and one for the staged panels.
    screen->normalExitBtn = popup.close->node;
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    const Ref<popcomb::Button> streakClose =
        NewButton(popup.window, "Close", Anchors::TopRight(), Vec2(112), {-30, -28});
    // With the pivot in the middle, the 112 box is centred 30 in and 28 down from the corner, so
    // it reaches from 86 inside the window to 26 beyond its right edge.
    RectOf(streakClose->node)->SetPivot({0.5F, 0.5F});
    NewImage(streakClose->node, Sprite("kit/close"), Anchors::Stretch())->raycastTarget = false;
    streakClose->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    screen->streakExitBtn = streakClose->node;
    const Ref<popcomb::Button> stagedClose =
        NewButton(popup.window, "Close", Anchors::TopRight(), Vec2(112), {-30, -28});
    RectOf(stagedClose->node)->SetPivot({0.5F, 0.5F});
    NewImage(stagedClose->node, Sprite("kit/close"), Anchors::Stretch())->raycastTarget = false;
    stagedClose->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    screen->stagedReviveExitButton = stagedClose->node;

    // The player's coins, where the top bar shows them.
    const Kit::PillParts coinsPill =
        Kit::Pill(root, Sprite("icons/coin"), "0", Kit::WithoutPlus, Kit::kPillSize, "Coins");
    RectOf(coinsPill.node)->SetAnchors(Anchors::TopLeft());
    RectOf(coinsPill.node)->SetAnchoredPosition(kCoinsPillAt);
    screen->playercoinsText = coinsPill.label;

    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
    const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
    out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

}  // namespace popcomb
