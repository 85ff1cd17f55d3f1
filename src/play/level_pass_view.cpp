/*
 * Builds the level-complete screen with the weekly leaderboard inside it, and hands their nodes to
 * the screen and the board as fields. The board is built from the top down, and halfway through it
 * calls back to the screen's builder, which puts the row of earned stars between the top three and
 * the well. That row settles where stars and coins start and where coins land; the stars' target
 * is taken from the board once it is finished. Leaderboard rows, flying stars and flying coins are
 * passed on as builder functions, to be run later.
 */
#include <functional>

#include "economy/piggy_bank_indicator_view.h"
#include "engine/ui/build.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_particles.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/confetti.h"
#include "kit/kit.h"
#include "play/end_screens_view.h"
#include "play/leaderboard.h"
#include "play/level_pass.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kStarsHeight = 180;
constexpr Vec2 kBigStar{170, 170};
constexpr float kStarsTextSize = 110;
constexpr Vec2 kRaysSize{280, 280};
constexpr float kStarGroupWidth = 500;
constexpr float kStarGroupX = -150;
constexpr float kButtonRowHeight = 160;
constexpr Vec2 kRowButtonSize{620, 136};

// The leaderboard's well, its rows and their parts.
constexpr float kSlotOffset = 128;
constexpr Vec2 kWellSize{740, 520};
// The player's row grows to 1.6 times this while it climbs, over the well's edges.
constexpr Vec2 kRowSize{540, 108};
constexpr Vec2 kBadgeSize{116, 70};
constexpr Vec2 kFlagSize{60, 42};
// In the flag's place while the avatar system is on.
constexpr Vec2 kRowAvatarSize{66, 66};
constexpr Vec2 kRowStar{52, 52};
constexpr float kRowTextSize = 44;
constexpr float kHeaderHeight = 80;
constexpr float kTopHeight = 180;
constexpr Vec2 kMedalSize{96, 112};
constexpr Vec2 kTopFlag{60, 42};
constexpr Vec2 kTopAvatarSize{62, 62};
constexpr Vec2 kCollectedIcon{110, 110};

// Only a height is given; the width of 0 is left for the parent's layout to stretch.
Ref<Node> BodyRow(Ref<Node> parent, const char* name, float height) {
  return NewPanel(parent, Anchors::Top(), {0, height}, Vec2(0), name);
}

// Takes a sprite and not a path, so that flags can be made with an empty one and filled in later.
Ref<Image> Picture(Ref<Node> parent, Sprite sprite, Vec2 size, Vec2 at = Vec2(0),
                   const Anchors& anchors = Anchors::Center()) {
  const Ref<Image> image = NewImage(parent, sprite, anchors, size, at);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

TextStyle RowText(Color colour) {
  TextStyle style = Kit::Body();
  style.size = kRowTextSize;
  style.color = colour;
  return style;
}

// One row of the board: rank badge, flag, name and score with its star. It wears the player's gold until it is
// given the bot style.
void SlotTemplate(Ref<Node> root) {
  root->SetName("Row");
  root->GetOrAdd<RectTransform>()->SetSizeDelta(kRowSize);
  const Ref<LB_Slote> slot = root->Add<LB_Slote>();
  const Ref<Image> card = NewImage(root, Sprite("screens/lb_row_player"), Anchors::Stretch());
  card->raycastTarget = false;
  slot->changeForPlayer = {card};
  slot->changeForPlayer_To = {Sprite("screens/lb_row_bot")};

  // Made before the rank badge, so the row still reads rank, name and score in order.
  slot->avatarHolder = NewPanel(root, Anchors::Left(), kRowAvatarSize, {128, 2}, "Avatar");
  const Ref<Image> badge = NewImage(root, Sprite("screens/rank_badge"), Anchors::Left(), kBadgeSize, {10, 2});
  badge->raycastTarget = false;
  slot->m_TextRank =
      Kit::Text(badge->node, "1000", Kit::OnColour(Kit::kSmallSize, Kit::Palette::kInk), kBadgeSize - Vec2(20, 10));
  slot->m_TextRank->node->SetName("Rank");
  // The frame is 6 larger than the flag and starts 3 further left, which leaves a border of 3
  // around it. It has to come before the flag, or it would cover it.
  slot->m_FlagFrame = NewBox(root, Kit::Palette::kInk, Anchors::Left(), kFlagSize + Vec2(6), {131, 2});
  slot->m_FlagFrame->raycastTarget = false;
  slot->m_FlagImage = Picture(root, Sprite(), kFlagSize, {134, 2}, Anchors::Left());
  slot->m_TextName = Kit::Text(root, "", RowText(Kit::Palette::kBrown), {165, 64}, Anchors::Left(), {204, 2});
  slot->m_TextName->node->SetName("Name");
  // The name starts at 204 and has 165 units, so it ends at 369, just short of the score, which
  // starts at 540 - 72 - 96 = 372. A long name therefore stays on one line and shrinks, down to
  // the smallest size allowed.
  slot->m_TextName->style.align = TextAlign::Left;
  slot->m_TextName->style.isWrapped = false;
  slot->m_TextName->style.isShrunkToFit = true;
  slot->m_TextName->style.minSize = Kit::kMinTextSize;
  const Ref<Image> star = Picture(root, Sprite("icons/star"), kRowStar, {-14, 2}, Anchors::Right());
  slot->myStar = star->node;
  slot->m_TextScore = Kit::Text(root, "0", RowText(Kit::Palette::kBrown), {96, 64}, Anchors::Right(), {-72, 2});
  slot->m_TextScore->node->SetName("Score");
  slot->m_TextScore->style.align = TextAlign::Right;
}

// The top three: a medal each, with the name and the flag under it.
void TopThree(Ref<Node> parent, const Ref<LB_Main>& board) {
  const Ref<Node> top = BodyRow(parent, "TopThree", kTopHeight);
  top->Add<popcomb::Row>()->spacing = 20;
  // Places are added in order, so index 0 in each of the board's lists is the first place, and the
  // lists must stay the same length. The flag and the avatar holder share one spot, for whichever
  // of them is in use.
  for (int place = 1; place <= 3; ++place) {
    const Ref<Node> column =
        NewPanel(top, Anchors::Center(), {236, kTopHeight}, Vec2(0), "Place " + std::to_string(place));
    const Ref<Image> medal = Picture(column, Sprite("screens/medal_" + std::to_string(place)), kMedalSize, {0, 30});
    Kit::Text(medal->node, std::to_string(place), Kit::OnColour(Kit::kSmallSize, Kit::Palette::kInk), {60, 60},
              Anchors::Center(), {0, -12});
    board->flagsTopRank.push_back(Picture(column, Sprite(), kTopFlag, {-88, -58}));
    board->avatarsTopRank.push_back(NewPanel(column, Anchors::Center(), kTopAvatarSize, {-88, -58}, "Avatar"));
    const Ref<Label> name =
        Kit::Text(column, "", RowText(Kit::Palette::kBrown), {160, 56}, Anchors::Center(), {28, -58});
    board->namesTopRank.push_back(name);
  }
}

// Confetti in the game's colours, thrown up and falling back over the player's row.
Ref<Node> Confetti(Ref<Node> parent) {
  const Ref<Node> confetti = NewPanel(parent, Anchors::Center(), Vec2(10), Vec2(0), "Confetti");
  Kit::AddConfetti(confetti, {.perColour = 18,
                              .lifetime = {1.2F, 1.8F},
                              .speed = {900, 1700},
                              .spreadAngle = 75,
                              .gravity = -1400,
                              .size = {26, 40}});
  // Switched off here, so nothing is thrown until the node is turned on.
  confetti->SetActive(false);
  return confetti;
}

// The weekly leaderboard: a header with the countdown, the top three, the row that `between` builds, and the well
// in which the list scrolls past the player's row. What stands between the top three and the well flies into the
// well without crossing the names.
Ref<LB_Main> Leaderboard(Ref<Node> parent, const std::function<void(Ref<Node>)>& between) {
  const Ref<Node> panel =
      NewPanel(parent, Anchors::Top(), {0, kHeaderHeight + kTopHeight + kWellSize.y}, Vec2(0), "Leaderboard");
  const Ref<LB_Main> board = panel->Add<LB_Main>();
  const Ref<Column> column = panel->Add<Column>();
  // The height given above is 80 + 180 + 520 = 780 and leaves out the row that the caller adds.
  // Fitting the content makes room for it, 180 more in the case of the stars.
  column->fitsContent = true;
  column->stretchesChildren = true;

  const Ref<Node> header = BodyRow(panel, "Header", kHeaderHeight);
  Translated(Kit::Text(header, "Weekly Stars", RowText(Kit::Palette::kBrown), {400, 70}, Anchors::Center(), {-150, 0}));
  board->timeWeekly = Kit::Text(header, "", RowText(Kit::LipOf(Kit::Red)), {240, 70}, Anchors::Center(), {230, 0});
  board->timeWeekly->node->SetName("Countdown");
  TopThree(panel, board);
  // Called at this point because the column places its children in the order they are made. It
  // runs before this function returns, so the caller's lambda may capture by reference, but the
  // well and the star target do not exist yet.
  between(panel);

  const Ref<Image> well = NewImage(panel, Sprite("screens/lb_panel"), Anchors::Top(), kWellSize);
  well->node->SetName("Well");
  // Stretched with -16, the viewport stands 8 units inside the well on each side, and the clip
  // cuts rows that scroll past that edge.
  const Ref<Node> viewport = NewPanel(well->node, Anchors::Stretch(), {-16, -16});
  viewport->Add<ClipRect>();
  board->m_N1 = NewPanel(viewport, Anchors::Center(), {kRowSize.x, kSlotOffset}, Vec2(0), "List");
  // The player's row stands over the clip, so that it may grow out of the well.
  board->playerSlotParent = NewPanel(well->node, Anchors::Center(), {kRowSize.x, kSlotOffset}, Vec2(0), "PlayerSlot");
  board->m_PlayerSlotObject = SlotTemplate;
  // The step from one row to the next: with rows 108 high, 128 leaves a gap of 20.
  board->m_SlotOffset = kSlotOffset;
  board->m_BotsAnimationEasing = Ease::InOutSine;
  board->pseudoPool = PseudoPool::Load("bot_names");
  // A child of the player's slot, so the point that the stars fly to goes along when the slot
  // moves.
  board->starPos = NewPanel(board->playerSlotParent, Anchors::Center(), Vec2(10), Vec2(0), "StarTarget");
  board->confit = Confetti(well->node);

  // The gift of the top three, over the well.
  board->giftPage = NewImage(well->node, Sprite("kit/sheet"), Anchors::Stretch(), {-40, -40})->node;
  board->giftPage->SetName("Gift");
  board->gift = board->giftPage->Add<LB_Gift>();
  Picture(board->giftPage, Sprite("screens/gift"), {150, 150}, {0, 150});
  const Ref<Node> gifts = NewPanel(board->giftPage, Anchors::Center(), {600, 120}, {0, -10});
  gifts->Add<popcomb::Row>()->spacing = 30;
  // Builds one gift cell and returns its label, so that the amount can be written later. The row
  // is captured by reference, which holds only because the lambda is used within this function.
  const auto item = [&gifts](const char* icon) {
    const Ref<Node> cell = NewPanel(gifts, Anchors::Center(), {170, 120});
    Picture(cell, Sprite(icon), {90, 90}, {-40, 0});
    return Kit::Text(cell, "0", RowText(Kit::Palette::kBrown), {90, 70}, Anchors::Center(), {45, 0});
  };
  board->gift->coins = item("icons/coin");
  board->gift->boom = item("screens/booster_bomb");
  board->gift->rocket = item("icons/rocket");
  const Kit::ButtonParts collect = Translated(Kit::Button(board->giftPage, Kit::Green, "Collect", {}, {400, 120}));
  RectOf(collect.node)->SetAnchors(Anchors::Bottom());
  RectOf(collect.node)->SetAnchoredPosition({0, 110});
  collect->onClick.Add(board, [board] { board->CollectGift(); });
  // Made last in the well and hidden, so that it covers the list and the player's row once it is
  // shown.
  board->giftPage->SetActive(false);
  return board;
}

}  // namespace

Ombrelix::ScreenTemplate LevelPassTemplate() {
  return Ombrelix::ScreenTemplate::Of<LevelPass>([](Ref<Node> root) {
    root->SetName("LevelPass");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();
    const Ref<LevelPass> screen = root->Add<LevelPass>();

    const Kit::PopupParts popup = Translated(Kit::Popup(root, "Level Complete"));
    popup.node->SetName("Level Complete");
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
    // Nothing to close: the next button leads on.
    popup.close->node->SetActive(false);

    // The stars earned: a big star in its rays, the count beside it, just above the well their stars fly into.
    screen->leader2 = Leaderboard(popup.body, [&screen](Ref<Node> board) {
      const Ref<Node> stars = BodyRow(board, "Stars", kStarsHeight);
      screen->collectedStarsPanel = stars;
      // The star and its count stand left of the piggy bank's counter, or in the middle without it.
      const Ref<Node> group =
          NewPanel(stars, Anchors::Center(), {kStarGroupWidth, kStarsHeight}, {kStarGroupX, 0}, "StarGroup");
      const Ref<Image> rays = Picture(group, Sprite("kit/rays"), kRaysSize, {-110, 0});
      // A full turn takes 12 seconds, without end. The rays start hidden; their node goes to
      // PiggyBankCounter below, and nothing in this builder shows them.
      Tween(rays).Spin({0, 0, -360}, 12).Relative().Loops(kEndless).Ease(Ease::Linear);
      rays->node->SetActive(false);
      const Ref<Image> bigStar = Picture(group, Sprite("icons/star"), kBigStar, {-110, 0});
      // This endless beat runs on starPart itself. LevelPass leaves that node out of the landing
      // punch, so the two scale tweens do not meet on it.
      Tween(bigStar).Scale(1.08F, 0.8F).Loops(kEndless, Loop::Yoyo).Ease(Ease::InOutSine);
      screen->starPart = bigStar->node;
      // Dresses the fresh node of one flying star. The image takes no taps, so a star passing over
      // a button does not block it.
      screen->starTemplate = [](Ref<Node> star) {
        star->SetName("Flying Star");
        star->GetOrAdd<RectTransform>()->SetSizeDelta({120, 120});
        NewImage(star, Sprite("icons/star"), Anchors::Stretch())->raycastTarget = false;
      };
      screen->starsText = Kit::Text(group, "1", Kit::OnColour(kStarsTextSize, Kit::LipOf(Kit::Gold)), {260, 150},
                                    Anchors::Center(), {120, 0});
      screen->starsText->node->SetName("Stars");
      const PiggyBankCounterParts piggy = PiggyBankCounter(stars, rays->node, group);
      screen->coinTargetPos = piggy.target;
      screen->coinPart = bigStar->node;
      screen->coinTemplate = [](Ref<Node> coin) {
        coin->SetName("Flying Coin");
        coin->GetOrAdd<RectTransform>()->SetSizeDelta({90, 90});
        NewImage(coin, Sprite("icons/coin"), Anchors::Stretch())->raycastTarget = false;
      };
    });
    // Possible only now: the star target is made after the callback above has run, and leader2 is
    // set when Leaderboard returns.
    screen->targetPos = screen->leader2->starPos;

    // The bubbles collected in the level, with their own doubling.
    const Ref<Node> collected = BodyRow(popup.body, "Collected", kButtonRowHeight);
    screen->collectedbubblesPanel = collected;
    Picture(collected, Sprite("economy/bubbles"), kCollectedIcon, {-260, 0});
    screen->collectedBubblesText =
        Kit::Text(collected, "0", RowText(Kit::Palette::kBrown), {140, 80}, Anchors::Center(), {-130, 0});
    screen->collectedBubblesText->node->SetName("Bubbles");
    const Kit::ButtonParts paint = Kit::Button(collected, Kit::Blue, "x2", Kit::Video(), {400, 130});
    RectOf(paint.node)->SetAnchoredPosition({150, 0});
    paint->onClick.Add(screen, [screen] { screen->OnClickDoubleStarsAndPaint(); });
    // Only the button is stored, so after a doubling it goes while the count of bubbles stays in
    // view.
    screen->rvLeaderAndPaint = paint.node;

    const Ref<Node> doubleRow = BodyRow(popup.body, "DoubleRow", kButtonRowHeight);
    const Kit::ButtonParts doubling =
        Translated(Kit::Button(doubleRow, Kit::Blue, "x2 Stars", Kit::Video(), kRowButtonSize));
    // Here the whole row is stored. The screen shows either it or the collected bubbles, and the
    // doubled stars fly out from its position.
    screen->rvLeader = doubleRow;
    doubling->onClick.Add(screen, [screen] { screen->ShowRVLeader(); });
    const Ref<Node> nextRow = BodyRow(popup.body, "NextRow", kButtonRowHeight);
    const Kit::ButtonParts next = Translated(Kit::Button(nextRow, Kit::Green, "Next", {}, kRowButtonSize));
    next->onClick.Add(screen, [screen] { screen->OnClickNextLevel(); });
    Tween(next.node).Scale(1.05F, 0.7F).Loops(kEndless, Loop::Yoyo).Ease(Ease::InOutSine);

    // Hung on the popup's node and not on its body, so the flights pass over the rows and the
    // body's layout does not move them.
    screen->flightLayer = NewPanel(popup.node, Anchors::Stretch(), Vec2(0), Vec2(0), "Flights");
    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
    // A second component of the same type for the way out; the first keeps its default state for
    // the way in.
    const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
    out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

}  // namespace popcomb
