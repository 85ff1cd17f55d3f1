/*
 * Builds the events tab's nodes: the page chrome, the coming-soon card and a column of five tiles,
 * then the EventsNavBarScreen that is handed the parts it will switch. Tile makes the nodes from
 * one row of kTiles, and the template picks them out again by EventTile value, so the table's
 * order and the enum's must agree. Tiles start hidden and at rest; from then on the screen's
 * show-hide calls decide what is seen.
 */
#include "home/events_nav_bar_screen_view.h"

#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "home/events_nav_bar_screen.h"
#include "home/tab_page_view.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kListTop = -430;
constexpr float kListWidth = 960;
constexpr float kTileHeight = 200;
// With all five tiles shown, the list takes 5 * 200 + 4 * 22 = 1088 units of height.
constexpr float kTileSpacing = 22;
constexpr Vec2 kIconSize{168, 168};
constexpr float kIconX = 40;
constexpr float kTextX = 236;
constexpr float kTextWidth = 510;
constexpr float kTitleY = 38;
// The timer and the ready text share this spot, as only one of them shows at a time.
constexpr float kStatusY = -40;
constexpr Vec2 kTimerSize{330, 76};
constexpr Vec2 kArrowSize{104, 104};
constexpr float kArrowX = -60;
constexpr Vec2 kMarkSize{76, 76};
constexpr Vec2 kMarkAt{-18, -6};
constexpr float kMarkBreath = 1.15F;
constexpr float kMarkBreathSeconds = 0.6F;
constexpr float kTileTextSize = 56;
constexpr float kReadyTextSize = 46;
constexpr Vec2 kComingSoonPicture{400, 400};

struct TileLook {
  const char* name;
  const char* icon;
  const char* title;
  const char* readyText;
};
// In the order the list is authored in: quests, daily challenge, special levels, pool duel, wheel.
constexpr TileLook kTiles[kEventTileCount] = {
    {"QuestsEventTile", "home/tabs_quests", TranslationKey("Weekly Quests"), TranslationKey("Reward ready!")},
    {"DailyChallengeEventTile", "home/tabs_daily_challenge", TranslationKey("Daily Challenge"),
     TranslationKey("New challenge!")},
    {"SpecialLevelsEventTile", "home/tabs_special_levels", TranslationKey("Special Levels"),
     TranslationKey("New levels!")},
    {"PvPMetaEventTile", "home/tabs_pool", TranslationKey("Pool Duel"), TranslationKey("Play now!")},
    {"SpinningWheelEventTile", "home/tabs_wheel", TranslationKey("Wheel of Luck"), TranslationKey("Free spin!")},
};

// Mirrors the screen's own TileParts, which is private there and cannot be named here.
struct TileNodes {
  Ref<Image> panel;
  Ref<Node> timer;
  Ref<Label> timerText;
  Ref<Node> readyText;
  Ref<Node> notification;
  Ref<Image> arrow;
};

// Returns only the parts that change later; the icon and the title stay as they are built.
TileNodes Tile(Ref<Node> list, const TileLook& look) {
  TileNodes tile;
  tile.panel = NewImage(list, Sprite("home/tabs_tile"), Anchors::Top(), {kListWidth, kTileHeight});
  tile.panel->node->SetName(look.name);
  // The screen swaps only the sprite, so the ready background is drawn sliced as well and has to
  // suit that.
  tile.panel->type = ImageType::Sliced;

  const Ref<Image> icon = NewImage(tile.panel->node, Sprite(look.icon), Anchors::Left(), kIconSize, {kIconX, 0});
  icon->preserveAspect = true;
  // The icon and the arrow take no touches, so they do not catch taps meant for the tile's button.
  icon->raycastTarget = false;
  TextStyle titleStyle = Kit::Body();
  titleStyle.size = kTileTextSize;
  titleStyle.align = TextAlign::Left;
  Translated(Kit::Text(tile.panel->node, look.title, titleStyle, {kTextWidth, kTileTextSize * 1.3F}, Anchors::Left(),
                       {kTextX, kTitleY}));

  // The zeros are a placeholder in the calendar countdown's form, overwritten once a countdown
  // writes its first text.
  const Kit::PillParts timer =
      Kit::Pill(tile.panel->node, Sprite("home/tabs_clock"), "00:00:00", Kit::WithoutPlus, kTimerSize, "Timer");
  RectOf(timer.node)->SetAnchors(Anchors::Left());
  RectOf(timer.node)->SetAnchoredPosition({kTextX, kStatusY});
  tile.timer = timer.node;
  // The label is kept beside the node because a countdown rewrites its text, while the ready text
  // is only switched on and off.
  tile.timerText = timer.label;

  TextStyle readyStyle = Kit::OnColour(kReadyTextSize, Kit::LipOf(Kit::Green));
  readyStyle.align = TextAlign::Left;
  tile.readyText = Translated(Kit::Text(tile.panel->node, look.readyText, readyStyle,
                                        {kTextWidth, kReadyTextSize * 1.4F}, Anchors::Left(), {kTextX, kStatusY}))
                       ->node;
  tile.readyText->SetName("Ready");
  // Matches the resting state: timer showing, ready text and mark hidden.
  tile.readyText->SetActive(false);

  tile.arrow = NewImage(tile.panel->node, Sprite("home/tabs_arrow"), Anchors::Right(), kArrowSize, {kArrowX, 0});
  tile.arrow->raycastTarget = false;

  const Ref<Image> mark = NewImage(tile.panel->node, Sprite("nav/bubble"), Anchors::TopRight(), kMarkSize, kMarkAt);
  mark->node->SetName("Notification");
  Kit::Text(mark->node, "!", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Red)), kMarkSize);
  // The mark of a ready tile breathes, so the eye finds it first.
  Tween(mark->node).Scale(kMarkBreath, kMarkBreathSeconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  // Switching this node takes the exclamation mark along, as that is its child.
  tile.notification = mark->node;
  tile.notification->SetActive(false);

  // Each feature shows its own tile when it is on.
  tile.panel->node->SetActive(false);
  return tile;
}

}  // namespace

Ombrelix::ScreenTemplate EventsNavBarScreenTemplate() {
  return Ombrelix::ScreenTemplate::Of<EventsNavBarScreen>([](Ref<Node> root) {
    root->SetName("EventsNavBarScreen");
    root->Add<Ombrelix::AutoInjector>();
    // The chrome comes first, so the card and the tiles are drawn over it.
    TabPageChrome(root, "Events");

    const Ref<Node> comingSoon =
        ComingSoonCard(root, "home/tabs_coming_soon", kComingSoonPicture, "New events are on their way!");

    // The height of 0 is only a start; the column's fitsContent sets it from the tiles.
    const Ref<Node> list = NewPanel(root, Anchors::Top(), {kListWidth, 0}, {0, kListTop}, "EventTiles");
    // With the pivot on the top edge, the list grows downwards from kListTop as its height
    // changes, and its first tile stays in place.
    RectOf(list)->SetPivot({0.5F, 1});
    const Ref<Column> column = list->Add<Column>();
    column->spacing = kTileSpacing;
    column->fitsContent = true;
    column->alignment = Align::kTop;
    TileNodes tiles[kEventTileCount];
    // Creation order is the starting order from the top, which ReorderTiles later reads back
    // through the sibling indices.
    for (int i = 0; i < kEventTileCount; ++i) tiles[i] = Tile(list, kTiles[i]);

    const Ref<EventsNavBarScreen> screen = root->Add<EventsNavBarScreen>();
    // The resting pictures must be the ones Tile uses, or a tile going back from ready would not
    // look as it did when built.
    screen->normalButtonImg = Sprite("home/tabs_tile");
    screen->readyButtonImg = Sprite("home/tabs_tile_ready");
    screen->normalArrowImg = Sprite("home/tabs_arrow");
    screen->readyArrowImg = Sprite("home/tabs_arrow_ready");
    // Shown or hidden by the screen after each show-hide call, depending on whether any panel is
    // active.
    screen->comingSoonText = comingSoon;

    // Several of these fields have the same type, so a part wired to the wrong one compiles and
    // shows up only on screen.
    const TileNodes& quests = tiles[static_cast<int>(EventTile::Quests)];
    screen->questsPanel = quests.panel;
    screen->questsTimer = quests.timer;
    screen->questsTimerText = quests.timerText;
    screen->questsRewardTextObj = quests.readyText;
    screen->questsNotificationObj = quests.notification;
    screen->questsArrowImg = quests.arrow;
    // Stretched over the whole tile and a child of its panel, so a hidden tile cannot be tapped.
    const Ref<popcomb::Button> questsButton =
        NewButton(quests.panel->node, "QuestsEventButton", Anchors::Stretch(), Vec2(0));
    // Made last but moved to first, which puts the button behind the icon, texts and mark instead
    // of over them.
    questsButton->node->MakeFirstSibling();
    questsButton->onClick.Add(screen, [screen] { screen->OnClickQuests(); });

    const TileNodes& daily = tiles[static_cast<int>(EventTile::DailyChallenge)];
    screen->dailyChallengePanel = daily.panel;
    screen->dailyChallengeTimer = daily.timer;
    screen->dailyChallengeTimerText = daily.timerText;
    screen->dailyChallengeNewChallengeAvailableTextObj = daily.readyText;
    screen->dailyChallengeNotificationObj = daily.notification;
    screen->dailyChallengeArrowImg = daily.arrow;
    const Ref<popcomb::Button> dailyButton =
        NewButton(daily.panel->node, "DailyChallengeEventButton", Anchors::Stretch(), Vec2(0));
    dailyButton->node->MakeFirstSibling();
    // The handler asks the screen for its frame at the tap, so the frame need not be there while
    // the template is built.
    dailyButton->onClick.Add(screen, [screen] { screen->OnClickDailyChallenge(); });

    const TileNodes& special = tiles[static_cast<int>(EventTile::SpecialLevels)];
    screen->specialLevelsPanel = special.panel;
    screen->specialLevelsTimer = special.timer;
    screen->specialLevelsTimerText = special.timerText;
    screen->specialLevelsNewLevelsAvailableTextObj = special.readyText;
    screen->specialLevelsNotificationObj = special.notification;
    screen->specialLevelsArrowImg = special.arrow;
    const Ref<popcomb::Button> specialButton =
        NewButton(special.panel->node, "SpecialLevelsEventButton", Anchors::Stretch(), Vec2(0));
    specialButton->node->MakeFirstSibling();
    specialButton->onClick.Add(screen, [screen] { screen->OnClickSpecialLevels(); });

    const TileNodes& pool = tiles[static_cast<int>(EventTile::PvPMeta)];
    screen->PvPMetaPanel = pool.panel;
    screen->PvPMetaTimer = pool.timer;
    // PvPMetaCountdown writes to this field directly, with the text the duel supplies, and skips
    // it when null.
    screen->PvPMetaTimerText = pool.timerText;
    screen->PvPMetaAttemptsAvailableTextObj = pool.readyText;
    screen->PvPMetaNotificationObj = pool.notification;
    screen->PvPMetaArrowImg = pool.arrow;
    const Ref<popcomb::Button> poolButton =
        NewButton(pool.panel->node, "PvPMetaEventButton", Anchors::Stretch(), Vec2(0));
    poolButton->node->MakeFirstSibling();
    // With no duel behind the port, the tap does nothing.
    poolButton->onClick.Add(screen, [screen] { screen->OnClickPvPMeta(); });

    const TileNodes& wheel = tiles[static_cast<int>(EventTile::SpinningWheel)];
    screen->spinningWheelPanel = wheel.panel;
    screen->spinningWheelTimer = wheel.timer;
    screen->spinningWheelTimerText = wheel.timerText;
    // Shows once the midnight after the last spin has passed.
    screen->spinningWheelFreeSpinAvailableTextObj = wheel.readyText;
    screen->spinningWheelNotificationObj = wheel.notification;
    screen->spinningWheelArrowImg = wheel.arrow;
    const Ref<popcomb::Button> wheelButton =
        NewButton(wheel.panel->node, "SpinningWheelEventButton", Anchors::Stretch(), Vec2(0));
    wheelButton->node->MakeFirstSibling();
    // Goes through the wheel's indicator manager rather than the UI frame, and does nothing while
    // that has no instance.
    wheelButton->onClick.Add(screen, [screen] { screen->OnClickSpinningWheel(); });
  });
}

}  // namespace popcomb
