/*
 * Builds the race screen's node tree in code and hands its parts to EpisodeRaceManager by filling
 * the manager's public fields. One builder makes each of the four panels and the minimap, and
 * everything starts hidden until the manager or the minimap controller wants it. Contestants are
 * built in the same order everywhere, the player first and then the bots, so list positions tie
 * the views together. The builders also append to lists shared by all views, which makes their
 * call order matter. Taps go back to the manager; no race state is kept here.
 */
#include "events/episode_race/episode_race_view.h"

#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "events/episode_race/episode_race_manager.h"
#include "framework/injection/installer.h"
#include "kit/confetti.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kPanelWidth = 940;
constexpr float kTextRowHeight = 130;
// The start panel's five contestants.
constexpr Vec2 kContestantsRowSize{0, 250};
constexpr Vec2 kContestantSize{160, 230};
constexpr Vec2 kFaceSize{130, 130};
constexpr Vec2 kFlagSize{120, 90};
constexpr float kFaceY = 30;
constexpr Vec2 kContestantNameSize{170, 56};
constexpr float kContestantNameY = -80;
constexpr Vec2 kTargetPillSize{360, 100};
constexpr Vec2 kButtonSize{380, 130};
constexpr Vec2 kSmallButtonSize{300, 110};
// The progress panel's bars.
constexpr float kBarRowHeight = 130;
constexpr Vec2 kMedalSize{80, 94};
constexpr float kMedalX = 50;
constexpr Vec2 kBarFaceSize{100, 100};
constexpr Vec2 kBarFlagSize{96, 72};
constexpr float kBarFaceX = 175;
constexpr Vec2 kBarNameSize{300, 50};
constexpr Vec2 kBarSize{250, 40};
constexpr float kBarX = 240;
constexpr float kBarNameY = 26;
constexpr float kBarY = -26;
constexpr Vec2 kCheckSize{48, 48};
constexpr Vec2 kPrizeIconSize{90, 70};
constexpr float kPrizeIconX = -150;
constexpr Vec2 kPrizeTextSize{110, 60};
constexpr float kPrizeTextX = -60;
// The end panels.
constexpr Vec2 kTrophySize{340, 340};
constexpr float kTrophyRowHeight = 380;
constexpr Vec2 kRewardIconSize{160, 126};
constexpr Vec2 kRewardRowSize{0, 150};
// The minimap in the home screen's right column.
constexpr Vec2 kMinimapSize{170, 330};
constexpr float kMinimapBottom = 40;
constexpr Vec2 kMinimapFlagSize{80, 88};
constexpr float kMinimapFlagY = -48;
constexpr float kMiniBarTop = -110;
constexpr float kMiniBarStep = 44;
constexpr Vec2 kMiniBarSize{96, 22};
constexpr Vec2 kMiniFaceSize{40, 40};
constexpr Vec2 kMiniMedalSize{30, 36};

// {0} stands for the target level. The raw text goes into the manager's description strings while
// the labels start empty, so the number has to be put in before a panel is shown.
constexpr const char* kStartDescription = TranslationKey("Be the first to win your way to level {0}!");
constexpr const char* kProgressDescription = TranslationKey("Reach level {0} before the others!");
// Indexed by place - 1 for as many places as kPrizedPlaces says; raising that constant without
// adding a text here would read past the end.
constexpr const char* kEndDescriptions[] = {TranslationKey("You won the race!"), TranslationKey("You came in second!"),
                                            TranslationKey("You came in third!")};

using Kit::Picture;

Ref<Node> Row(Ref<Node> body, const char* name, float height) {
  return NewPanel(body, Anchors::Top(), {0, height}, Vec2(0), name);
}

// Common base of the four race panels. The popup is returned inactive, and callers whose panel
// must be left through its own buttons also hide the close button.
Kit::PopupParts Panel(Ref<Node> root, const char* name, std::string title) {
  Kit::PopupParts popup = Translated(Kit::Popup(root, std::move(title), kPanelWidth));
  popup.node->SetName(name);
  // The race's backdrop dims the game behind every race panel.
  if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
  popup.node->SetActive(false);
  return popup;
}

TextStyle LeftAligned(TextStyle style) {
  style.align = TextAlign::Left;
  return style;
}

// A contestant's look: the flag, or the seeded avatar when avatars are on.
struct Look {
  Ref<Image> flag;
  Ref<Node> avatar;
};

// Builds both looks at the same spot, with the avatar holder inactive, and files them in the
// manager's old and new lists so that all views can be switched together. The player gets a
// face-sized picture without a frame; a bot gets a flag with a frame around it.
Look ContestantLook(Ref<Node> parent, Vec2 at, Vec2 faceSize, Vec2 flagSize, bool isPlayer, EpisodeRaceManager& race) {
  Look look;
  const Ref<Node> old = NewPanel(parent, Anchors::Center(), faceSize, at, "OldAvatarParent");
  look.flag = Picture(old, "Flag", isPlayer ? Sprite("episode_race/racer") : Sprite("flags/generic"),
                      isPlayer ? faceSize : flagSize);
  // The frame is a tenth larger than the flag, 132 by 99 around 120 by 90, and is stretched to
  // exactly that size so that its border stays even.
  if (!isPlayer) Picture(old, "FlagFrame", Sprite("leagues/flag_frame"), flagSize * 1.1F)->preserveAspect = false;
  race.OldAvatarParents.push_back(old);
  look.avatar = NewPanel(parent, Anchors::Center(), faceSize, at, "NewAvatarParent");
  look.avatar->SetActive(false);
  race.NewAvatarParents.push_back(look.avatar);
  return look;
}

// Builds five cards, then the target and prize pills, then the buttons. The avatar, second flag
// and name lists have five entries with the player at 0, but StartSeededAvatars holds bots only,
// so the bot on card i is at i - 1 there.
void BuildStartPanel(Ref<Node> root, EpisodeRaceManager& race) {
  const Kit::PopupParts popup = Panel(root, "StartPanel", "Episode Race");
  popup.close->node->SetActive(false);
  race.StartPanel = popup.node;
  race.StartDescriptionString = kStartDescription;
  race.StartDescriptionText = Kit::Text(popup.body, "", Kit::Body(), {0, kTextRowHeight});
  const Ref<Node> contestants = Row(popup.body, "Contestants", kContestantsRowSize.y);
  // The qualified name is needed because the helper function Row above hides the layout component
  // of the same name. Five cards of 160 with four gaps of 16 take 864 of the panel's 940.
  contestants->Add<popcomb::Row>()->spacing = 16;
  for (int i = 0; i <= EpisodeRace::kBotsCount; ++i) {
    const bool isPlayer = i == 0;
    const Ref<Node> frame = NewPanel(contestants, Anchors::Center(), kContestantSize, Vec2(0), "Contestant");
    Picture(frame, "Plate", Sprite(isPlayer ? "leagues/banner_player" : "leagues/banner_other"), kContestantSize)
        ->type = ImageType::Sliced;
    // The reveal drops the face in from above and bumps the whole card.
    const Ref<Node> drop = NewPanel(frame, Anchors::Center(), kFaceSize, {0, kFaceY}, "Drop");
    // A sibling of the drop node rather than its child, so it stays in place while the drop moves.
    const Ref<Image> secondary = Picture(frame, "Shown", Sprite("flags/generic"), kFlagSize, {0, kFaceY});
    const Look look = ContestantLook(drop, Vec2(0), kFaceSize, kFlagSize, isPlayer, race);
    race.StartContestantAvatars.push_back(look.flag);
    race.StartContestantSecondaryAvatars.push_back(secondary);
    // The player's second image is hidden but still listed, which keeps the list's indices equal
    // to the card numbers.
    secondary->node->SetActive(!isPlayer);
    // A bot's second flag must also give way when avatars are on. These four extra entries make
    // OldAvatarParents longer than NewAvatarParents, 19 against 15 once all views are built, so
    // the two lists cannot be paired by index. The player's hidden one is left out so that
    // switching the list cannot bring it up.
    if (!isPlayer) race.OldAvatarParents.push_back(secondary->node);
    if (isPlayer) race.PlayerAvatarHolders.push_back(look.avatar);
    if (!isPlayer) race.StartSeededAvatars.push_back(look.avatar);
    const Ref<Label> name =
        Kit::Text(frame, "", Kit::Small(), kContestantNameSize, Anchors::Center(), {0, kContestantNameY});
    // The bots' names are drawn as the race starts; the player's card always says who it is.
    if (isPlayer) Translated(name, "You");
    race.StartContestantNames.push_back(name);
  }
  const Ref<Node> target = Row(popup.body, "Target", kTargetPillSize.y + 20);
  const Kit::PillParts level =
      Kit::Pill(target, Sprite("episode_race/race_flag"), "25", Kit::WithoutPlus, kTargetPillSize, "TargetLevel");
  // Anchors are set before the position, which is measured from them. With pills 360 wide, centres
  // at -200 and 200 leave a gap of 40 between the two.
  RectOf(level.node)->SetAnchors(Anchors::Center());
  RectOf(level.node)->SetAnchoredPosition({-200, 0});
  race.TargetLevelText = level.label;
  const Kit::PillParts prize =
      Kit::Pill(target, Sprite("icons/coin"), "150", Kit::WithoutPlus, kTargetPillSize, "FirstPrize");
  RectOf(prize.node)->SetAnchors(Anchors::Center());
  RectOf(prize.node)->SetAnchoredPosition({200, 0});
  race.StartRewardText = prize.label;
  const Ref<Node> buttons = Row(popup.body, "Buttons", kButtonSize.y + 30);
  buttons->Add<popcomb::Row>()->spacing = 30;
  const Kit::ButtonParts noThanks = Translated(Kit::Button(buttons, Kit::Red, "No Thanks", {}, kSmallButtonSize));
  noThanks.node->SetName("NoThanks");
  // Starts hidden; the manager holds the node and decides when declining is possible.
  noThanks.node->SetActive(false);
  race.StartNoThanksButton = noThanks.node;
  const Kit::ButtonParts start = Translated(
      Kit::Button(buttons, Kit::Green, "Start", Kit::WithIcon(Sprite("episode_race/race_flag")), kButtonSize));
  start.node->SetName("Start");
  race.StartButton = start.node;
  // The button's icon place holds either the flag or, when the start asks for a video, its play mark.
  if (const Ref<Node> place = start.node->Find("Icon")) {
    // Only the picture is made transparent. The node itself must stay active because both marks
    // below are its children.
    if (const Ref<Image> host = place->Get<Image>()) host->color = Color{1, 1, 1, 0};
    race.StartButtonIcon =
        Picture(place, "FlagIcon", Sprite("episode_race/race_flag"), Vec2(0), Vec2(0), Anchors::Stretch())->node;
    race.StartButtonAdsIcon =
        Picture(place, "AdsIcon", Sprite("icons/play"), Vec2(0), Vec2(0), Anchors::Stretch())->node;
    race.StartButtonAdsIcon->SetActive(false);
  }
  // The click handlers run long after this function has returned, so they capture a Ref by value
  // and not the reference parameter.
  const Ref<EpisodeRaceManager> manager(&race);
  // Nothing is closed here: TryStartRace has to deal with the panel itself, since the start may
  // first ask for a video.
  start->onClick.Add(manager, [manager] { manager->TryStartRace(); });
  noThanks->onClick.Add(manager, [manager] {
    // The panel is hidden before ActionFinished is called, the same order as on the lost panel.
    manager->ToggleStartPanel(false);
    manager->ActionFinished();
  });
}

// Builds one row of the progress panel and returns its controller; the caller's loop puts it in
// ContestantProgressSliders. Medal, name and bar are placed from the left edge and the prize from
// the right, while the contestant's look is placed from the centre.
Ref<ContestantProgressSliderController> BuildBar(Ref<Node> list, int index, EpisodeRaceManager& race) {
  const bool isPlayer = index == 0;
  const Ref<Image> plate = NewImage(list, Sprite(isPlayer ? "leagues/banner_player" : "leagues/banner_other"),
                                    Anchors::Top(), {0, kBarRowHeight});
  plate->node->SetName(isPlayer ? "PlayerBar" : "ContestantBar");
  plate->type = ImageType::Sliced;
  // The plate is only a background and should not catch taps.
  plate->raycastTarget = false;
  const Ref<ContestantProgressSliderController> bar = plate->node->Add<ContestantProgressSliderController>();
  bar->IsPlayerSlider = isPlayer;
  // The offset works out as 50 - 40 + 10 = 20 from the left edge.
  bar->ContestantMedal = Picture(plate->node, "Medal", Sprite("episode_race/medal_1"), kMedalSize,
                                 {kMedalX - kMedalSize.x / 2 + 10, 0}, Anchors::Left());
  const Look look =
      ContestantLook(plate->node, {kBarFaceX - kPanelWidth / 2 + 40, 0}, kBarFaceSize, kBarFlagSize, isPlayer, race);
  bar->ContestantAvatar = look.flag;
  bar->SeededAvatar = look.avatar;
  // Bots only, so the avatar of bar i is at i - 1, as on the start panel.
  if (!isPlayer) race.ProgressSeededAvatars.push_back(look.avatar);
  if (isPlayer) race.PlayerAvatarHolders.push_back(look.avatar);
  bar->ContestantNameText =
      Kit::Text(plate->node, "", LeftAligned(Kit::Small()), kBarNameSize, Anchors::Left(), {kBarX, kBarNameY});
  if (isPlayer) Translated(bar->ContestantNameText, "You");
  bar->ContestantSlider = Kit::ProgressBar(plate->node, kBarSize);
  RectOf(bar->ContestantSlider->node)->SetAnchors(Anchors::Left());
  // Half the width is added so that the bar begins under the name: 240 + 125 = 365 is the middle
  // of a bar from 240 to 490.
  RectOf(bar->ContestantSlider->node)->SetAnchoredPosition({kBarX + kBarSize.x / 2, kBarY});
  // The kit's bar may come without a label, hence the check; this panel shows progress by the fill
  // alone.
  if (bar->ContestantSlider->label) bar->ContestantSlider->label->node->SetActive(false);
  // Hangs on the slider and not on the plate, so it stays at the bar's right end wherever the bar
  // is placed.
  bar->CompletionCheckMark = Picture(bar->ContestantSlider->node, "Finished", Sprite("episode_race/check"), kCheckSize,
                                     Vec2(0), Anchors::Right());
  bar->CompletionCheckMark->node->SetActive(false);
  bar->ContestantPrizeIcon = Picture(plate->node, "PrizeIcon", Sprite("episode_race/reward_1"), kPrizeIconSize,
                                     {kPrizeIconX, 0}, Anchors::Right());
  bar->ContestantPrizeText = Kit::Text(plate->node, "0", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Gold)),
                                       kPrizeTextSize, Anchors::Right(), {kPrizeTextX, 0});
  return bar;
}

// Unlike the other three panels, this one keeps its close button, since looking at the progress
// asks for no decision.
void BuildProgressPanel(Ref<Node> root, EpisodeRaceManager& race) {
  const Kit::PopupParts popup = Panel(root, "ProgressPanel", "Episode Race");
  race.ProgressPanel = popup.node;
  race.ProgressDescriptionString = kProgressDescription;
  race.ProgressDescriptionText = Kit::Text(popup.body, "", Kit::Body(), {0, kTextRowHeight});
  const Ref<Node> list = NewPanel(popup.body, Anchors::Top(), Vec2(0), Vec2(0), "Bars");
  const Ref<Column> column = list->Add<Column>();
  column->spacing = 10;
  // The list is created with no size of its own and grows with its rows: five of 130 and four gaps
  // of 10 make 690. The rows are created with zero width and get theirs from stretchesChildren.
  column->fitsContent = true;
  column->stretchesChildren = true;
  // The player's bar must come first, because entry 0 of this list is the player's.
  for (int i = 0; i <= EpisodeRace::kBotsCount; ++i) race.ContestantProgressSliders.push_back(BuildBar(list, i, race));
  const Ref<EpisodeRaceManager> manager(&race);
  // Only hides the panel. ActionFinished is not called, as it is when the start offer is declined
  // or an end panel is left.
  popup.close->onClick.Add(manager, [manager] { manager->ToggleProgressPanel(false); });
}

// Serves all three prized places with one layout; the manager holds the trophy, texts and reward
// picture so that it can set them for the place won.
void BuildEndPanel(Ref<Node> root, EpisodeRaceManager& race) {
  const Kit::PopupParts popup = Panel(root, "EndPanel", "Race Finished!");
  popup.close->node->SetActive(false);
  race.EndPanel = popup.node;
  const Ref<Node> trophyRow = Row(popup.body, "Trophy", kTrophyRowHeight);
  const Ref<Image> rays = Picture(trophyRow, "FirstPrizeRays", Sprite("kit/rays"), kTrophySize * 1.5F);
  // A relative, linear turn joins each loop to the next without a jerk, at 360 degrees in 20
  // seconds or 18 a second.
  Tween(rays->node).Rotate({0, 0, -360}, 20).Ease(Ease::Linear).Relative().Loops(kEndless);
  rays->node->SetActive(false);
  const Ref<Node> confetti = NewPanel(trophyRow, Anchors::Center(), Vec2(10), Vec2(0), "FirstPrizeConfetti");
  Kit::AddConfetti(confetti, {.perColour = 18, .speed = {900, 1700}, .spreadAngle = 75});
  confetti->SetActive(false);
  // Rays and confetti both start hidden and are listed together, so that first place can switch
  // them on as one.
  race.TweakOptimizationFirstPrizeEffects = {rays->node, confetti};
  race.TrophyIcon = Picture(trophyRow, "TrophyIcon", Sprite("episode_race/trophy_1"), kTrophySize);
  race.TrophyText = Translated(Kit::Text(popup.body, "Well raced!",
                                         Kit::OnColour(Kit::kTitleSize, Kit::LipOf(Kit::Violet)), {0, kTextRowHeight}));
  race.DescriptionText = Kit::Text(popup.body, "", Kit::Body(), {0, kTextRowHeight * 0.7F});
  const Ref<Node> reward = Row(popup.body, "Reward", kRewardRowSize.y);
  race.RewardIcon = Picture(reward, "RewardIcon", Sprite("episode_race/reward_1"), kRewardIconSize, {-90, 0});
  race.EndRewardText = Kit::Text(reward, "0", Kit::OnColour(Kit::kTitleSize, Kit::LipOf(Kit::Gold)), {220, 110},
                                 Anchors::Center(), {90, 0});
  const Kit::ButtonParts claim = Translated(Kit::Button(popup.body, Kit::Green, "Claim", {}, kButtonSize));
  claim.node->SetName("Claim");
  const Ref<EpisodeRaceManager> manager(&race);
  // The reward is claimed before ActionFinished. Unlike the OK and No Thanks handlers, this one
  // does not hide its panel itself, so that is left to the manager's calls.
  claim->onClick.Add(manager, [manager] {
    manager->ClaimRaceReward();
    manager->ActionFinished();
  });
}

// Shown for a race without a prize, so it has one fixed trophy and text, and its button pays
// nothing.
void BuildLostPanel(Ref<Node> root, EpisodeRaceManager& race) {
  const Kit::PopupParts popup = Panel(root, "EndLostPanel", "Race Over");
  popup.close->node->SetActive(false);
  race.EndLostPanel = popup.node;
  const Ref<Node> trophyRow = Row(popup.body, "Trophy", kTrophyRowHeight);
  // Trophy sprites are numbered by place, so this is the one for last place among five.
  race.TrophyLostIcon = Picture(trophyRow, "TrophyLostIcon", Sprite("episode_race/trophy_5"), kTrophySize);
  race.TrophyLostText = Translated(
      Kit::Text(popup.body, "The others were faster this time. Race again tomorrow!", Kit::Body(), {0, 160}));
  const Kit::ButtonParts ok = Translated(Kit::Button(popup.body, Kit::Green, "OK", {}, kButtonSize));
  ok.node->SetName("OK");
  const Ref<EpisodeRaceManager> manager(&race);
  ok->onClick.Add(manager, [manager] {
    manager->ToggleEndLostPanel(false);
    manager->ActionFinished();
  });
}

// Builds the small view: one line per contestant with a face, a bar and a medal. The faces,
// avatars and medals go both to the minimap controller and to the manager's shared lists where the
// look can change.
void BuildMinimap(Ref<Node> root, EpisodeRaceManager& race) {
  const Ref<Image> plate =
      NewImage(root, Sprite("episode_race/minimap"), Anchors::Bottom(), kMinimapSize, {0, kMinimapBottom});
  plate->node->SetName("RaceMinimap");
  plate->type = ImageType::Sliced;
  // The controller sits on the screen's root and not on the plate it controls, because the plate
  // starts inactive and hiding it must not switch the controller off.
  const Ref<RaceMinimapController> minimap = root->Add<RaceMinimapController>();
  minimap->RaceMinimap = plate->node;
  Picture(plate->node, "Flag", Sprite("episode_race/race_flag"), kMinimapFlagSize, {0, kMinimapFlagY}, Anchors::Top());
  const Ref<Node> bars = NewPanel(plate->node, Anchors::Stretch(), Vec2(0), Vec2(0), "Bars");
  for (int i = 0; i <= EpisodeRace::kBotsCount; ++i) {
    // The lines go down from the plate's top at -110, -154, -198, -242 and -286, which leaves 44
    // under the last one on a plate 330 tall.
    const float y = kMiniBarTop - kMiniBarStep * static_cast<float>(i);
    const Ref<Node> line = NewPanel(bars, Anchors::Top(), {kMinimapSize.x, kMiniBarStep}, {0, y}, "Bar");
    const Ref<ContestantMinimapSliderController> bar = line->Add<ContestantMinimapSliderController>();
    bar->Slider = Kit::ProgressBar(line, kMiniBarSize);
    RectOf(bar->Slider->node)->SetAnchoredPosition({18, 0});
    if (bar->Slider->label) bar->Slider->label->node->SetActive(false);
    const Ref<Image> face =
        Picture(line, "Face", Sprite(i == 0 ? "episode_race/racer" : "flags/generic"), kMiniFaceSize, {-58, 0});
    minimap->ContestantAvatars.push_back(face);
    // Same place and size as the face, so switching between them moves nothing.
    const Ref<Node> avatar = NewPanel(line, Anchors::Center(), kMiniFaceSize, {-58, 0}, "NewAvatarParent");
    avatar->SetActive(false);
    // Here the picture's own node serves as the old holder; there is no separate parent and no
    // flag frame as in ContestantLook.
    race.OldAvatarParents.push_back(face->node);
    race.NewAvatarParents.push_back(avatar);
    // The player is skipped here but not in ContestantAvatars, so the two lists are one entry
    // apart.
    if (i > 0) minimap->SeededAvatars.push_back(avatar);
    if (i == 0) race.PlayerAvatarHolders.push_back(avatar);
    bar->ContestantMedal = Picture(line, "Medal", Sprite("episode_race/medal_1"), kMiniMedalSize, {70, 0});
    bar->ContestantMedal->node->SetActive(false);
    minimap->ContestantSliders.push_back(bar);
    // The same image is also held by the bar's controller, so a change through either one shows in
    // both.
    minimap->ContestantMedals.push_back(bar->ContestantMedal);
  }
  // Stretched over the whole plate, so that a tap anywhere on the small view opens the progress
  // panel.
  const Ref<popcomb::Button> open = NewButton(plate->node, "OpenRace", Anchors::Stretch(), Vec2(0));
  const Ref<EpisodeRaceManager> manager(&race);
  open->onClick.Add(manager, [manager] { manager->ToggleProgressPanel(true); });
  plate->node->SetActive(false);
}

}  // namespace

// Describes how to build the screen: the function given to the template runs once a root node is
// there. Sprites and backdrop come first, then the views, and EpisodePanels last, when the tree it
// opens is complete.
Ombrelix::ScreenTemplate EpisodeRaceTemplate() {
  return Ombrelix::ScreenTemplate::Of<EpisodePanels>([](Ref<Node> root) {
    root->SetName("EpisodeRace");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    // Both the manager and the minimap controller on this root are Injectable and get their
    // services through it.
    root->Add<Ombrelix::AutoInjector>();
    const Ref<EpisodeRaceManager> race = root->Add<EpisodeRaceManager>();
    race->pseudoPool = PseudoPool::Load("bot_names");
    // Place 1 goes to index 0. Trophies and rewards cover all five places, but medals and end
    // texts only the first three, so a place of 4 or 5 has to be checked before those are indexed.
    for (int place = 1; place <= EpisodeRace::kBarsCount; ++place) {
      race->TrophySprites.emplace_back("episode_race/trophy_" + std::to_string(place));
      race->RewardSprites.emplace_back("episode_race/reward_" + std::to_string(place));
    }
    for (int place = 1; place <= EpisodeRace::kPrizedPlaces; ++place) {
      race->MedalSprites.emplace_back("episode_race/medal_" + std::to_string(place));
      race->EndPanelDescriptions.emplace_back(kEndDescriptions[place - 1]);
    }
    // Made before the panels so that it lies behind them; it is the only dimming, as each popup's
    // own is turned off.
    const Ref<Image> backdrop = NewBox(root, Kit::Palette::kDim, Anchors::Stretch());
    backdrop->node->SetName("Background");
    backdrop->node->SetActive(false);
    race->Background = backdrop;
    // The call order fixes the order inside the shared lists. PlayerAvatarHolders gets start
    // panel, progress panel and minimap at 0, 1 and 2, and OldAvatarParents gets nine, five and
    // five entries in turn.
    BuildStartPanel(root, *race);
    BuildProgressPanel(root, *race);
    BuildEndPanel(root, *race);
    BuildLostPanel(root, *race);
    BuildMinimap(root, *race);
    root->Add<EpisodePanels>();
    // Woken only when the screen opens itself, so that it starts once, with the scene's bindings in place.
    root->SetActive(false);
  });
}

}  // namespace popcomb
