/*
 * Builds the node trees of the weekly quests in code: the popup, the home tile, the notices and
 * the reminder line. The builders make the visible parts, then hand labels, images and nodes to
 * the controllers that fill and switch them. Parts needed in just some states, such as checks,
 * claim panels, the bud and the lock, are made at once and left inactive. The popup, its rows, the
 * bar's markers and the notices are passed on as functions that run later, when one is needed.
 */
#include "rewards/quests_view.h"

#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "rewards/quests_indicator.h"
#include "rewards/quests_manager.h"
#include "rewards/quests_notifications.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

// The popup.
constexpr Vec2 kTimerSize{360, 84};
constexpr float kTimerRowHeight = 110;
constexpr float kWeekRowHeight = 250;
// The marker layer and the chests' panel take this size as well, so both keep matching the bar
// when it changes.
constexpr Vec2 kWeekBarSize{560, 48};
// Shifted left to make room for the gold chest, which hangs over the bar's right end. The bar's
// left edge is at -50 - 280 = -330 and the chest's right edge at -50 + 319 + 65 = 334, so the pair
// is centred in the row to within a few units.
constexpr Vec2 kWeekBarAt{-50, 40};
constexpr Vec2 kMarkerSize{10, 40};
constexpr Vec2 kChestSize{130, 130};
constexpr Vec2 kChestCheckSize{64, 64};
constexpr Vec2 kChestCheckAt{40, -40};
constexpr float kChestY = 54;
constexpr Vec2 kWeekTextSize{600, 60};
constexpr Vec2 kWeekTextAt{-50, -44};
// Wider than most popups, so a quest's text has room beside its icon and its progress.
constexpr float kPopupWidth = 1000;
// Tall enough for two lines of body text, which the longer languages need.
constexpr float kRowHeight = Kit::kListRowHeight;
constexpr float kRowSpacing = 12;
constexpr Vec2 kRowBarSize{220, 40};
constexpr Vec2 kRowBarAt{-12, -26};
constexpr Vec2 kRowCountSize{160, 46};
constexpr Vec2 kRowCountAt{-40, 24};
constexpr Vec2 kRowCheckSize{60, 60};
// The count ends at -40 + 80 = 40 and the check begins at 80 - 30 = 50, so the two fit side by
// side. Widening either one means moving the other.
constexpr Vec2 kRowCheckAt{80, 24};
constexpr float kNoticeFontSize = 44;
constexpr float kClaimRowHeight = 190;
constexpr Vec2 kClaimButtonSize{300, 130};
constexpr float kClaimButtonX = -24;
constexpr Vec2 kPrizeIconSize{84, 84};
constexpr float kPrizeFirstX = 40;
// Must stay above the width of a prize's text, 120, or neighbouring amounts would run into each
// other.
constexpr float kPrizeStep = 130;
constexpr Vec2 kPrizeTextSize{120, 56};
constexpr float kPrizeTextY = -50;
// The home tab's tile.
constexpr Vec2 kTileSize{170, 170};
constexpr Vec2 kTileAt{12, -150};
constexpr Vec2 kTileIconSize{150, 150};
// As wide as the tile: the columns stand at the window's edges, so a longer name shrinks instead of being cut.
constexpr Vec2 kTileLabelSize{170, 64};
constexpr float kTileLabelY = -80;
constexpr Vec2 kBudSize{72, 72};
constexpr Vec2 kBudAt{-20, -18};
constexpr float kBudBreath = 1.15F;
constexpr float kBudBreathSeconds = 0.6F;
constexpr Vec2 kCloudsSize{240, 110};
constexpr float kCloudsY = -60;
constexpr float kIdleLift = 10;
constexpr float kIdleSeconds = 1.2F;
constexpr Vec2 kLockSize{96, 96};
// The notices and the reminder.
// Above the interface frame's canvas.
constexpr int kNoticesSortingOrder = 10100;
constexpr Vec2 kNoticeSize{880, 150};
constexpr Vec2 kNoticeAt{0, -330};
constexpr Vec2 kNoticeIconSize{110, 110};
constexpr float kNoticeIconX = 40;
constexpr Vec2 kNoticeTextSize{540, 110};
constexpr float kNoticeTextX = 176;
constexpr Vec2 kNoticeCountSize{150, 80};
constexpr float kNoticeCountX = -24;
constexpr Vec2 kReminderSize{760, 100};
// Between the city and the play button; over the saga map, whose current stage stands there, under the top bar.
constexpr Vec2 kReminderAt{0, 600};
// Over the saga map it hangs under the top bar, at the same depth whatever the window's height, narrower and a
// little left of the middle, between the columns of feature buttons at either edge.
constexpr Vec2 kReminderOverMapAt{-40, -285};
// Two lines high: a long quest wraps rather than running past the plate.
constexpr Vec2 kReminderOverMapSize{680, 130};
constexpr Vec2 kReminderIconSize{76, 76};
// The icon ends at 56 + 76 = 132, 10 short of where the text begins; a larger icon needs
// kReminderTextLeft moved as well.
constexpr float kReminderIconX = 56;
// The reminder's text starts past its icon and stops short of the plate's right edge.
constexpr float kReminderTextLeft = 142;
constexpr float kReminderTextRight = 24;
// Both text heights stay inside their plates: 84 in one of 100 here, and 116 in one of 130 over
// the map.
constexpr float kReminderTextHeight = 84;
constexpr float kReminderOverMapTextHeight = 116;
constexpr float kReminderTextSize = 36;

using Kit::Picture;

// The style is taken by value, so the caller's own style keeps its alignment.
TextStyle Aligned(TextStyle style, TextAlign align) {
  style.align = align;
  return style;
}

// Makes one quest row under the container and returns its controller with the row's parts already
// set. QuestsPopupTemplate gives this function to the manager as the recipe for its rows, so it
// must not depend on anything but the container.
Ref<QuestController> BuildQuestRow(Ref<Node> container) {
  // The width is left at 0 because the list's Column is set to stretch its children.
  const Kit::ListRowParts row = Kit::ListRow(container, Sprite("quests/quest_icon"), "", {0, kRowHeight});
  row.node->SetName("Quest");
  row.title->style = Aligned(Kit::Body(), TextAlign::Left);
  const Ref<QuestController> quest = row.node->Add<QuestController>();
  quest->QuestText = row.title;
  quest->QuestProgressSlider = Kit::ProgressBar(row.end, kRowBarSize);
  RectOf(quest->QuestProgressSlider->node)->SetAnchoredPosition(kRowBarAt);
  // The bar may bring a label of its own. It is hidden, as the row shows its count in
  // QuestProgressText instead.
  if (quest->QuestProgressSlider->label) quest->QuestProgressSlider->label->node->SetActive(false);
  quest->QuestProgressText = Kit::Text(row.end, "0/1", Kit::Small(), kRowCountSize, Anchors::Center(), kRowCountAt);
  quest->Checkmark = Picture(row.end, "Checkmark", Sprite("quests/check"), kRowCheckSize, kRowCheckAt)->node;
  quest->Checkmark->SetActive(false);
  return quest;
}

// Coins and two boosters, each with its amount; the booster pictures follow the catalogue.
void BuildPrizes(Ref<Node> panel, std::vector<Ref<Label>>& coins, std::vector<Ref<Image>>& booster1Images,
                 std::vector<Ref<Label>>& booster1, std::vector<Ref<Image>>& booster2Images,
                 std::vector<Ref<Label>>& booster2) {
  const Sprite icons[] = {Sprite("icons/coin"), Sprite("bubbles/bomb"), Sprite("bubbles/fireball")};
  // Kept in the same order as the icons, since the loop uses one index for both: 0 is the coin, 1
  // and 2 are the boosters.
  std::vector<Ref<Label>>* texts[] = {&coins, &booster1, &booster2};
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{kPrizeFirstX + kPrizeStep * static_cast<float>(i), 16};
    const Ref<Image> icon = Picture(panel, "Prize", icons[i], kPrizeIconSize, at, Anchors::Left());
    // The coin's picture is not handed out, as it stays the same. Both claim panels add to the
    // same two picture lists, so once the popup is built each list holds two images, the normal
    // panel's first.
    if (i == 1) booster1Images.push_back(icon);
    if (i == 2) booster2Images.push_back(icon);
    // Centres the wider text under its icon: (84 - 120) / 2 = -18, so the first text starts at 40
    // - 18 = 22 and reaches 142, 18 past the icon on either side.
    const Vec2 textAt = at + Vec2((kPrizeIconSize.x - kPrizeTextSize.x) / 2, kPrizeTextY);
    texts[i]->push_back(Kit::Text(panel, "0", Kit::Body(), kPrizeTextSize, Anchors::Left(), textAt));
  }
}

// Makes one claim panel with its prizes and button and returns it inactive. The button gets no
// action here: QuestsPopupTemplate looks it up in the returned panel and attaches the claim that
// belongs to it.
Ref<Node> BuildClaimPanel(Ref<Node> body, const char* name, Sprite plate, Kit::Tone tone,
                          std::vector<Ref<Label>>& coins, std::vector<Ref<Image>>& booster1Images,
                          std::vector<Ref<Label>>& booster1, std::vector<Ref<Image>>& booster2Images,
                          std::vector<Ref<Label>>& booster2) {
  const Ref<Image> panel = NewImage(body, std::move(plate), Anchors::Top(), {0, kClaimRowHeight});
  panel->node->SetName(name);
  panel->type = ImageType::Sliced;
  BuildPrizes(panel->node, coins, booster1Images, booster1, booster2Images, booster2);
  const Kit::ButtonParts claim = Translated(Kit::Button(panel->node, tone, "Claim", {}, kClaimButtonSize));
  claim.node->SetName("Claim");
  RectOf(claim.node)->SetAnchors(Anchors::Right());
  RectOf(claim.node)->SetAnchoredPosition({kClaimButtonX, 0});
  panel->node->SetActive(false);
  return panel->node;
}

// Makes the week's bar with its markers' layer, chests and closing text, and stores them in the
// manager's fields. The manager must already exist, and the bar has to come first because the
// markers' layer is made as its child.
void BuildWeekBar(Ref<Node> body, QuestsManager& quests) {
  const Ref<Node> week = NewPanel(body, Anchors::Top(), {0, kWeekRowHeight}, Vec2(0), "Week");
  quests.ProgressSlider = Kit::ProgressBar(week, kWeekBarSize);
  RectOf(quests.ProgressSlider->node)->SetAnchoredPosition(kWeekBarAt);
  // A child of the bar with the same size and centre, so a marker's position can be worked out in
  // the bar's own width and moves along with it.
  quests.ProgressSliderMarkerParent =
      NewPanel(quests.ProgressSlider->node, Anchors::Center(), kWeekBarSize, Vec2(0), "Markers");
  quests.ProgressSliderMarker = [](Ref<Node> root) {
    root->SetName("Marker");
    const Ref<Image> tick = NewImage(root, Sprite("quests/marker"), Anchors::Center(), kMarkerSize);
    // The tick is decoration and must not catch touches.
    tick->raycastTarget = false;
    // The picture is a child, so the root is given the tick's size too; otherwise its rectangle
    // would not match what is seen.
    root->GetOrAdd<RectTransform>()->SetSizeDelta(kMarkerSize);
  };
  quests.ProgressText = Kit::Text(week, "0/6 Completed", Kit::Body(), kWeekTextSize, Anchors::Center(), kWeekTextAt);

  // The two rewards sit over the bar where they are earned: three quests and six.
  quests.RewardBubbles = NewPanel(week, Anchors::Center(), kWeekBarSize, kWeekBarAt, "RewardBubbles");
  const float half = kWeekBarSize.x / 2;
  // At x = 0 the chest stands over the middle of the bar, which is where 3 of 6 quests falls.
  const Ref<Image> normal =
      Picture(quests.RewardBubbles, "NormalReward", Sprite("quests/chest"), kChestSize, {0, kChestY});
  // Placed just past the bar's end, at 280 + 130 * 0.3 = 319 from its middle, so the chest does
  // not cover the last stretch of the bar.
  const Ref<Image> gold = Picture(quests.RewardBubbles, "GoldReward", Sprite("quests/chest_gold"), kChestSize,
                                  {half + kChestSize.x * 0.3F, kChestY});
  quests.RewardBubbleParts = {normal};
  (void)gold;
  // Made under the chest, so the check moves and hides together with it.
  const Ref<Image> check = Picture(normal->node, "Claimed", Sprite("quests/check"), kChestCheckSize, kChestCheckAt);
  check->node->SetActive(false);
  quests.RewardsCheckmarks = {check->node};
  quests.ClaimedRewardBubbleColor = Color::Hex(0x9a8fb8);

  TextStyle doneStyle = Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Green));
  // The height 54 + 40 = 94 is the chests' own: their panel is raised by 40 and they stand 54
  // above its middle. The text therefore fills the space they leave and should not be shown
  // together with them.
  quests.QuestsCompletedParent = Translated(Kit::Text(week, "All rewards collected!", doneStyle, {kWeekBarSize.x, 80},
                                                      Anchors::Center(), {0, kChestY + 40}))
                                     ->node;
  quests.QuestsCompletedParent->SetName("QuestsCompleted");
  quests.QuestsCompletedParent->SetActive(false);
}

}  // namespace

// Returns the recipe for the popup, not the popup itself. The function inside captures nothing, so
// it can run after this call has ended and more than once, building a fresh tree under the root it
// is given.
Ombrelix::ScreenTemplate QuestsPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<QuestsPopup>([](Ref<Node> root) {
    root->SetName("QuestsPopup");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    const Kit::PopupParts popup = Translated(Kit::Popup(root, "Weekly Quests", kPopupWidth));
    popup.node->SetName("Weekly Quests");
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
    // The manager lives on the popup's window, while the QuestsPopup screen is added to the root
    // further down and reaches the manager through questsManager.
    const Ref<QuestsManager> quests = popup.window->Add<QuestsManager>();

    const Ref<Node> timerRow = NewPanel(popup.body, Anchors::Top(), {0, kTimerRowHeight}, Vec2(0), "Timer");
    const Kit::PillParts timer =
        Kit::Pill(timerRow, Sprite("home/tabs_clock"), "7d 00h", Kit::WithoutPlus, kTimerSize, "TimeLeft");
    RectOf(timer.node)->SetAnchors(Anchors::Center());
    quests->TimerTexts = {timer.label};

    BuildWeekBar(popup.body, *quests);

    // Made with no size: the column fits itself to its content, so the height comes from the rows
    // the manager adds.
    const Ref<Node> list = NewPanel(popup.body, Anchors::Top(), Vec2(0), Vec2(0), "Quests");
    const Ref<Column> column = list->Add<Column>();
    column->spacing = kRowSpacing;
    column->fitsContent = true;
    column->stretchesChildren = true;
    quests->QuestsContainer = list;
    // The function itself is stored, not called, so the list is still empty when the popup has
    // been built.
    quests->Quest = BuildQuestRow;

    quests->RewardsPanel =
        BuildClaimPanel(popup.body, "RewardsPanel", Sprite("quests/claim_plate"), Kit::Green,
                        quests->coinsNormalRewardsText, quests->booster1Images, quests->booster1NormalRewardsText,
                        quests->booster2Images, quests->booster2NormalRewardsText);
    // Built after the normal panel on purpose of order: the shared booster picture lists then hold
    // the normal panel's image at index 0 and the gold one's at index 1.
    quests->RewardsGoldPanel =
        BuildClaimPanel(popup.body, "RewardsGoldPanel", Sprite("quests/claim_plate_gold"), Kit::Gold,
                        quests->coinsGoldRewardsText, quests->booster1Images, quests->booster1GoldRewardsText,
                        quests->booster2Images, quests->booster2GoldRewardsText);

    const Ref<QuestsPopup> screen = root->Add<QuestsPopup>();
    screen->questsManager = quests;
    const Ref<QuestsManager> manager = quests;
    // The claim panels are inactive by now, so the search has to include hidden nodes or it would
    // miss the button. The handlers hold the manager by value, because they run long after this
    // function's locals are gone.
    if (const Ref<popcomb::Button> claim = quests->RewardsPanel->GetInChildren<popcomb::Button>(Hidden::Include)) {
      claim->onClick.Add(screen, [manager] { manager->ClaimRewards(); });
    }
    if (const Ref<popcomb::Button> claim = quests->RewardsGoldPanel->GetInChildren<popcomb::Button>(Hidden::Include)) {
      claim->onClick.Add(screen, [manager] { manager->ClaimRewardsGold(); });
    }
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    root->Add<Ombrelix::AutoInjector>();
    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
    // A second transition of the same type on the same node. StateName is what tells it apart, so
    // animIn keeps the default state and this one plays Hide.
    const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
    out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

// Makes the home tile under the parent and returns its root. The bud and the locked panel start
// inactive, and the controller receives the nodes it needs to switch between the tile's states. A
// press goes to the controller's ShowQuestsPopup.
Ref<Node> BuildQuestsIndicator(Ref<Node> parent) {
  const Ref<Node> root = NewPanel(parent, Anchors::Top(), kTileSize, kTileAt, "QuestsIndicator");
  root->Add<Ombrelix::AutoInjector>();
  const Ref<QuestsIndicatorController> tile = root->Add<QuestsIndicatorController>();

  const Ref<Image> clouds = Picture(root, "Clouds", Sprite("home/cloud"), kCloudsSize, {0, kCloudsY});
  tile->myClouds = clouds->node;
  // Holds just the icon, so the idle movement lifts the picture while the button, the name and the
  // bud stay still.
  const Ref<Node> idle = NewPanel(root, Anchors::Center(), kTileSize, Vec2(0), "Idle");
  tile->idleAnimationObject = idle;
  Picture(idle, "Icon", Sprite("quests/tile"), kTileIconSize);
  // The endless tween is kept in the controller, which gives it a handle to the movement after the
  // build.
  tile->idleAnimation =
      Tween(idle).AnchoredMoveY(kIdleLift, kIdleSeconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  const TextStyle labelStyle = Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Violet));

  // Stretched with no extra size, so the whole tile takes the press and not just the icon.
  const Ref<popcomb::Button> button = NewButton(root, "QuestsButton", Anchors::Stretch(), Vec2(0));
  tile->myButtonImage = button->node->Get<Image>();
  button->onClick.Add(tile, [tile] { tile->ShowQuestsPopup(); });

  const Ref<Image> bud = Picture(root, "NotificationBud", Sprite("nav/bubble"), kBudSize, kBudAt, Anchors::TopRight());
  Kit::Text(bud->node, "!", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Red)), kBudSize);
  // Scales the bud's node, so the "!" made under it breathes along.
  Tween(bud->node).Scale(kBudBreath, kBudBreathSeconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  tile->NotificationBud = bud->node;
  bud->node->SetActive(false);

  // The tile's name, which it also wears on the saga map.
  tile->sagamapTitle =
      Translated(Kit::Text(root, "Quests", labelStyle, kTileLabelSize, Anchors::Center(), {0, kTileLabelY}))->node;

  const Ref<Node> locked = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "LockedState");
  Picture(locked, "Lock", Sprite("icons/lock"), kLockSize);
  // Has the same size and place as the tile's name, so the two would print over each other if both
  // were shown.
  tile->lockedStateText = Kit::Text(locked, "Level", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Violet)),
                                    kTileLabelSize, Anchors::Center(), {0, kTileLabelY});
  tile->lockedStatePanel = locked;
  locked->SetActive(false);
  return root;
}

// Makes the notices manager in one of two forms. With a parent it becomes a panel stretched over
// that page and also gets the reminder line; with a null parent it stands on a node of its own and
// serves notices alone.
Ref<Node> BuildQuestsNotifications(Ref<Node> reminderParent) {
  // The notices drop in over everything, popups included; the reminder stays with the page that holds it.
  const auto layer = [](Ref<Node> root) {
    root->SetName("QuestNotices");
    root->SetLayer(kInterfaceLayer);
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    // A canvas of its own gives the notices their own sorting order, whichever page the manager
    // itself sits in.
    root->Add<Canvas>()->sortingOrder = kNoticesSortingOrder;
  };
  Ref<Node> root;
  if (reminderParent) {
    root = NewPanel(reminderParent, Anchors::Stretch(), Vec2(0), Vec2(0), "QuestsNotifications");
  } else {
    root = NewNode("QuestsNotifications");
  }
  root->Add<Ombrelix::AutoInjector>();
  const Ref<QuestsNotificationsManager> manager = root->Add<QuestsNotificationsManager>();
  // QuestNotificationParent is left unset here, so the manager builds this layer when the first
  // notice comes and the scene holds no notice canvas before that.
  manager->noticesLayer = layer;
  manager->QuestNotificationAt = kNoticeAt;
  // Builds one notice under the node it is given. The place is not set here but handed over in
  // QuestNotificationAt, since it depends on how many notices are showing.
  manager->QuestNotification = [](Ref<Node> notice) {
    notice->SetName("QuestNotification");
    const Ref<RectTransform> rect = notice->GetOrAdd<RectTransform>();
    // Anchored to the top edge, so the y of -330 counts downwards from there whatever the window's
    // height.
    rect->SetAnchors(Anchors::Top());
    rect->SetSizeDelta(kNoticeSize);
    const Ref<Image> plate = NewImage(notice, Sprite("quests/notice"), Anchors::Stretch());
    plate->type = ImageType::Sliced;
    // Touches pass through the plate to what lies below, as a notice appears over screens in use.
    plate->raycastTarget = false;
    Picture(notice, "Icon", Sprite("quests/quest_icon"), kNoticeIconSize, {kNoticeIconX, 0}, Anchors::Left());
    const Ref<QuestNotificationController> controller = notice->Add<QuestNotificationController>();
    TextStyle textStyle = Aligned(Kit::Body(), TextAlign::Left);
    textStyle.size = kNoticeFontSize;
    controller->NotificationText =
        Kit::Text(notice, "", textStyle, kNoticeTextSize, Anchors::Left(), {kNoticeTextX, 0});
    controller->QuestProgressText = Kit::Text(notice, "", Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Green)),
                                              kNoticeCountSize, Anchors::Right(), {kNoticeCountX, 0});
  };
  // Tells the manager whether the reminder fields below are set; without a parent they stay null.
  manager->HasQuestReminder = static_cast<bool>(reminderParent);
  if (reminderParent) {
    // Read once, while building: plate size, place and text box follow this one answer, and a
    // later change of the setting does not move a reminder already made.
    const bool isOverCity = ABManager::DioramaConfig().DioramaEnabled;
    const Ref<Image> reminder =
        NewImage(root, Sprite("quests/notice"), isOverCity ? Anchors::Bottom() : Anchors::Top(),
                 isOverCity ? kReminderSize : kReminderOverMapSize, isOverCity ? kReminderAt : kReminderOverMapAt);
    reminder->node->SetName("QuestReminder");
    reminder->type = ImageType::Sliced;
    reminder->raycastTarget = false;
    Picture(reminder->node, "Icon", Sprite("quests/quest_icon"), kReminderIconSize, {kReminderIconX, 0},
            Anchors::Left());
    TextStyle style = Kit::Body();
    style.size = kReminderTextSize;
    // The text takes the plate's width right of the icon.
    const float plateWidth = isOverCity ? kReminderSize.x : kReminderOverMapSize.x;
    // The width left for the text is 760 - 142 - 24 = 594 over the city and 680 - 142 - 24 = 514
    // over the map.
    manager->QuestReminderText = Kit::Text(reminder->node, "", style,
                                           {plateWidth - kReminderTextLeft - kReminderTextRight,
                                            isOverCity ? kReminderTextHeight : kReminderOverMapTextHeight},
                                           Anchors::Left(), {kReminderTextLeft, 0});
    manager->QuestReminder = reminder->node;
    // Handed over hidden, as its text is still empty.
    reminder->node->SetActive(false);
  }
  return root;
}

}  // namespace popcomb
