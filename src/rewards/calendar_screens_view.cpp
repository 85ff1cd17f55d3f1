/*
 * Builds the node trees of the calendar popups, the reward popups and the home tiles, and hands
 * the parts to the components that run them. A popup function returns a ScreenTemplate with a
 * lambda; given a root node, it stretches the root, builds the Kit frame, adds the screen
 * component and fills its fields with panels, labels and buttons. Clicks go back to that component
 * through its OnClick methods. The challenge and gift popups share one builder, the two level
 * reward popups another. Apart from a few parts switched off at the start, which state shows is
 * left to the components.
 */
#include "rewards/calendar_screens_view.h"

#include <string>

#include "economy/energy_buttons.h"
#include "economy/energy_view.h"
#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "rewards/calendar_screens.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr Vec2 kCellSize{110, 130};
constexpr Vec2 kCellSpacing{10, 14};
constexpr int kCellsPerRow = 7;
// Room for two rows of cells: 2 * 130 + 14 = 274 fits in 300, while a third row would need 418. A
// cycle longer than 14 days needs a larger height here. Seven cells make a row 7 * 110 + 6 * 10 =
// 830 wide.
constexpr float kCellsHeight = 300;
constexpr Vec2 kCellMarkSize{56, 56};
constexpr Vec2 kCellMarkAt{0, 8};
constexpr Vec2 kCellGiftSize{66, 66};
constexpr Vec2 kCellGiftAt{0, 4};
constexpr Vec2 kCellDaySize{104, 40};
constexpr Vec2 kCellDayAt{0, -40};
constexpr Vec2 kCellTitleSize{104, 34};
constexpr Vec2 kCellTitleAt{0, 44};
constexpr float kCellTextSize = 28;
constexpr float kRewardRowHeight = 190;
constexpr Vec2 kPrizeSize{170, 170};
constexpr Vec2 kPrizeIconSize{110, 110};
constexpr Vec2 kPrizeIconAt{0, 26};
constexpr Vec2 kPrizeTextSize{170, 64};
constexpr Vec2 kPrizeTextAt{0, -58};
constexpr float kLineHeight = 80;
constexpr float kButtonsHeight = 170;
constexpr Vec2 kButtonSize{380, 130};
constexpr Vec2 kSmallButtonSize{330, 120};
constexpr Vec2 kPreviewSize{420, 280};
constexpr float kPreviewHeight = 300;
constexpr Vec2 kTileSize{170, 170};
constexpr float kTileSpacing = 40;
constexpr Vec2 kTileIconSize{150, 150};
// As wide as the tile: the columns stand at the window's edges, so a longer name shrinks instead of being cut.
constexpr Vec2 kTileLabelSize{170, 64};
// Measured from the tile's centre. With a height of 64 the label spans -112 to -48, so it hangs 27
// below the tile's lower edge at -85. kTileSpacing of 40 then leaves 13 before the next tile; a
// smaller spacing or a lower label would make them touch.
constexpr float kTileLabelY = -80;
constexpr Vec2 kBudSize{72, 72};
constexpr Vec2 kBudAt{-20, -18};
constexpr Vec2 kLockSize{90, 90};
// The icon is 150 high in a tile of 170, which leaves 10 above it, so at the top of its lift it
// just reaches the tile's edge.
constexpr float kIdleLift = 10;
constexpr float kIdleSeconds = 1.2F;

using Kit::Picture;

// The style comes in by value, so the caller's own style keeps its size.
TextStyle Sized(TextStyle style, float size) {
  style.size = size;
  return style;
}

// A line of the sheet, as high as given.
Ref<Node> Line(Ref<Node> body, const char* name, float height) {
  return NewPanel(body, Anchors::Top(), {0, height}, Vec2(0), name);
}

// Coins and the three boosters, side by side; each panel goes when its amount is nothing.
CalendarRewardPanels RewardRow(Ref<Node> body) {
  const Ref<Node> row = Line(body, "Rewards", kRewardRowHeight);
  const Ref<Row> layout = row->Add<Row>();
  layout->alignment = Align::kCenter;
  // icons and names are matched by index, so a new prize has to go into both arrays at the same
  // place, and the count of 4 has to grow with them.
  const Sprite icons[] = {Sprite("icons/coin"), Sprite("bubbles/bomb"), Sprite("bubbles/fireball"),
                          Sprite("bubbles/steelball")};
  const char* names[] = {"CoinPanel", "Booster1Panel", "Booster2Panel", "Booster3Panel"};
  Ref<Node> panels[4];
  Ref<Label> texts[4];
  for (int i = 0; i < 4; ++i) {
    panels[i] = NewPanel(row, Anchors::Center(), kPrizeSize, Vec2(0), names[i]);
    Picture(panels[i], "Icon", icons[i], kPrizeIconSize, kPrizeIconAt);
    // The "0" only holds the place; the label goes back to the screen, which has the amounts.
    texts[i] = Kit::Text(panels[i], "0", Kit::Body(), kPrizeTextSize, Anchors::Center(), kPrizeTextAt);
  }
  // The result is filled by position: four panels first, then their four labels, both in the order
  // coin, bomb, fireball, steelball. Changing the order of the fields in CalendarRewardPanels, or
  // of the arrays above, would put amounts under the wrong icon without a compile error.
  return {panels[0], panels[1], panels[2], panels[3], texts[0], texts[1], texts[2], texts[3]};
}

// Makes one cell and returns its component with the parts wired in. The popups get this function
// itself as their dayItem, so it must depend on nothing but the parent it is given. Children are
// added from back to front: outline, gift, the two labels, then the marks.
Ref<CalendarDayItem> DayCell(Ref<Node> parent) {
  const Ref<Image> bg = NewImage(parent, Sprite("daily/day_cell"), Anchors::Center(), kCellSize);
  bg->node->SetName("Day");
  const Ref<CalendarDayItem> cell = bg->node->Add<CalendarDayItem>();
  cell->myBg = bg;
  cell->myOutline = Picture(bg->node, "Outline", Sprite("daily/day_outline"), kCellSize);
  // Behind the labels.
  cell->tierPicture = Picture(bg->node, "Gift", Sprite("daily/gift_plain"), kCellGiftSize, kCellGiftAt);
  // Plain, gold, rare, epic: the same order as DayChallengeLevel, where NORMAL is 0 and EPIC is 3.
  // Keep the two in step.
  cell->tierArt = {Sprite("daily/gift_plain"), Sprite("daily/gift_gold"), Sprite("daily/gift_rare"),
                   Sprite("daily/gift_epic")};
  const TextStyle small = Sized(Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Violet)), kCellTextSize);
  cell->titleText = Kit::Text(bg->node, "", small, kCellTitleSize, Anchors::Center(), kCellTitleAt);
  cell->dayText =
      Kit::Text(bg->node, "Day", Sized(Kit::Body(), kCellTextSize), kCellDaySize, Anchors::Center(), kCellDayAt);
  // The done mark and the today mark have the same size and place, so they are meant as
  // alternatives. Both fields hold the node rather than the image, which lets the whole mark be
  // switched on or off.
  cell->completedIcon = Picture(bg->node, "Done", Sprite("quests/check"), kCellMarkSize, kCellMarkAt)->node;
  cell->currentActiveDayIcon = Picture(bg->node, "Today", Sprite("daily/day_today"), kCellMarkSize, kCellMarkAt)->node;
  return cell;
}

// The parts that the challenge and the gift popups share: day, cells, reward, the three states.
void BuildCalendarPopup(Ref<Node> root, CalendarPopup& screen, const Kit::PopupParts& popup, const char* playLabel,
                        const char* waitingText, bool isWithReward) {
  screen.dayText = Kit::Text(Line(popup.body, "DayLine", kLineHeight), "Day 1", Kit::Title(Kit::LipOf(Kit::Violet)));
  const Ref<Node> cells = Line(popup.body, "Days", kCellsHeight);
  const Ref<Grid> grid = cells->Add<Grid>();
  // The grid sizes and places the cells itself, so the cell size is given here as well as in
  // DayCell; both read kCellSize and stay equal.
  grid->cellSize = kCellSize;
  grid->spacing = kCellSpacing;
  grid->columns = kCellsPerRow;
  screen.dayItemsParent = cells;
  // No cell is made at this point. The screen receives the parent and the function that builds a
  // cell, so the number of days need not be known when the popup is built.
  screen.dayItem = DayCell;
  // Without a reward row, as in the daily gift popup, screen.reward keeps its default value and
  // its panels and labels are not set.
  if (isWithReward) screen.reward = RewardRow(popup.body);

  const Ref<Node> buttons = Line(popup.body, "Buttons", kButtonsHeight);
  // The click handlers run long after this function has returned, so they capture this Ref by
  // value instead of the reference parameter.
  const Ref<CalendarPopup> self(&screen);
  const Kit::ButtonParts play = Translated(Kit::Button(buttons, Kit::Green, playLabel, {}, kButtonSize));
  play->onClick.Add(root->Get<Component>(), [self] { self->OnClickPlay(); });
  screen.playButton = play.node;
  // The button that pays with energy comes with the reward row under the same flag, so the daily
  // gift popup has no spendEnergyButton.
  if (isWithReward) {
    screen.spendEnergyButton =
        SpendEnergyButtonView(buttons, SpendEnergyType::DailyChallenge, "Play", kButtonSize, "PlayForEnergy")->node;
  }
  // Stands in for the play button while there is nothing to play. It stays clickable and has its
  // own handler, so a tap can still be answered. This panel gets no Row, unlike the choices below,
  // because its buttons are states of one place and not a set to choose from.
  const Kit::ButtonParts off = Translated(Kit::Button(buttons, Kit::Blue, waitingText, {}, kButtonSize));
  off.node->SetName("NotYet");
  off->onClick.Add(root->Get<Component>(), [self] { self->OnClickPlayTurnedOff(); });
  screen.turnnedOffplayButton = off.node;

  const Ref<Node> tomorrow = Line(popup.body, "Tomorrow", kLineHeight);
  const Kit::PillParts timer = Kit::Pill(tomorrow, Sprite("home/tabs_clock"), "00:00:00", Kit::WithoutPlus);
  // The pill is centred in its line whatever anchors Kit gave it. Its "00:00:00" is a placeholder
  // until the screen writes the remaining time into the label.
  RectOf(timer.node)->SetAnchors(Anchors::Center());
  screen.nextRemainingTime = timer.label;
  screen.tomorrowPanel = tomorrow;

  // The height is the sum of its two parts: 80 for the text at the top and 170 for the choices at
  // the bottom, 250 in all, so they meet without overlapping.
  const Ref<Node> skipped = Line(popup.body, "SkippedDay", kButtonsHeight + kLineHeight);
  screen.skippedDayText = Kit::Text(skipped, "", Kit::Body(), {700, kLineHeight}, Anchors::Top());
  const Ref<Node> choices = NewPanel(skipped, Anchors::Bottom(), {0, kButtonsHeight}, Vec2(0), "Choices");
  // The panel was made with a width of 0; stretched anchors turn that into the full width of the
  // line, which gives the Row room to centre both buttons (2 * 330 + 20 = 680).
  RectOf(choices)->SetAnchors(Anchors::StretchBottom());
  const Ref<Row> choiceRow = choices->Add<Row>();
  choiceRow->alignment = Align::kCenter;
  choiceRow->spacing = 20;
  const Kit::ButtonParts revive =
      Translated(Kit::Button(choices, Kit::Green, "Continue", Kit::Video(), kSmallButtonSize));
  revive->onClick.Add(root->Get<Component>(), [self] { self->OnClickSkipDayRV(); });
  const Kit::ButtonParts restart = Translated(Kit::Button(choices, Kit::Gold, "Restart", {}, kSmallButtonSize));
  restart->onClick.Add(root->Get<Component>(), [self] { self->OnClickRestartFromDay1(); });
  screen.SkippedDayPanel = skipped;

  popup.close->onClick.Add(root->Get<Component>(), [self] { self->OnClickClose(); });
}

// Adds two animator transitions to the same root, one for showing and one for hiding. They are of
// one type and differ in StateName: the first keeps its default state, the second is set to Hide.
// Looking either up by type would be ambiguous, so the screen gets direct references.
template <class T>
void Transitions(Ref<Node> root, T& screen) {
  screen.animIn = root->Add<Ombrelix::TransitionWithAnimator>();
  const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
  out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
  screen.animOut = out;
}

// Names the root and makes it fill its parent: with stretched anchors, a size delta of 0 means no
// difference from the parent's size. The popup templates call it before anything else, so that
// RectOf and the frame find a RectTransform on the root.
void Stretch(Ref<Node> root, const char* name) {
  root->SetName(name);
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
  RectOf(root)->SetSizeDelta(Vec2(0));
}

template <class T>
Ref<T> Tile(Ref<Node> column, const char* name, const char* label, Sprite icon) {
  const Ref<Node> root = NewPanel(column, Anchors::Top(), kTileSize, Vec2(0), name);
  root->Add<Ombrelix::AutoInjector>();
  const Ref<T> tile = root->Add<T>();
  // The icon has a panel of its own so that the endless bobbing moves it alone; the label, the bud
  // and the click area stay still.
  const Ref<Node> idle = NewPanel(root, Anchors::Center(), kTileSize, Vec2(0), "Idle");
  Picture(idle, "Icon", std::move(icon), kTileIconSize);
  // Loops(-1) never ends and Yoyo plays each second pass backwards: 1.2 seconds up by 10, 1.2
  // seconds down, so a full swing takes 2.4 seconds.
  Tween(idle).AnchoredMoveY(kIdleLift, kIdleSeconds).Ease(Ease::InOutSine).Loops(-1, Loop::Yoyo);
  // Stretched over the whole tile, so a tap counts anywhere on it and not just on the icon.
  const Ref<popcomb::Button> button = NewButton(root, std::string(name) + "Button", Anchors::Stretch(), Vec2(0));
  tile->myButtonImage = button->node->Get<Image>();
  button->onClick.Add(tile, [tile] { tile->OnClickIndicator(); });
  const Ref<Image> bud = Picture(root, "NotificationBud", Sprite("nav/bubble"), kBudSize, kBudAt, Anchors::TopRight());
  Kit::Text(bud->node, "!", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Red)), kBudSize);
  tile->NotificationBud = bud->node;
  // Starts hidden; the indicator holds the node and can show it when there is something to
  // announce.
  bud->node->SetActive(false);
  Translated(Kit::Text(root, label, Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Violet)), kTileLabelSize,
                       Anchors::Center(), {0, kTileLabelY}),
             label);
  const Ref<Node> locked = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "LockedState");
  Picture(locked, "Lock", Sprite("icons/lock"), kLockSize);
  tile->lockedStateText = Kit::Text(locked, "Level", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Violet)),
                                    kTileLabelSize, Anchors::Center(), {0, kTileLabelY});
  // The panel covers the tile and is added last, after the button and the bud. It also starts
  // hidden, so a fresh tile looks unlocked until its indicator switches the panel on.
  tile->lockedStatePanel = locked;
  locked->SetActive(false);
  return tile;
}

// A calendar popup screen: the popup frame without its own shade, round the parts both calendars share.
template <class T>
Ombrelix::ScreenTemplate CalendarPopupTemplate(const char* name, const char* title, const char* playLabel,
                                               bool isWithReward) {
  // The lambda outlives this call and keeps just the pointers to the texts, not copies of their
  // characters. The texts must therefore live as long as the template, as the literals passed by
  // the callers do.
  return Ombrelix::ScreenTemplate::Of<T>([name, title, playLabel, isWithReward](Ref<Node> root) {
    Stretch(root, name);
    const Kit::PopupParts popup = Translated(Kit::Popup(root, title));
    popup.node->SetName(title);
    // Turns off the image on the popup's node, which is the frame's own shade, and leaves the node
    // active with its content. If there is no such image, nothing needs doing.
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
    // The component has to be on the root before BuildCalendarPopup runs, since that function
    // fills its fields and looks up a component on the root to register the click handlers with.
    const Ref<T> screen = root->Add<T>();
    BuildCalendarPopup(root, *screen, popup, playLabel, TranslationKey("Come back tomorrow"), isWithReward);
    root->Add<Ombrelix::AutoInjector>();
    Transitions(root, *screen);
  });
}

}  // namespace

// Passes true for isWithReward, which adds the reward row and the button that pays with energy.
Ombrelix::ScreenTemplate DailyChallengePopupTemplate() {
  return CalendarPopupTemplate<DailyChallengePopup>("DailyChallengePopup", TranslationKey("Daily Challenge"),
                                                    TranslationKey("Play"), true);
}

// The same popup as the daily challenge, but with false for isWithReward: there is no reward row
// and no energy button, and the main button says "Open".
Ombrelix::ScreenTemplate DailyGiftPopupTemplate() {
  return CalendarPopupTemplate<DailyGiftPopup>("DailyGiftPopup", TranslationKey("Daily Gift"), TranslationKey("Open"),
                                               false);
}

// The popup that shows the gift's contents. The frame's close button is hidden, so the player
// leaves through Double or Collect and has to settle the reward first. The shade of the frame
// stays on here, unlike in the calendar popups.
Ombrelix::ScreenTemplate DailyGiftRewardPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<DailyGiftRewardPopup>([](Ref<Node> root) {
    Stretch(root, "DailyGiftRewardPopup");
    const Kit::PopupParts popup = Translated(Kit::Popup(root, "Your Gift"));
    popup.node->SetName("Your Gift");
    popup.close->node->SetActive(false);
    const Ref<DailyGiftRewardPopup> screen = root->Add<DailyGiftRewardPopup>();
    Picture(Line(popup.body, "Gift", kPreviewHeight), "GiftBox", Sprite("daily/tile_gift"), {260, 260});
    screen->dayText = Kit::Text(Line(popup.body, "DayLine", kLineHeight), "Day 1 gift", Kit::Title());
    screen->reward = RewardRow(popup.body);
    // The field takes the label's node, not the label: the text "x2" is fixed and the screen has
    // only to show or hide it.
    screen->x2Text =
        Kit::Text(Line(popup.body, "Doubled", kLineHeight), "x2", Kit::OnColour(Kit::kTitleSize, Kit::LipOf(Kit::Gold)))
            ->node;
    const Ref<Node> buttons = Line(popup.body, "Buttons", kButtonsHeight);
    const Ref<Row> row = buttons->Add<Row>();
    row->alignment = Align::kCenter;
    row->spacing = 20;
    const Kit::ButtonParts twice =
        Translated(Kit::Button(buttons, Kit::Gold, "Double", Kit::Video(), kSmallButtonSize));
    twice->onClick.Add(screen, [screen] { screen->OnClickDoubleRewardRV(); });
    screen->doubleRVBtn = twice.node;
    const Kit::ButtonParts collect = Translated(Kit::Button(buttons, Kit::Green, "Collect", {}, kSmallButtonSize));
    collect->onClick.Add(screen, [screen] { screen->OnClickCollect(); });
    screen->claimBtn = collect.node;
    root->Add<Ombrelix::AutoInjector>();
    Transitions(root, *screen);
  });
}

// Builds the special level popup, which has two button lines: one for the day's normal level and
// one for the secret level. Both lines, and the line with the countdown, are handed over as whole
// panels so that the screen can switch between them with one call each.
Ombrelix::ScreenTemplate SpecialLevelPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<SpecialLevelPopup>([](Ref<Node> root) {
    Stretch(root, "SpecialLevelPopup");
    const Kit::PopupParts popup = Translated(Kit::Popup(root, "Special Level"));
    popup.node->SetName("Special Level");
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
    const Ref<SpecialLevelPopup> screen = root->Add<SpecialLevelPopup>();
    screen->levelTitle =
        Kit::Text(Line(popup.body, "Kind", kLineHeight), "Mutating Bubbles", Kit::Title(Kit::LipOf(Kit::Violet)));
    const Ref<Node> previews = Line(popup.body, "Preview", kPreviewHeight);
    // The three previews have the same size and no layout on their line, so they lie on top of
    // each other and one is meant to show at a time.
    const Ref<Image> mutation = Picture(previews, "Mutation", Sprite("daily/preview_mutation"), kPreviewSize);
    const Ref<Image> rotation = Picture(previews, "Rotation", Sprite("daily/preview_rotation"), kPreviewSize);
    const Ref<Image> floating = Picture(previews, "Floating", Sprite("daily/preview_floating"), kPreviewSize);
    screen->mutationAnimation = mutation->node;
    screen->rotatingGemAnimation = rotation->node;
    screen->floatingGemAnimation = floating->node;
    // The same three previews again, now as images; the fields above hold their nodes. Keep the
    // order mutation, rotation, floating.
    screen->previewImages = {mutation, rotation, floating};
    for (const Ref<Image>& preview : screen->previewImages) {
      // A slow pulse without end, 0.9 seconds each way. At its largest a preview is 280 * 1.04 =
      // 291.2 high, which still fits the line of 300.
      Tween(preview->node).Scale(1.04F, 0.9F).Ease(Ease::InOutSine).Loops(-1, Loop::Yoyo);
    }
    screen->reward = RewardRow(popup.body);

    const Ref<Node> normal = Line(popup.body, "Buttons", kButtonsHeight);
    const Kit::ButtonParts play = Translated(Kit::Button(normal, Kit::Green, "Play", {}, kButtonSize));
    play->onClick.Add(screen, [screen] { screen->OnClickPlaySpecialLevel(); });
    screen->playButton = play.node;
    screen->spendEnergyButton =
        SpendEnergyButtonView(normal, SpendEnergyType::SpecialLevel, "Play", kButtonSize, "PlayForEnergy")->node;
    const Kit::ButtonParts off = Translated(Kit::Button(normal, Kit::Blue, "Come back tomorrow", {}, kButtonSize));
    off.node->SetName("NotYet");
    off->onClick.Add(screen, [screen] { screen->OnClickPlayTurnedOff(); });
    screen->turnnedOffplayButton = off.node;
    // Handed over after its play, energy and waiting buttons are in it: switching this panel off
    // hides the three together, whatever state each one is in.
    screen->normalButonsPanel = normal;

    const Ref<Node> secret = Line(popup.body, "SecretButtons", kButtonsHeight);
    const Kit::ButtonParts secretPlay =
        Translated(Kit::Button(secret, Kit::Gold, "Secret Level", Kit::Video(), kButtonSize));
    secretPlay->onClick.Add(screen, [screen] { screen->OnClickPlaySpecialSecretLevel(); });
    // The secret level can be reached by video or by energy. The two buttons have the same size
    // and their own fields, so the screen can offer either one.
    screen->secretRVButton = secretPlay.node;
    screen->secretSpendEnergyButton =
        SpendEnergyButtonView(secret, SpendEnergyType::SecretLevel, "Secret Level", kButtonSize, "SecretForEnergy")
            ->node;
    screen->secretButtonsPanel = secret;

    const Ref<Node> tomorrow = Line(popup.body, "Tomorrow", kLineHeight);
    const Kit::PillParts timer = Kit::Pill(tomorrow, Sprite("home/tabs_clock"), "00:00:00", Kit::WithoutPlus);
    RectOf(timer.node)->SetAnchors(Anchors::Center());
    screen->nextSpecialLevelRemainingTIme = timer.label;
    screen->tomorrowSpecialLevelPanel = tomorrow;
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    root->Add<Ombrelix::AutoInjector>();
    Transitions(root, *screen);
  });
}

namespace {

// Fills the frame for a won level: picture, optional day line, reward row, "x2" and the two
// buttons. The component must already be on the root, and its injector and transitions are added
// here, so the callers must not add them again.
void BuildLevelRewardPopup(Ref<Node> root, CalendarLevelRewardPopup& screen, const Kit::PopupParts& popup,
                           Sprite picture, bool isWithDay) {
  popup.close->node->SetActive(false);
  Picture(Line(popup.body, "Picture", kPreviewHeight), "Picture", std::move(picture), {260, 260});
  // With false there is no day line at all and dayText is left unset; the special level popup uses
  // this.
  if (isWithDay) {
    screen.dayText = Kit::Text(Line(popup.body, "DayLine", kLineHeight), "Day 1 challenge completed", Kit::Title());
  }
  screen.reward = RewardRow(popup.body);
  screen.x2Text =
      Kit::Text(Line(popup.body, "Doubled", kLineHeight), "x2", Kit::OnColour(Kit::kTitleSize, Kit::LipOf(Kit::Gold)))
          ->node;
  const Ref<Node> buttons = Line(popup.body, "Buttons", kButtonsHeight);
  const Ref<Row> row = buttons->Add<Row>();
  row->alignment = Align::kCenter;
  row->spacing = 20;
  const Ref<CalendarLevelRewardPopup> self(&screen);
  const Kit::ButtonParts twice = Translated(Kit::Button(buttons, Kit::Gold, "Double", Kit::Video(), kSmallButtonSize));
  twice->onClick.Add(self, [self] { self->OnClickDoubleRewardRV(); });
  screen.doubleRVBtn = twice.node;
  const Kit::ButtonParts claim = Translated(Kit::Button(buttons, Kit::Green, "Claim", {}, kSmallButtonSize));
  // The frame's close button is hidden above, so Claim takes its place and runs the close handler.
  claim->onClick.Add(self, [self] { self->OnClickClose(); });
  screen.claimBtn = claim.node;
  root->Add<Ombrelix::AutoInjector>();
  // It springs in over the level-complete screen and fades away over half a second.
  screen.animIn = root->Add<Ombrelix::TransitionWithAnimator>();
  const Ref<Ombrelix::SimpleFadeTransition> out = root->Add<Ombrelix::SimpleFadeTransition>();
  out->fadeDuration = 0.5F;
  // Makes the transition fade away instead of in. This popup leaves by a fade and not by an
  // animator state, which is why Transitions is not used here.
  out->fadeOut = true;
  screen.animOut = out;
}

}  // namespace

// Adds the component first and then lets BuildLevelRewardPopup do the rest; true asks for the line
// that names the completed day.
Ombrelix::ScreenTemplate DailyChallengeRewardPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<DailyChallengeRewardPopup>([](Ref<Node> root) {
    Stretch(root, "DailyChallengeRewardPopup");
    const Kit::PopupParts popup = Translated(Kit::Popup(root, "Challenge Complete"));
    popup.node->SetName("Challenge Complete");
    const Ref<DailyChallengeRewardPopup> screen = root->Add<DailyChallengeRewardPopup>();
    BuildLevelRewardPopup(root, *screen, popup, Sprite("daily/tile_challenge"), true);
  });
}

Ombrelix::ScreenTemplate SpecialLevelRewardPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<SpecialLevelRewardPopup>([](Ref<Node> root) {
    Stretch(root, "SpecialLevelRewardPopup");
    const Kit::PopupParts popup = Translated(Kit::Popup(root, "Special Level Complete"));
    popup.node->SetName("Special Level Complete");
    const Ref<SpecialLevelRewardPopup> screen = root->Add<SpecialLevelRewardPopup>();
    BuildLevelRewardPopup(root, *screen, popup, Sprite("daily/tile_special"), false);
  });
}

// A node without any visuals: it carries the opener component and the injector.
void DailyLevelRewardsOpenerTemplate(Ref<Node> root) {
  root->SetName("DailyLevelRewards");
  root->Add<Ombrelix::AutoInjector>();
  root->Add<DailyLevelRewardsOpener>();
}

// Places the tiles 170 + 40 + 150 = 360 below the top of the column, which leaves room above for
// one more tile with its spacing. The panel starts with a height of 0 and fitsContent lets it
// grow: three tiles and two gaps make 3 * 170 + 2 * 40 = 590. The order of the Tile calls is the
// order from top to bottom.
void BuildCalendarIndicators(Ref<Node> column) {
  const Ref<Node> tiles =
      NewPanel(column, Anchors::Top(), {kTileSize.x, 0}, {0, -(kTileSize.y + kTileSpacing) - 150}, "CalendarTiles");
  const Ref<Column> layout = tiles->Add<Column>();
  layout->spacing = kTileSpacing;
  layout->fitsContent = true;
  Tile<DailyChallengeIndicator>(tiles, "DailyChallengeIndicator", TranslationKey("Challenge"),
                                Sprite("daily/tile_challenge"));
  Tile<SpecialLevelIndicator>(tiles, "SpecialLevelIndicator", TranslationKey("Special"), Sprite("daily/tile_special"));
  Tile<DailyGiftIndicator>(tiles, "DailyGiftIndicator", TranslationKey("Gift"), Sprite("daily/tile_gift"));
}

}  // namespace popcomb
