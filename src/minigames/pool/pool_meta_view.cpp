/*
 * Builds the duel's node trees and ties them to the components that run them. A builder creates
 * the nodes, adds its component, stores labels, images and panels in that component's fields and
 * points the clicks at its OnClick methods. Texts such as "0" or "x0" and the panels switched off
 * here are starting states for the component to change. The four screen builders return templates
 * whose lambda stretches the root, frames it with Sheet, fills the body line by line and ends with
 * the injector and the transitions. Siblings made later lie over earlier ones, so creation order
 * matters wherever nodes overlap.
 */
#include "minigames/pool/pool_meta_view.h"

#include <string>

#include "economy/effects_panel_view.h"
#include "engine/motion/tween.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/build.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/confetti.h"
#include "kit/kit.h"
#include "minigames/pool/pvp_meta_indicator.h"
#include "minigames/pool/pvp_meta_manager.h"
#include "minigames/pool/pvp_screens.h"
#include "services/localization/localization.h"
#include "services/names/pseudo_pool.h"

namespace popcomb {
namespace {

// The home tab's button.
constexpr Vec2 kTileSize{170, 190};
constexpr Vec2 kTileAt{-12, -420};
constexpr Vec2 kTileIconSize{160, 160};
constexpr Vec2 kTileLabelSize{220, 60};
// Measured from the tile's centre. The "Duel" label hangs under the clouds, so their offset is
// taken off again when it is placed: -86 - (-40) = -46 within the clouds. Moving the clouds
// therefore leaves the label where it was on the tile.
constexpr float kTileLabelY = -86;
constexpr Vec2 kBudSize{72, 72};
constexpr Vec2 kBudAt{-20, -18};
constexpr Vec2 kLockSize{90, 90};
constexpr Vec2 kCloudSize{150, 80};
constexpr Vec2 kCloudAt{0, -40};
constexpr Vec2 kMapTitleSize{230, 70};
constexpr float kMapTitleY = 110;

// The lobby.
constexpr float kLobbyWidth = 980;
constexpr float kHeaderHeight = 120;
constexpr Vec2 kTicketPillSize{300, 84};
constexpr Vec2 kShopButtonSize{300, 110};
constexpr float kArenaHeight = 560;
constexpr Vec2 kArenaFeltSize{880, 540};
constexpr Vec2 kPlateSize{820, 200};
constexpr Vec2 kAvatarSize{160, 160};
// Across a plate, with left anchors pinning by the left edge: the avatar covers 30 to 190, the
// name and the trophy icon both start at 230, the icon ends at 294, and the trophy text follows 12
// further on at 306. A change to the avatar's size has to move the other three as well.
constexpr float kAvatarX = 30;
constexpr Vec2 kNameSize{400, 76};
constexpr Vec2 kNameAt{230, 38};
constexpr Vec2 kTrophyIconSize{64, 64};
constexpr Vec2 kTrophyIconAt{230, -42};
constexpr Vec2 kTrophyTextSize{300, 64};
constexpr Vec2 kTrophyTextAt{306, -42};
constexpr float kLineHeight = 86;
constexpr float kButtonsHeight = 180;
constexpr Vec2 kPlayButtonSize{560, 140};
constexpr Vec2 kRefillIconSize{64, 64};
constexpr float kCheatsHeight = 150;
constexpr Vec2 kCheatButtonSize{250, 120};
constexpr float kRowSpacing = 24;

// The ticket shop.
constexpr float kShopWidth = 960;
constexpr Vec2 kPackRowSize{860, 170};
constexpr Vec2 kPackItemSize{118, 120};
constexpr Vec2 kPackItemIconSize{76, 76};
constexpr Vec2 kPackItemIconAt{0, 16};
constexpr Vec2 kPackItemTextSize{118, 48};
constexpr Vec2 kPackItemTextAt{0, -38};
constexpr float kPackItemsX = 24;
constexpr Vec2 kNoAdsSize{150, 120};
constexpr float kNoAdsTextWidth = 230;
constexpr Vec2 kPackBuyButtonSize{300, 120};
constexpr float kPackBuyX = -24;
constexpr float kPackSpacing = 16;

// The match-end screen.
constexpr float kEndPlayersHeight = 600;
// The plates are 200 high, so the player's covers 65 to 265 and the opponent's -245 to -45. The
// gap between them is centred on 10, which is where the versus badge is put; at 150 high it
// reaches 20 into either plate.
constexpr float kEndPlayerY = 165;
constexpr float kEndOpponentY = -145;
constexpr Vec2 kStampSize{220, 64};
constexpr Vec2 kStampAt{-20, 0};
constexpr Vec2 kVersusSize{150, 150};
constexpr float kRewardLineHeight = 120;
constexpr Vec2 kRewardIconSize{90, 90};
constexpr Vec2 kRewardTextSize{140, 90};
constexpr Vec2 kArrowSize{70, 70};
// Two of these with the row spacing take 400 + 24 + 400 = 824 and fit the 980 wide sheet. Three
// would take 1248, so the three buttons of the match-end screen cannot stand side by side.
constexpr Vec2 kEndButtonSize{400, 130};

// The give-up popup.
constexpr Vec2 kGiveUpTrophySize{110, 110};
constexpr Vec2 kGiveUpTextSize{220, 110};
constexpr Vec2 kGiveUpButtonSize{380, 130};

// The pulse swells by a twentieth and takes 0.8 seconds one way, so 1.6 seconds for a full breath.
constexpr float kBreathScale = 1.05F;
constexpr float kBreathSeconds = 0.8F;

using Kit::Picture;

// With stretched anchors the size delta is the difference from the parent's size, so zero makes
// the root cover its parent exactly.
void Stretch(Ref<Node> root, const char* name) {
  root->SetName(name);
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
  RectOf(root)->SetSizeDelta(Vec2(0));
}

// A line has a height but no width or offset of its own. The sheet's body does the stacking, and
// the order in which lines are created is their order from top to bottom.
Ref<Node> Line(Ref<Node> body, const char* name, float height) {
  return NewPanel(body, Anchors::Top(), {0, height}, Vec2(0), name);
}

// Returns the row so that a caller can replace the default spacing, as the lobby's header does
// with 60. Nodes added to the line afterwards are laid out from left to right in the order they
// were created.
Ref<Row> CentredRow(Ref<Node> line) {
  const Ref<Row> row = line->Add<Row>();
  row->alignment = Align::kCenter;
  row->spacing = kRowSpacing;
  return row;
}

// Works for a screen type that has animIn and animOut fields. Both transitions are the same
// component added twice to one node, and StateName is what tells them apart: the first keeps its
// default state, the second is set to Hide. Without that setting, closing would play the same
// state as opening.
template <class T>
void Transitions(Ref<Node> root, T& screen) {
  screen.animIn = root->Add<Ombrelix::TransitionWithAnimator>();
  const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
  out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
  screen.animOut = out;
}

// The popup frame without its own dim: the popup layer dims behind its topmost screen.
Kit::PopupParts Sheet(Ref<Node> root, const char* title, const char* name, float width) {
  const Kit::PopupParts popup = Translated(Kit::Popup(root, title, width));
  // The node's name is separate from the title the player reads: the match-end sheet opens titled
  // "Win" but is named "Match End".
  popup.node->SetName(name);
  // The dim is switched off rather than removed, and a popup without an image on its node is left
  // as it is.
  if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
  return popup;
}

TextStyle OnViolet(float size) { return Kit::OnColour(size, Kit::LipOf(Kit::Violet)); }

// Loops without end and hands back no handle, so it suits buttons that should pulse for as long as
// they exist. It drives the node's scale, so another tween of the scale on the same node would
// fight with it.
void Breathe(const Ref<Node>& node) {
  Tween(node).Scale(kBreathScale, kBreathSeconds).Ease(Ease::InOutSine).Loops(-1, Loop::Yoyo);
}

// An avatar in its frame, at the left of a plate. A left anchor pins a node by its left edge.
struct AvatarParts {
  Ref<Image> avatar;
  Ref<Image> frame;
};
AvatarParts AvatarIn(Ref<Node> parent, Vec2 at, const Anchors& anchors) {
  const Ref<Node> holder = NewPanel(parent, anchors, kAvatarSize, at, "AvatarHolder");
  AvatarParts parts;
  // The picture is 0.82 of the frame's size, 131.2 in a frame of 160, so its edge stays behind the
  // border. The frame is created second in order to lie over it.
  parts.avatar = Picture(holder, "Avatar", Sprite("avatars/avatar_00"), kAvatarSize * 0.82F);
  parts.frame = Picture(holder, "Frame", Sprite("avatars/frame_00"), kAvatarSize);
  return parts;
}

// A player's plate: the picture, the name and the trophies.
struct PlateParts {
  Ref<Node> node;
  Ref<Label> name;
  Ref<Label> trophies;
};
// Leaves the avatar to the caller, because the lobby's opponent needs a spinning reel where the
// other plates take a single picture from AvatarIn. The space for it is kept free at the left.
PlateParts Plate(Ref<Node> parent, const char* name, const char* plateArt, Vec2 at) {
  PlateParts plate;
  const Ref<Image> back = NewImage(parent, Sprite(plateArt), Anchors::Center(), kPlateSize, at);
  back->node->SetName(name);
  // The plate is decoration and must not catch touches meant for something else.
  back->raycastTarget = false;
  plate.node = back->node;
  plate.name = Kit::Text(plate.node, "Player", OnViolet(Kit::kBodySize), kNameSize, Anchors::Left(), kNameAt);
  plate.name->style.align = TextAlign::Left;
  Picture(plate.node, "TrophyIcon", Sprite("pool/trophy"), kTrophyIconSize, kTrophyIconAt, Anchors::Left());
  plate.trophies =
      Kit::Text(plate.node, "0", OnViolet(Kit::kBodySize), kTrophyTextSize, Anchors::Left(), kTrophyTextAt);
  plate.trophies->style.align = TextAlign::Left;
  return plate;
}

// Shared by the lobby and the ticket shop so that the ticket count looks the same in both. The "0"
// stands until the screen writes the real count into the label.
Kit::PillParts TicketPill(Ref<Node> parent) {
  return Kit::Pill(parent, Sprite("pool/ticket"), "0", Kit::WithoutPlus, kTicketPillSize, "Tickets");
}

}  // namespace

void PvPMetaManagerTemplate(Ref<Node> root) {
  root->SetName("PvPMetaManager");
  root->Add<PvPMetaManager>();
}

// The tile is built in its plain unlocked look: clouds, icon and label show, while the
// notification bud, the saga map title and the locked panel start switched off. The component
// receives a reference to each of those parts to turn them on when they apply.
Ref<Node> BuildPvPMetaIndicator(Ref<Node> parent) {
  const Ref<Node> root = NewPanel(parent, Anchors::Top(), kTileSize, kTileAt, "PvPMetaIndicator");
  root->Add<Ombrelix::AutoInjector>();
  const Ref<PvPMetaIndicator> indicator = root->Add<PvPMetaIndicator>();
  const Ref<Image> clouds = Picture(root, "Clouds", Sprite("home/cloud"), kCloudSize, kCloudAt);
  indicator->myClouds = clouds->node;
  // The icon sits in a node of its own, so the idle animation can move it without dragging the
  // button, the clouds or the bud along.
  const Ref<Node> idle = NewPanel(root, Anchors::Center(), kTileSize, Vec2(0), "Idle");
  Picture(idle, "Icon", Sprite("pool/indicator"), kTileIconSize, {0, 10});
  indicator->idleAnimationObject = idle;
  // Stretched with no size delta, the button covers the whole 170 by 190 tile, not just the icon.
  const Ref<popcomb::Button> button = NewButton(root, "PvPMetaButton", Anchors::Stretch(), Vec2(0));
  indicator->myButtonImage = button->node->Get<Image>();
  button->onClick.Add(indicator, [indicator] { indicator->OnClickPvPMetaIndicator(); });
  const Ref<Image> bud = Picture(root, "NotificationBud", Sprite("nav/bubble"), kBudSize, kBudAt, Anchors::TopRight());
  Kit::Text(bud->node, "!", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Red)), kBudSize);
  indicator->NotificationBud = bud->node;
  bud->node->SetActive(false);
  // The label rides on the clouds: on the saga map the title plate names the button instead.
  Translated(Kit::Text(clouds->node, "Duel", OnViolet(Kit::kSmallSize), kTileLabelSize, Anchors::Center(),
                       Vec2(0, kTileLabelY) - kCloudAt));
  const Ref<Image> title = Picture(root, "SagaMapTitle", Sprite("kit/title_plate"), kMapTitleSize, {0, kMapTitleY});
  title->preserveAspect = false;
  Translated(Kit::Text(title->node, "Pool Duel", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Gold)), kMapTitleSize));
  indicator->sagamapTitle = title->node;
  title->node->SetActive(false);
  // Created last, so that when it is switched on the lock lies over the icon and the clouds. Its
  // text has the same place and size as the "Duel" label, which belongs to the clouds, so the two
  // would overprint if both were showing.
  const Ref<Node> locked = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "LockedState");
  Picture(locked, "Lock", Sprite("icons/lock"), kLockSize);
  indicator->lockedStateText =
      Kit::Text(locked, "Level", OnViolet(Kit::kSmallSize), kTileLabelSize, Anchors::Center(), {0, kTileLabelY});
  indicator->lockedStatePanel = locked;
  locked->SetActive(false);
  return root;
}

// Builds one row of the shop's list on a root it is given, so it can be passed on as a function
// and run once for each pack. The row carries its own size because the list's column takes the
// height from it.
void PvPTicketsPackRowTemplate(Ref<Node> root) {
  root->SetName("TicketPack");
  const Ref<RectTransform> rect = root->GetOrAdd<RectTransform>();
  rect->SetAnchors(Anchors::Top());
  rect->SetSizeDelta(kPackRowSize);
  root->Add<Ombrelix::AutoInjector>();
  const Ref<Image> back = root->Add<Image>();
  back->sprite = Sprite("kit/list_row");
  back->raycastTarget = false;
  const Ref<PvPTicketsPackButton> pack = root->Add<PvPTicketsPackButton>();

  // The width is what the button leaves: 860 - 300 - 60 = 500. The 60 covers a margin of 24 at
  // either end of the row and 12 between the items and the button.
  const Ref<Node> items = NewPanel(root, Anchors::Left(), {kPackRowSize.x - kPackBuyButtonSize.x - 60, kPackRowSize.y},
                                   {kPackItemsX, 0}, "Items");
  const Ref<Row> row = items->Add<Row>();
  row->alignment = Align::kLeft;
  row->spacing = 6;
  // Makes one icon with its count and returns the count's label. The icon is also written through
  // the last argument when that is not null: the boosters' images go to the pack, which can then
  // change them, while the coin keeps the sprite given here. The reference to `items` is sound
  // because the lambda is used only within this function.
  auto item = [&items](const char* name, Sprite icon, Ref<Image>* image) {
    const Ref<Node> line = NewPanel(items, Anchors::Center(), kPackItemSize, Vec2(0), name);
    const Ref<Image> picture = Picture(line, "Icon", std::move(icon), kPackItemIconSize, kPackItemIconAt);
    if (image) *image = picture;
    return Kit::Text(line, "x0", Kit::Body(), kPackItemTextSize, Anchors::Center(), kPackItemTextAt);
  };
  pack->coinsCountText = item("Coins", Sprite("icons/coin"), nullptr);
  pack->booster1CountText = item("Booster1", Sprite("icons/lightning"), &pack->booster1Image);
  pack->booster2CountText = item("Booster2", Sprite("icons/bomb"), &pack->booster2Image);
  pack->booster3CountText = item("Booster3", Sprite("icons/rocket"), &pack->booster3Image);
  const Ref<Node> noAds = NewPanel(items, Anchors::Center(), kNoAdsSize, Vec2(0), "NoAds");
  Picture(noAds, "NoAdsIcon", Sprite("shop/no_ads"), kPackItemIconSize, kPackItemIconAt);
  // One line, which may reach past the icon's cell: a two-line label would climb over the icon.
  TextStyle noAdsStyle = Kit::Body();
  noAdsStyle.isWrapped = false;
  Translated(Kit::Text(noAds, "No Ads", noAdsStyle, {kNoAdsTextWidth, kPackItemTextSize.y}, Anchors::Center(),
                       kPackItemTextAt));
  pack->noAdsPanel = noAds;

  // The price is the button's own value part, so the label handed to ticketsCountText sits inside
  // the button and disappears with it.
  const Kit::ButtonParts buy = Translated(
      Kit::Button(root, Kit::Gold, "Buy", {.value = "x0", .valueIcon = Sprite("pool/ticket")}, kPackBuyButtonSize));
  RectOf(buy.node)->SetAnchors(Anchors::Right());
  RectOf(buy.node)->SetAnchoredPosition({kPackBuyX, 0});
  buy->onClick.Add(pack, [pack] { pack->OnClickBuy(); });
  pack->buyBtn = buy.button;
  pack->ticketsCountText = buy.value;
  // "Owned" takes exactly the same size and place as "Buy" and starts switched off. The pack must
  // swap the two rather than show both, or one would cover the other.
  const Kit::ButtonParts done =
      Translated(Kit::Button(root, Kit::Green, "Owned", Kit::WithIcon(Sprite("icons/check")), kPackBuyButtonSize));
  RectOf(done.node)->SetAnchors(Anchors::Right());
  RectOf(done.node)->SetAnchoredPosition({kPackBuyX, 0});
  pack->doneBtn = done.node;
  done.node->SetActive(false);

  // Stored as a builder, not as a node: no particles exist until the pack runs it on a node of its
  // choosing. It captures nothing, so it stays valid however late it is called.
  pack->confettiEffect = [](Ref<Node> built) {
    built->SetName("PackConfetti");
    const Ref<RectTransform> at = built->GetOrAdd<RectTransform>();
    at->SetAnchors(Anchors::Center());
    at->SetSizeDelta(Vec2(10));
    Kit::AddConfetti(built, {.perColour = 10, .speed = {700, 1200}, .spreadAngle = 70});
  };
}

Ombrelix::ScreenTemplate PvPScreenManagerTemplate() {
  return Ombrelix::ScreenTemplate::Of<PvPScreenManager>([](Ref<Node> root) {
    Stretch(root, "PvPScreenManager");
    const Kit::PopupParts popup = Sheet(root, "Pool Duel", "Pool Duel", kLobbyWidth);
    const Ref<PvPScreenManager> screen = root->Add<PvPScreenManager>();
    // Loaded when the first lobby is built and shared by later ones. The screen keeps a plain
    // pointer to it, so the pool has to outlive every lobby; being static gives it that. A local
    // variable would leave the pointer dangling as soon as the lambda returned.
    static const PseudoPool names = PseudoPool::Load("bot_names");
    screen->pseudoPool = &names;
    screen->exitBtn = popup.close;
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });

    const Ref<Node> header = Line(popup.body, "Header", kHeaderHeight);
    CentredRow(header)->spacing = 60;
    const Kit::PillParts tickets = TicketPill(header);
    // The lobby keeps the pill's node as well as its label, whereas the ticket shop needs just the
    // label.
    screen->ticketsPanel = tickets.node;
    screen->playerTicketsCountText = tickets.label;
    const Kit::ButtonParts shop =
        Translated(Kit::Button(header, Kit::Gold, "Shop", Kit::WithIcon(Sprite("pool/ticket")), kShopButtonSize));
    shop->onClick.Add(screen, [screen] { screen->OnClickTicketShop(); });
    screen->ticketRewardsBtn = shop.button;

    // The opponent's plate rests behind the player's and comes out from under it when the search starts.
    const Ref<Node> arena = Line(popup.body, "Arena", kArenaHeight);
    Picture(arena, "Felt", Sprite("pool/lobby_felt"), kArenaFeltSize)->preserveAspect = false;
    const PlateParts opponent = Plate(arena, "OpponentPanel", "pool/plate_opponent", Vec2(0));
    screen->opponentPanel = opponent.node;
    screen->opponentName = opponent.name;
    screen->opponentTrophiesCount = opponent.trophies;
    // The reel is a window of one avatar's size that clips its content, so a slot sliding past is
    // visible only while it is inside. It takes the spot where AvatarIn would put a single
    // picture.
    const Ref<Node> reel = NewPanel(opponent.node, Anchors::Left(), kAvatarSize, {kAvatarX, 0}, "Reel");
    reel->Add<ClipRect>();
    // The slots start on top of one another at the reel's centre; spreading and moving them is the
    // screen's part. The same index fills the three arrays, so a slot's holder, picture and frame
    // must stay in step, and the arrays need room for kReelSlots entries.
    for (int slot = 0; slot < PvPScreenManager::kReelSlots; ++slot) {
      const size_t i = static_cast<size_t>(slot);
      const Ref<Node> holder = NewPanel(reel, Anchors::Center(), kAvatarSize, Vec2(0), "Slot");
      holder->SetName("Slot" + std::to_string(slot));
      screen->opponentAvatarParents[i] = holder;
      screen->opponentAvatars[i] = Picture(holder, "Avatar", Sprite("avatars/avatar_00"), kAvatarSize * 0.82F);
      screen->opponentFrames[i] = Picture(holder, "Frame", Sprite("avatars/frame_00"), kAvatarSize);
    }
    // Has the same size and position as the opponent's plate, so it hides that plate completely
    // until one of them moves. Building it before the opponent's would turn this round.
    const PlateParts player = Plate(arena, "PlayerPanel", "pool/plate_player", Vec2(0));
    screen->playerPanel = player.node;
    screen->playerName = player.name;
    screen->playerTrophiesCount = player.trophies;
    const AvatarParts playerAvatar = AvatarIn(player.node, {kAvatarX, 0}, Anchors::Left());
    screen->Avatar = playerAvatar.avatar;
    screen->Frame = playerAvatar.frame;

    screen->searchingText = Kit::Text(Line(popup.body, "Searching", kLineHeight),
                                      TranslationKey("Searching for an opponent"), Kit::Title());

    // The attempts panel and the refill countdown both fill this one line and would overprint, so
    // they are alternatives. Both are left active here, and the screen holds a reference to each
    // for switching.
    const Ref<Node> attempts = Line(popup.body, "Attempts", kLineHeight);
    screen->remainingAttemptsPanel = NewPanel(attempts, Anchors::Stretch(), Vec2(0), Vec2(0), "AttemptsPanel");
    screen->remainingAttemptsText =
        Kit::Text(screen->remainingAttemptsPanel, TranslationKey("Remaining Attempts:"), Kit::Body());
    screen->remainingRVAttemptsText =
        Kit::Text(screen->remainingAttemptsPanel, TranslationKey("Remaining FREE Attempts:"), Kit::Body());
    const Ref<Node> refill = NewPanel(attempts, Anchors::Stretch(), Vec2(0), Vec2(0), "AttemptsRefill");
    CentredRow(refill)->spacing = 14;
    Picture(refill, "Clock", Sprite("home/tabs_clock"), kRefillIconSize);
    Translated(Kit::Text(refill, "More attempts in", Kit::Body(), {420, kLineHeight}));
    screen->attemptsRefillTimer = Kit::Text(refill, "00:00:00", Kit::Title(Kit::LipOf(Kit::Red)), {260, kLineHeight});
    screen->attemptsRefillObj = refill;

    // Unlike the header and the cheats, this line gets no row, so its four buttons lie in one spot
    // with the same size. The screen has to show one at a time; if several were left on, the last
    // one created would take the touch.
    const Ref<Node> buttons = Line(popup.body, "Buttons", kButtonsHeight);
    const Kit::ButtonParts play = Translated(Kit::Button(buttons, Kit::Green, "Play", {}, kPlayButtonSize));
    play->onClick.Add(screen, [screen] { screen->OnClickFindMatch(false); });
    // The pulse goes to "Play" alone. The free, waiting and cancel buttons stay still.
    Breathe(play.node);
    screen->playButton = play.button;
    const Kit::ButtonParts video =
        Translated(Kit::Button(buttons, Kit::Blue, "Play Free", Kit::Video(), kPlayButtonSize));
    video->onClick.Add(screen, [screen] { screen->OnClickFindMatchByRV(); });
    screen->freeRVButton = video.button;
    // Out of attempts: it still takes the touch, to point at the countdown.
    const Kit::ButtonParts waiting = Translated(
        Kit::Button(buttons, Kit::Violet, "No Attempts", Kit::WithIcon(Sprite("icons/lock")), kPlayButtonSize));
    // A grey tint is all that makes this button look inactive. Disabling it instead would also
    // stop its click, and with it the call to OnClickFindMatchDeactivated.
    waiting.body->color = Color::Hex(0xb8b4c8);
    waiting->onClick.Add(screen, [screen] { screen->OnClickFindMatchDeactivated(); });
    screen->deactivatedPlayButton = waiting.button;
    const Kit::ButtonParts cancel = Translated(Kit::Button(buttons, Kit::Red, "Cancel", {}, kPlayButtonSize));
    cancel->onClick.Add(screen, [screen] { screen->OnClickCancelSearch(); });
    screen->cancelButton = cancel.button;

    // The cheat buttons' labels are not passed through Translated, unlike those of the player's
    // buttons. The line starts switched off, so it appears only if the screen turns it on.
    const Ref<Node> cheats = Line(popup.body, "DebugMenu", kCheatsHeight);
    CentredRow(cheats);
    const Kit::ButtonParts win = Kit::Button(cheats, Kit::Green, "Win", {}, kCheatButtonSize);
    win->onClick.Add(screen, [screen] { screen->OnClickCheatWin(); });
    const Kit::ButtonParts lose = Kit::Button(cheats, Kit::Red, "Lose", {}, kCheatButtonSize);
    lose->onClick.Add(screen, [screen] { screen->OnClickCheatLose(); });
    const Kit::ButtonParts start = Kit::Button(cheats, Kit::Gold, "Start", {}, kCheatButtonSize);
    start->onClick.Add(screen, [screen] { screen->OnClickStartMatch(); });
    screen->cheatsMenu = cheats;
    cheats->SetActive(false);

    root->Add<Ombrelix::AutoInjector>();
    Transitions(root, *screen);
  });
}

Ombrelix::ScreenTemplate PvPTicketRewardsScreenTemplate() {
  return Ombrelix::ScreenTemplate::Of<PvPTicketRewardsScreenManager>([](Ref<Node> root) {
    Stretch(root, "PvPTicketRewardsScreenManager");
    const Kit::PopupParts popup = Sheet(root, "Ticket Shop", "Ticket Shop", kShopWidth);
    const Ref<PvPTicketRewardsScreenManager> screen = root->Add<PvPTicketRewardsScreenManager>();
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    const Ref<Node> header = Line(popup.body, "Header", kHeaderHeight);
    CentredRow(header);
    const Kit::PillParts tickets = TicketPill(header);
    screen->ticketsCount = tickets.label;
    Translated(Kit::Text(popup.body, "Win duels to earn tickets, then trade them here.", Kit::Body()));
    // The list starts empty with no height and grows with its rows, since the column fits its
    // content. Three rows come to 3 * 170 + 2 * 16 = 542.
    const Ref<Node> packs = NewPanel(popup.body, Anchors::Top(), {0, 0}, Vec2(0), "Packs");
    const Ref<Column> column = packs->Add<Column>();
    column->spacing = kPackSpacing;
    column->fitsContent = true;
    screen->ticketRewardsParent = packs;
    // The function itself is handed over, not a built row: the screen can make as many rows as
    // there are packs and put them under `packs`.
    screen->packRowTemplate = PvPTicketsPackRowTemplate;
    root->Add<Ombrelix::AutoInjector>();
    Transitions(root, *screen);
  });
}

Ombrelix::ScreenTemplate PvPMatchEndScreenTemplate() {
  return Ombrelix::ScreenTemplate::Of<PvPMatchEndScreenManager>([](Ref<Node> root) {
    Stretch(root, "PvPMatchEndScreenManager");
    const Kit::PopupParts popup = Sheet(root, "Win", "Match End", kLobbyWidth);
    // With the cross gone, the buttons at the bottom are the way out, so leaving passes through
    // OnClickNoThanks or the doubling offer.
    popup.close->node->SetActive(false);
    const Ref<PvPMatchEndScreenManager> screen = root->Add<PvPMatchEndScreenManager>();
    // The title doubles as the result. "Win" is what it is built with, and the screen holds the
    // label to change it after a loss.
    screen->winLoseText = popup.title;

    const Ref<Node> players = Line(popup.body, "Players", kEndPlayersHeight);
    Picture(players, "Felt", Sprite("pool/lobby_felt"), {kArenaFeltSize.x, kEndPlayersHeight - 20})->preserveAspect =
        false;
    const PlateParts opponent = Plate(players, "OpponentPanel", "pool/plate_opponent", {0, kEndOpponentY});
    // The group lets the plate fade as one piece with its avatar, name and trophies. The
    // opponent's plate and the versus badge have one; the player's plate does not, so code that
    // fades it would find no group there.
    opponent.node->Add<AlphaGroup>();
    const AvatarParts opponentAvatar = AvatarIn(opponent.node, {kAvatarX, 0}, Anchors::Left());
    screen->opponentPanel = opponent.node;
    screen->opponentAvatar = opponentAvatar.avatar;
    screen->opponentFrame = opponentAvatar.frame;
    screen->opponentName = opponent.name;
    screen->opponentTrophiesCount = opponent.trophies;
    // Makes a hidden result mark at the right end of a plate and returns its node, since the
    // screen needs to switch it on but not to edit its text. The win and the loss mark of a plate
    // share one place, so at most one of them may be shown.
    auto stamp = [](Ref<Node> plate, const char* name, const char* text, Kit::Tone tone) {
      const Ref<Label> label = Translated(Kit::Text(plate, text, Kit::OnColour(Kit::kBodySize, Kit::LipOf(tone)),
                                                    kStampSize, Anchors::Right(), kStampAt),
                                          text);
      label->node->SetName(name);
      label->node->SetActive(false);
      return label->node;
    };
    screen->opponentWinText = stamp(opponent.node, "OpponentWin", "Winner!", Kit::Green);
    screen->opponentLossText = stamp(opponent.node, "OpponentLoss", "Defeated", Kit::Red);
    // Created between the two plates, so the badge lies over the opponent's edge and under the
    // player's.
    const Ref<Image> versus = Picture(players, "Versus", Sprite("pool/versus"), kVersusSize, {0, 10});
    versus->node->Add<AlphaGroup>();
    screen->vsObj = versus->node;
    const PlateParts player = Plate(players, "PlayerPanel", "pool/plate_player", {0, kEndPlayerY});
    const AvatarParts playerAvatar = AvatarIn(player.node, {kAvatarX, 0}, Anchors::Left());
    screen->playerPanel = player.node;
    screen->playerAvatar = playerAvatar.avatar;
    screen->playerFrame = playerAvatar.frame;
    screen->playerName = player.name;
    screen->playerTrophiesCount = player.trophies;
    screen->playerWinText = stamp(player.node, "PlayerWin", "Winner!", Kit::Green);
    screen->playerLossText = stamp(player.node, "PlayerLoss", "Defeated", Kit::Red);

    const Ref<Node> trophies = Line(popup.body, "Trophies", kRewardLineHeight);
    // Builds an icon with an amount that fills the line it is given. Two such panels are put in
    // the trophies line and two in the tickets line, so within a pair they cover the same space
    // and the screen picks one.
    auto rewardPanel = [](Ref<Node> line, const char* name, Sprite icon, Ref<Label>* text) {
      const Ref<Node> panel = NewPanel(line, Anchors::Stretch(), Vec2(0), Vec2(0), name);
      CentredRow(panel)->spacing = 12;
      Picture(panel, "Icon", std::move(icon), kRewardIconSize);
      *text = Kit::Text(panel, "0", Kit::Title(), kRewardTextSize);
      return panel;
    };
    screen->trophiesWonPanel = rewardPanel(trophies, "TrophiesWon", Sprite("pool/trophy"), &screen->trophiesWonText);
    // Added after the panel is built, so the panel's row places the arrow to the right of the
    // amount.
    screen->trophiesUpArrow = Picture(screen->trophiesWonPanel, "Up", Sprite("pool/arrow_up"), kArrowSize)->node;
    screen->trophiesLostPanel = rewardPanel(trophies, "TrophiesLost", Sprite("pool/trophy"), &screen->trophiesLostText);
    screen->trophiesDownArrow = Picture(screen->trophiesLostPanel, "Down", Sprite("pool/arrow_down"), kArrowSize)->node;

    const Ref<Node> tickets = Line(popup.body, "Tickets", kRewardLineHeight);
    screen->ticketsPanel = rewardPanel(tickets, "TicketsWon", Sprite("pool/ticket"), &screen->ticketsWonText);
    screen->ticketsRVPanel = rewardPanel(tickets, "TicketsDoubled", Sprite("pool/ticket"), &screen->ticketsWonRVText);
    // Lives inside the doubled panel, so hiding that panel hides this word too, whatever its own
    // state.
    screen->rewardsDoublesPanel = Translated(Kit::Text(screen->ticketsRVPanel, "Doubled!",
                                                       Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Gold)), {260, 90}))
                                      ->node;

    const Ref<Node> buttons = Line(popup.body, "Buttons", kButtonsHeight);
    CentredRow(buttons);
    const Kit::ButtonParts twice = Translated(Kit::Button(buttons, Kit::Blue, "Double", Kit::Video(), kEndButtonSize));
    twice->onClick.Add(screen, [screen] { screen->OnClickDoubleTicketsRV(); });
    screen->doubleTicketsRVBtn = twice.button;
    const Kit::ButtonParts noThanks = Translated(Kit::Button(buttons, Kit::Violet, "No Thanks", {}, kEndButtonSize));
    noThanks->onClick.Add(screen, [screen] { screen->OnClickNoThanks(); });
    screen->noThanksBtn = noThanks.button;
    const Kit::ButtonParts next = Translated(Kit::Button(buttons, Kit::Green, "Continue", {}, kEndButtonSize));
    // "Continue" and "No Thanks" run the same handler: both leave with the reward as it stands.
    // They differ in look, the first being the plain way on and the second the refusal of the
    // video offer.
    next->onClick.Add(screen, [screen] { screen->OnClickNoThanks(); });
    Breathe(next.node);
    screen->continueBtn = next.button;

    // A small emitter 120 below the window's top edge. It hangs on the window, not the body, so it
    // takes no line in the stack. The particles are set up first and the node then switched off,
    // so turning it on is what sets off the burst.
    const Ref<Node> confetti = NewPanel(popup.window, Anchors::Top(), Vec2(10), {0, -120}, "Confetti");
    Kit::AddConfetti(confetti, {.perColour = 18, .speed = {900, 1700}, .spreadAngle = 75});
    confetti->SetActive(false);
    screen->confetti = confetti;

    root->Add<Ombrelix::AutoInjector>();
    Transitions(root, *screen);
  });
}

Ombrelix::ScreenTemplate PvPGiveUpPopUpTemplate() {
  return Ombrelix::ScreenTemplate::Of<PvPGiveUpPopUp>([](Ref<Node> root) {
    Stretch(root, "PvPGiveUpPopUp");
    const Kit::PopupParts popup = Sheet(root, "Give Up?", "Give Up", Kit::kPopupWidth);
    // Without a cross the player has to answer with one of the two buttons.
    popup.close->node->SetActive(false);
    const Ref<PvPGiveUpPopUp> screen = root->Add<PvPGiveUpPopUp>();
    Translated(Kit::Text(popup.body, "Leave the match now and it counts as a loss.", Kit::Body()));
    const Ref<Node> price = Line(popup.body, "Price", kRewardLineHeight + 20);
    CentredRow(price)->spacing = 12;
    Picture(price, "Trophy", Sprite("pool/trophy"), kGiveUpTrophySize);
    // The minus sign is part of the text, so whatever replaces "-4" has to bring its own sign.
    screen->trophiesText = Kit::Text(price, "-4", Kit::Title(Kit::LipOf(Kit::Red)), kGiveUpTextSize);
    const Ref<Node> buttons = Line(popup.body, "Buttons", kButtonsHeight);
    CentredRow(buttons);
    const Kit::ButtonParts yes = Translated(Kit::Button(buttons, Kit::Red, "Give Up", {}, kGiveUpButtonSize));
    yes->onClick.Add(screen, [screen] { screen->OnClickYes(); });
    screen->yesButton = yes.button;
    const Kit::ButtonParts no = Translated(Kit::Button(buttons, Kit::Green, "Play On", {}, kGiveUpButtonSize));
    no->onClick.Add(screen, [screen] { screen->OnClickNo(); });
    screen->noButton = no.button;
    root->Add<Ombrelix::AutoInjector>();
    Transitions(root, *screen);
  });
}

void AddPoolLobbyScreens(Ombrelix::LayerInfo& popups) {
  // None closes by the back key or a touch beside it: a search would be left running, or the result unseen.
  popups.Screens.Add({.Template = PvPScreenManagerTemplate()});
  // The shop is the one screen here that sets CloseWithEscape: leaving it abandons no search and
  // hides no result. The other two keep the default.
  popups.Screens.Add({.Template = PvPTicketRewardsScreenTemplate(), .CloseWithEscape = true});
  popups.Screens.Add({.Template = PvPMatchEndScreenTemplate()});
}

// Creates its own layers, whereas AddPoolLobbyScreens fills one that it is given. The reference to
// the popup layer is last used before the second layer is added, so it does not matter if the list
// moves its items as it grows.
void AddPoolMatchScreens(Ombrelix::UISettings& settings) {
  Ombrelix::LayerInfo& popups = settings.layers.Add({"Popups", Ombrelix::LayerType::Popup});
  popups.Screens.Add({.Template = PvPMatchEndScreenTemplate()});
  popups.Screens.Add({.Template = PvPGiveUpPopUpTemplate()});
  settings.layers.Add({"Effects", Ombrelix::LayerType::Panel}).Screens.Add({.Template = EffectsPanelTemplate()});
}

}  // namespace popcomb
