/*
 * Builds the node trees of the home avatar button, of the avatar screen with its buy, experience
 * and name panels, and of the round avatars in leaderboard rows. BuildAvatarCustomization creates
 * the manager and hands it the labels, fields and panels; clicks and submits then go to the
 * manager, the indicator or the tab strip. Tab names, tab buttons, lists and cell backs are
 * matched by position, which must equal the number of the AvatarItemKind. The leaderboard
 * functions stand apart: they keep no state and find a row's avatar again through its holder.
 */
#include "home/avatar_view.h"

#include <array>
#include <string>

#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_input.h"
#include "framework/injection/installer.h"
#include "home/avatar_customization_manager.h"
#include "kit/kit.h"
#include "services/haptics/clicking.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

// The league header beside the avatar: the name, the league, the bar of the experience level and the level.
constexpr float kLeagueNameY = 95;
// The profile and the name introduction: above the screens' frame (10000), below the quests' notices that drop in
// over everything.
constexpr int kIntroductionSortingOrder = 10050;
constexpr Vec2 kLeagueIconSize{64, 74};
constexpr Vec2 kLeagueIconAt{-80, 14};
constexpr Vec2 kLeagueTextSize{260, 60};
constexpr Vec2 kLeagueTextAt{85, 14};
constexpr Vec2 kLeagueTouchSize{340, 100};
constexpr Vec2 kXPBarSize{330, 40};
constexpr Vec2 kXPBarAt{60, -50};
constexpr Vec2 kLevelBadgeSize{84, 84};
constexpr Vec2 kLevelBadgeAt{-70, -118};
constexpr Vec2 kXPButtonSize{190, 84};
constexpr Vec2 kXPButtonAt{110, -118};

constexpr Vec2 kTileSize{140, 140};
// Beside the top bar, left of the lives.
constexpr Vec2 kTileAt{16, -44};
constexpr Vec2 kBudSize{54, 54};
constexpr Vec2 kBudAt{-8, -8};
constexpr float kBudBreath = 1.15F;
// One way only: the dot swells and shrinks back in 1.2 seconds.
constexpr float kBudBreathSeconds = 0.6F;
// The frame reaches past the avatar's edge: an avatar 230 across gets a frame of 271.4.
constexpr float kFrameOverhang = 1.18F;
constexpr float kBadgeShare = 0.36F;
constexpr Vec2 kHeaderSize{820, 300};
constexpr Vec2 kBigAvatarSize{230, 230};
constexpr Vec2 kNameFieldSize{380, 110};
// Three tabs of 260 and two gaps of 20 fill the 820 of kTabsSize exactly, so a wider tab needs a
// wider strip.
constexpr Vec2 kTabSize{260, 110};
constexpr Vec2 kTabsSize{820, 120};
// Short enough that the popup clears the lives and coins bar above it at every window shape; the list scrolls.
constexpr Vec2 kListSize{820, 640};
// Four cells, three gaps and the two side paddings take 4 * 156 + 5 * 22 = 734 of the list's 820.
constexpr Vec2 kItemSize{156, 156};
constexpr Vec2 kItemSpacing{22, 22};
constexpr Vec2 kMarkSize{60, 60};
constexpr Vec2 kBuySize{760, 520};
constexpr Vec2 kToastSize{620, 110};
constexpr float kToastRise = 160;
constexpr float kToastSeconds = 1.2F;
constexpr Vec2 kXPRowSize{560, 60};
constexpr float kCaretWidth = 6;
constexpr float kCaretHeight = 60;

// Indexed by the number of an AvatarItemKind, so the order must follow the enum. The same strings
// also name the list and cell nodes.
const char* const kTabNames[] = {TranslationKey("Avatars"), TranslationKey("Frames"), TranslationKey("Backgrounds")};

// A line of the experience panel: its title, and which of the manager's fields receives the label
// with its value.
struct XPRow {
  const char* title;
  Ref<Label> AvatarCustomizationManager::*label;
};
// Pointers to members let one loop build all the lines and still fill separate fields. A new line
// needs a label field in the manager and a larger array size here.
constexpr std::array<XPRow, 7> kXPRows{{
    {TranslationKey("Level"), &AvatarCustomizationManager::normalLevelXP},
    {TranslationKey("Hard level"), &AvatarCustomizationManager::hardLevelXP},
    {TranslationKey("Super hard level"), &AvatarCustomizationManager::superHardLevelXP},
    {TranslationKey("Daily challenge"), &AvatarCustomizationManager::dailyChallengeLevelXP},
    {TranslationKey("Weekly quest"), &AvatarCustomizationManager::questLevelXP},
    {TranslationKey("Special level"), &AvatarCustomizationManager::specialLevelLevelXP},
    {TranslationKey("Episode race"), &AvatarCustomizationManager::episodeRaceLevelXP},
}};

// The pieces a view component takes over. The root is not among them; callers reach it as the
// parent of the avatar image's node.
struct AvatarParts {
  Ref<Image> avatar;
  Ref<Image> frame;
  Ref<Node> badge;
  Ref<Label> badgeText;
};

// Puts avatar, frame and badge, in that order, into one root of the given size. The sprites and
// the "1" are first contents, replaced when the view's UpdateAvatar runs.
AvatarParts RoundAvatar(Ref<Node> parent, Vec2 size, Vec2 position, const Anchors& anchors = Anchors::Center()) {
  AvatarParts parts;
  const Ref<Node> root = NewPanel(parent, anchors, size, position, "Avatar");
  parts.avatar = NewImage(root, Sprite("avatars/avatar_00"), Anchors::Stretch());
  parts.frame = NewImage(root, Sprite("avatars/frame_00"), Anchors::Center(), size * kFrameOverhang);
  // The badge and its text scale with the avatar: at 230 across they are 82.8 and about 50, at the
  // home button's 140 they are 50.4 and about 30.
  const Vec2 badgeSize = size * kBadgeShare;
  const Ref<Image> badge = NewImage(root, Sprite("avatars/badge"), Anchors::BottomRight(), badgeSize);
  parts.badge = badge->node;
  parts.badgeText = Kit::Text(badge->node, "1", Kit::OnColour(badgeSize.y * 0.6F, Kit::LipOf(Kit::Violet)), badgeSize);
  return parts;
}

// A field whose text is the player's own: drawn as typed, with no tags read.
Ref<TextInput> NameField(Ref<Node> parent, const char* name) {
  const Ref<Image> back = NewImage(parent, Sprite("kit/list_row"), Anchors::Center(), kNameFieldSize);
  back->type = ImageType::Sliced;
  back->node->SetName(name);
  // The input sits on the backing plate's node, with its label, placeholder and caret below it.
  // The placeholder goes through Translated, the player's typed text does not.
  const Ref<TextInput> input = back->node->Add<TextInput>();
  TextStyle style = Kit::Body();
  style.isRich = false;
  input->textLabel = Kit::Text(back->node, "", style, kNameFieldSize, Anchors::Stretch());
  input->placeholder = Translated(Kit::Text(back->node, "Your name", Kit::Small(), kNameFieldSize, Anchors::Stretch()));
  input->caret =
      NewBox(input->textLabel->node, Kit::Palette::kInk, Anchors::Center(), {kCaretWidth, kCaretHeight})->node;
  return input;
}

// Builds the scrolling list of one kind, with a cell for each id from 0 to count - 1. All cells
// are made at once, and each UnlockableItem gets its kind, id and images here.
Ref<Node> BuildList(Ref<Node> parent, AvatarItemKind kind, int count, Sprite cellBack) {
  const Ref<ScrollView> list = NewScrollView(parent, Anchors::Stretch(), Vec2(0), true);
  list->node->SetName(kTabNames[static_cast<int>(kind)]);
  // First among the siblings, so the backing lies behind the cells.
  NewImage(list->node, Sprite("kit/list_row"), Anchors::Stretch())->node->MakeFirstSibling();
  const Ref<Grid> grid = list->content->node->Add<Grid>();
  grid->cellSize = kItemSize;
  grid->spacing = kItemSpacing;
  grid->columns = 4;
  grid->padding = {kItemSpacing.x, kItemSpacing.y, kItemSpacing.x, kItemSpacing.y};
  // As tall as its rows, so the list scrolls over all of them from the first.
  const int rows = (count + grid->columns - 1) / grid->columns;
  // Rounded up to whole rows: 10 items in 4 columns make 3 rows, 3 * 178 + 22 = 556 high. No items
  // leave just the padding of 22. The sum must use the same cell size and spacing as the grid, or
  // the last row would not fit.
  RectOf(list->content->node)
      ->SetSizeDelta({0, static_cast<float>(rows) * (kItemSize.y + kItemSpacing.y) + kItemSpacing.y});
  for (int id = 0; id < count; ++id) {
    const Ref<popcomb::Button> cell =
        NewButton(list->content->node, std::string(kTabNames[static_cast<int>(kind)]) + " " + std::to_string(id),
                  Anchors::TopLeft(), kItemSize);
    NewImage(cell->node, cellBack, Anchors::Stretch());
    cell->node->Add<Ombrelix::AutoInjector>();
    const Ref<UnlockableItem> item = cell->node->Add<UnlockableItem>();
    item->kind = kind;
    item->id = id;
    // Starts without a picture, at 80% of the cell (124.8), so that the backing shows around it.
    item->ItemIcon = NewImage(cell->node, Sprite(), Anchors::Center(), kItemSize * 0.8F);
    item->SelectionMarker = NewImage(cell->node, Sprite("avatars/select"), Anchors::Stretch());
    // The marker stays active but starts transparent and at half scale, while the checkmark starts
    // inactive. The lock is left on, so a cell looks locked until its item changes that.
    item->SelectionMarker->color.a = 0;
    item->SelectionMarker->node->SetLocalScale(0.5F);
    item->CheckmarkIcon = NewImage(cell->node, Sprite("avatars/check"), Anchors::BottomRight(), kMarkSize)->node;
    item->LockIcon = NewImage(cell->node, Sprite("avatars/lock"), Anchors::TopRight(), kMarkSize)->node;
    item->CheckmarkIcon->SetActive(false);
    cell->onClick.Add(item, [item] { item->OnItemClicked(); });
  }
  return list->node;
}

// Adds the league's parts around the name field the caller has already put into `header`, and
// stores the pieces whose content changes in the manager.
void BuildLeagueHeader(Ref<Node> header, Ref<AvatarCustomizationManager> manager) {
  const Ref<Image> icon =
      NewImage(header, Sprite("leagues/league_0"), Anchors::Center(), kLeagueIconSize, kLeagueIconAt);
  icon->node->SetName("LeagueIcon");
  icon->preserveAspect = true;
  // The picture takes no touches and leaves them to LeaguesButton.
  icon->raycastTarget = false;
  manager->LeagueIcon = icon;
  TextStyle nameStyle = Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Violet));
  nameStyle.align = TextAlign::Left;
  manager->LeagueText =
      Kit::Text(header, "Bronze League", nameStyle, kLeagueTextSize, Anchors::Center(), kLeagueTextAt);
  // Centred at x 60 and 340 wide, the touch area spans -110 to 230: the whole league name (-45 to
  // 215) and nearly all of the icon.
  const Ref<popcomb::Button> ladder =
      NewButton(header, "LeaguesButton", Anchors::Center(), kLeagueTouchSize, {60, kLeagueIconAt.y});
  ladder->onClick.Add(manager, [manager] { manager->ToggleLeaguesInfoPanel(true); });
  const Ref<Kit::Progress> bar = Kit::ProgressBar(header, kXPBarSize);
  RectOf(bar->node)->SetAnchoredPosition(kXPBarAt);
  manager->ProgressSlider = bar;
  // The bar brings its own label, so no separate text is built for the progress.
  manager->ProgressText = bar->label;
  const Ref<Image> badge =
      NewImage(header, Sprite("leagues/level_badge"), Anchors::Center(), kLevelBadgeSize, kLevelBadgeAt);
  badge->node->SetName("LevelBadge");
  badge->preserveAspect = true;
  badge->raycastTarget = false;
  manager->XPLevelText = Kit::Text(badge->node, "1", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Gold)),
                                   kLevelBadgeSize, Anchors::Stretch());
  const Kit::ButtonParts info = Kit::Button(header, Kit::Violet, "+XP", {}, kXPButtonSize);
  RectOf(info.node)->SetAnchoredPosition(kXPButtonAt);
  info->onClick.Add(manager, [manager] { manager->ToggleXPInfoPanel(true); });
}

}  // namespace

// The controller goes on the avatar's root, below the parent, which is where DrawSeededAvatar
// looks for it on later draws.
Ref<SeededAvatarController> BuildSeededAvatar(Ref<Node> parent, Vec2 size, Vec2 position) {
  const AvatarParts parts = RoundAvatar(parent, size, position);
  const Ref<SeededAvatarController> view = parts.avatar->node->Parent()->Add<SeededAvatarController>();
  view->Avatar = parts.avatar;
  view->Frame = parts.frame;
  view->XPLabel = parts.badge;
  view->XPLevelText = parts.badgeText;
  return view;
}

void DrawSeededAvatar(Ref<Node> holder, bool isPlayer, const std::string& seed, const GameData& gameData) {
  if (!holder) return;
  Ref<SeededAvatarController> view = holder->GetInChildren<SeededAvatarController>();
  // Built at the holder's SizeDelta, so the holder needs its size before the first draw; later
  // draws reuse the avatar and keep that size.
  if (!view) view = BuildSeededAvatar(holder, RectOf(holder)->SizeDelta(), Vec2(0));
  view->UpdateAvatar(isPlayer, seed, gameData);
}

// Call it after DrawSeededAvatar: while the league system is on, each draw shows the badge again.
void HideSeededAvatarBadge(Ref<Node> holder) {
  if (!holder) return;
  if (const Ref<SeededAvatarController> view = holder->GetInChildren<SeededAvatarController>()) view->HideXPPanel();
}

// Builds and wires everything in one pass, so call it once: a second call would add a second
// manager and a second set of nodes. The panels are left hidden.
void BuildAvatarCustomization(Ref<Node> column, Ref<Node> screen) {
  const AvatarCustomizationAssets& assets = AvatarCustomizationAssets::Shared();

  // The home button, at the top of the column, showing the player's own avatar.
  const Ref<Node> tile = NewPanel(column, Anchors::TopLeft(), kTileSize, kTileAt, "AvatarIndicator");
  tile->Add<Ombrelix::AutoInjector>();
  // The button must be a direct child of the tile, because the indicator shows and hides itself
  // through its node's parent. The dot hangs on the tile too and goes with it.
  const Ref<popcomb::Button> button = NewButton(tile, "AvatarButton", Anchors::Stretch(), Vec2(0));
  button->node->Add<Clicking>();
  const AvatarParts small = RoundAvatar(button->node, kTileSize, Vec2(0));
  const Ref<PlayerAvatarController> smallView = small.avatar->node->Parent()->Add<PlayerAvatarController>();
  small.avatar->node->Parent()->Add<Ombrelix::AutoInjector>();
  // The indicator calls Init on this view itself. With the flag left on, OnEnable would start
  // another Init after 0.1 seconds.
  smallView->isAutomaticActivate = false;
  smallView->Avatar = small.avatar;
  smallView->Frame = small.frame;
  smallView->XPLabel = small.badge;
  smallView->XPLevelText = small.badgeText;
  const Ref<AvatarCustomizationIndicatorController> indicator =
      button->node->Add<AvatarCustomizationIndicatorController>();
  indicator->playerAvatarController = smallView;
  button->onClick.Add(indicator, [indicator] { indicator->OnClickMyAvatar(); });
  const Ref<Image> bud = NewImage(tile, Sprite("avatars/dot"), Anchors::TopRight(), kBudSize, kBudAt);
  bud->node->SetName("NotificationBud");
  Tween(bud->node).Scale(kBudBreath, kBudBreathSeconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  // Hidden until the manager, which receives it as NotificationBud, shows it.
  bud->node->SetActive(false);
  const Ref<Node> notificationBud = bud->node;

  // The screen and its panels over the tab, the button included.
  const Ref<Node> panel = NewPanel(screen, Anchors::Stretch(), Vec2(0), Vec2(0), "AvatarScreen");
  panel->Add<Ombrelix::AutoInjector>();
  // A child of the panel: hiding it closes the screen while the manager, which sits on the panel,
  // stays active.
  const Ref<Node> holder = NewPanel(panel, Anchors::Stretch(), Vec2(0), Vec2(0), "AvatarPanel");
  // Over the screens' frame, as the name introduction below: the profile shades the bars it stands over.
  holder->Add<Canvas>()->sortingOrder = kIntroductionSortingOrder;
  Kit::Dim(holder);
  const Kit::PopupParts popup = Translated(Kit::Popup(holder, "My Profile"));
  popup.node->SetName("Avatar");
  const Ref<AvatarCustomizationManager> manager = panel->Add<AvatarCustomizationManager>();
  manager->PanelParent = holder;
  manager->NotificationBud = notificationBud;
  popup.close->onClick.Add(manager, [manager] { manager->TogglePanelParent(false); });

  // Two headers: a name alone, or a name with the league level and the experience each kind of level gives.
  const Ref<Node> header = NewPanel(popup.body, Anchors::Top(), kHeaderSize, Vec2(0), "Header");
  // Far enough left that its frame clears the name field beside it.
  const AvatarParts big = RoundAvatar(header, kBigAvatarSize, {kBigAvatarSize.x / 2 - 40, 0}, Anchors::Left());
  // Unlike the home button's view, this one keeps isAutomaticActivate on and starts itself from
  // OnEnable.
  const Ref<PlayerAvatarController> bigView = big.avatar->node->Parent()->Add<PlayerAvatarController>();
  big.avatar->node->Parent()->Add<Ombrelix::AutoInjector>();
  bigView->Avatar = big.avatar;
  bigView->Frame = big.frame;
  bigView->XPLabel = big.badge;
  bigView->XPLevelText = big.badgeText;
  // Both headers stand in the same place, and i pairs a header with its name field: 0 is the plain
  // one, 1 the league one. Neither is hidden here; the manager receives both.
  for (int i = 0; i < 2; ++i) {
    const Ref<Node> plain = NewPanel(header, Anchors::Right(), {kNameFieldSize.x + 40, kHeaderSize.y}, {-20, 0},
                                     i == 0 ? "PlainHeader" : "LeagueHeader");
    const Ref<TextInput> field = NameField(plain, i == 0 ? "NameField" : "LeagueNameField");
    RectOf(field->node)->SetAnchoredPosition({0, i == 0 ? 0.0F : kLeagueNameY});
    // The submitted text is not passed on; the manager holds the fields themselves in
    // NameInputFields.
    field->onSubmit.Add(manager, [manager](const std::string&) { manager->UpdatePlayerName(); });
    manager->NameInputFields[static_cast<size_t>(i)] = field;
    manager->Headers[static_cast<size_t>(i)] = plain;
    if (i == 1) {
      manager->leagueHeader = plain;
      BuildLeagueHeader(plain, manager);
    }
  }

  // The tab strip over the three lists.
  const Ref<Node> tabs = NewPanel(popup.body, Anchors::Top(), kTabsSize, Vec2(0), "Tabs");
  tabs->Add<Row>()->spacing = 20;
  const Ref<Node> pages = NewPanel(popup.body, Anchors::Top(), kListSize, Vec2(0), "Lists");
  const Ref<TabsController> tabsController = pages->Add<TabsController>();
  tabsController->ActiveTabButtonSprite = Kit::BodyOf(Kit::Gold);
  tabsController->InactiveTabButtonSprite = Kit::BodyOf(Kit::Violet);
  // In the order of AvatarItemKind, like cellBacks and kTabNames. The counts come from the picture
  // lists, so a new picture gets its cell without a change here.
  const int counts[] = {static_cast<int>(assets.Avatars.size()), static_cast<int>(assets.Frames.size()),
                        static_cast<int>(assets.Backgrounds.size())};
  // The fixed picture behind each cell's icon: an avatar is shown over a background, a frame over
  // an avatar.
  const Sprite cellBacks[] = {Sprite("avatars/background_00"), Sprite("avatars/avatar_00"), Sprite("kit/list_row")};
  // TabButtons and Tabs grow together, so button t belongs to list t. The lists lie over one
  // another; until ActivateTab runs, the last one is in front and no button is gold.
  for (int t = 0; t < 3; ++t) {
    const Kit::ButtonParts tab = Translated(Kit::Button(tabs, Kit::Violet, kTabNames[t], {}, kTabSize));
    tabsController->TabButtons.push_back(tab.body);
    // Captured by value, so each button keeps its own index after the loop has moved on.
    tab->onClick.Add(tabsController, [tabsController, t] { tabsController->ActivateTab(t); });
    tabsController->Tabs.push_back(BuildList(pages, static_cast<AvatarItemKind>(t), counts[t], cellBacks[t]));
  }
  manager->TabsController = tabsController;
  // The tab's index serves directly as the selected kind, since both count from 0 in the same
  // order.
  tabsController->OnActivateTab = [manager](int tab) { manager->SelectedItemType = tab; };

  // The buy panel, over the screen.
  const Ref<Node> hud = NewPanel(holder, Anchors::Stretch(), Vec2(0), Vec2(0), "UnlockHud");
  Kit::Dim(hud);
  const Kit::PopupParts buy = Translated(Kit::Popup(hud, "Unlock", kBuySize.x));
  buy.node->SetName("Unlock");
  buy.close->onClick.Add(manager, [manager] { manager->ToggleUnlockHud(false); });
  Translated(Kit::Text(buy.body, "Unlock this look for", Kit::Body()));
  const Kit::PillParts cost = Kit::Pill(buy.body, Sprite("icons/coin"), "0", Kit::WithoutPlus, {300, 90}, "Cost");
  manager->CostCoinsText = cost.label;
  const Kit::ButtonParts buyButton = Translated(Kit::Button(buy.body, Kit::Green, "Buy"));
  buyButton->onClick.Add(manager, [manager] { manager->BuyItem(); });
  const Kit::PillParts coins = Kit::Pill(buy.body, Sprite("icons/coin"), "0", Kit::WithoutPlus, {300, 90}, "Coins");
  manager->CoinsText = coins.label;
  const Kit::ButtonParts more = Translated(Kit::Button(buy.body, Kit::Blue, "Get Coins"));
  more->onClick.Add(manager, [manager] { manager->OnClickGetMoreCoins(); });
  manager->UnlockHud = hud;
  manager->NotEnoughCoinsParent = buy.window;
  // Fills a node supplied by the caller with the message and starts its rise and fade. The node is
  // destroyed at the end, so each message needs a new one.
  manager->NotEnoughCoinsText = [](Ref<Node> root) {
    root->SetName("NotEnoughCoins");
    root->GetOrAdd<RectTransform>()->SetSizeDelta(kToastSize);
    const Ref<Image> plate = NewImage(root, Kit::BodyOf(Kit::Red), Anchors::Stretch());
    plate->type = ImageType::Sliced;
    Translated(Kit::Text(root, "Need More Coins", Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Red)), kToastSize));
    Tween(root).AnchoredMoveY(kToastRise, kToastSeconds).Ease(Ease::OutQuad);
    // The fade and the rise both last 1.2 seconds, so the end of the fade can remove the whole
    // node without cutting the movement short. The check covers a root that is already gone by
    // then.
    Tween(plate->node).Fade(0, kToastSeconds).Ease(Ease::InQuad).OnComplete([root] {
      if (root) Destroy(root);
    });
  };
  hud->SetActive(false);

  // The experience each kind of level gives.
  const Ref<Node> xp = NewPanel(holder, Anchors::Stretch(), Vec2(0), Vec2(0), "XPInfo");
  Kit::Dim(xp);
  const Kit::PopupParts xpPopup = Translated(Kit::Popup(xp, "Experience", kBuySize.x));
  xpPopup.close->onClick.Add(manager, [manager] { manager->ToggleXPInfoPanel(false); });
  // Title and value fill the row's width, 380 + 180 = 560. The pointer to member stores each
  // value's label in its own field of the manager.
  for (const XPRow& row : kXPRows) {
    const Ref<Node> line = NewPanel(xpPopup.body, Anchors::Top(), kXPRowSize, Vec2(0), row.title);
    Translated(Kit::Text(line, row.title, Kit::Body(), {380, kXPRowSize.y}, Anchors::Left(), {190, 0}));
    (manager.Get()->*row.label) = Kit::Text(line, "+0XP", Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Green)),
                                            {180, kXPRowSize.y}, Anchors::Right(), {-90, 0});
  }
  // The manager keeps the experience panel in this field.
  manager->LeaguesInfoPanel = xp;
  xp->SetActive(false);

  // The first-time name introduction, offered through the home popup queue.
  const Ref<Node> intro = NewPanel(screen, Anchors::Stretch(), Vec2(0), Vec2(0), "NameIntroduction");
  // Its own canvas over the screens' frame: the question waits for its answer, so its shade covers the top bar and
  // the nav bar too, which would otherwise stand bright and pressable over it.
  intro->Add<Canvas>()->sortingOrder = kIntroductionSortingOrder;
  Kit::Dim(intro);
  const Kit::PopupParts introPopup = Translated(Kit::Popup(intro, "Your Name"));
  introPopup.node->SetName("Name Introduction");
  Translated(Kit::Text(introPopup.body, "What shall the other players call you?", Kit::Body()));
  const Ref<TextInput> introField = NameField(introPopup.body, "IntroductionNameField");
  const Kit::ButtonParts ok = Translated(Kit::Button(introPopup.body, Kit::Green, "OK"));
  // OK and the close button share these steps: take the name, hide the panel, then report the
  // action finished. Closing therefore counts as an answer too.
  const auto finish = [manager] {
    manager->UpdateIntroductionPlayerName();
    manager->ToggleIntroductionPanel(false);
    manager->ActionFinished();
  };
  ok->onClick.Add(manager, finish);
  introPopup.close->onClick.Add(manager, finish);
  // Submitting the field runs just the first of the three steps; the other two wait for OK or the
  // close button.
  introField->onSubmit.Add(manager, [manager](const std::string&) { manager->UpdateIntroductionPlayerName(); });
  manager->IntroductionPanel = intro;
  manager->IntroductionNameInputField = introField;
  intro->SetActive(false);
  // The buy and experience panels were switched off one by one above; otherwise they would appear
  // as soon as the holder is shown.
  holder->SetActive(false);
}

}  // namespace popcomb
