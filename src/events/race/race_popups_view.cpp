/*
 * Builds the race overlay and five popups as node trees, one function for each, and reads no race
 * state itself. The builder inside a ScreenTemplate stretches its root with CoverLayer, adds the
 * screen component, makes the panels and stores their labels, images and nodes in that component's
 * public fields, through which the screen then works. Buttons do nothing but call the screen's
 * OnClick methods. The popups also start from Kit::Popup and end with Dress, which sets their
 * transitions; the overlay does neither.
 */
#include "events/race/race_popups_view.h"

#include <string>

#include "engine/ui/alpha_group.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_particles.h"
#include "events/race/race_escape_popup.h"
#include "events/race/race_finding_players_popup.h"
#include "events/race/race_scene_card.h"
#include "events/race/race_scene_overlay.h"
#include "events/race/race_start_popup.h"
#include "events/race/race_tutorial_popup.h"
#include "events/race/race_win_popup.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr Vec2 kTopPanelSize{1020, 300};
constexpr Vec2 kCounterSize{300, 96};
constexpr Vec2 kTimerSize{330, 96};
constexpr float kDotsHeight = 80;
// A race of 21 plain, 3 escape and 1 finish dots would take 630 + 150 + 62, plus 24 gaps of 4: 938
// of the 980 that the Dots panel has. Wider dots or gaps lower the number that fit.
constexpr float kDotsSpacing = 4;
constexpr Vec2 kDotSize{30, 30};
constexpr Vec2 kEscapeDotSize{50, 50};
constexpr float kEscapeTextHeight = 150;
constexpr Vec2 kFinishDotSize{62, 62};
constexpr Vec2 kBottomButton{150, 140};
constexpr Vec2 kDebugButton{300, 110};
constexpr Vec2 kBannerLineSize{960, 150};

constexpr Color kDotReached = Color::Hex(0xffc83a);
constexpr Color kDotNotReached = Color::Hex(0x8f86b8);

constexpr Vec2 kPopupCard{110, 138};
constexpr Vec2 kSmallCard{84, 105};
constexpr float kCardText = 80;
constexpr float kSmallCardText = 60;
// The win screen's row of co-winners: nine cards across the popup's width.
constexpr Vec2 kWinnerCard{72, 90};
constexpr float kWinnerCardText = 52;
constexpr Vec2 kPrizePill{380, 100};
constexpr float kRowHeight = 150;
// Only whole rows are dealt, since the division drops the rest: 17 cards at 5 a row would still
// give 3 rows and 15 cards. The heights of the Deal and Cards panels count on 3 rows, so a fourth
// needs them raised too.
constexpr int kDealtCards = 15;
constexpr int kDealtEachRow = 5;
constexpr int kSharedCards = 9;
constexpr Vec2 kBoosterSize{130, 130};

// The cards that the popups deal and show, coloured as the race's field.
constexpr Color kDealColours[] = {Color::Hex(0xff6b6b), Color::Hex(0x5ab0ff), Color::Hex(0xffd23f),
                                  Color::Hex(0x6ee36a), Color::Hex(0xb07cff), Color::Hex(0xff9a4a)};
// The backdrop behind the dealt cards, one per art style.
constexpr Color kDealBg[] = {Color::Hex(0xdff4ff), Color::Hex(0xffe9d6)};
// Pairs with kDealBg by position: the popup looks both lists up with the same style and each
// list's own length, so a style added to one needs its entry in the other.
constexpr Color kDealOutline[] = {Color::Hex(0x3aa8e8), Color::Hex(0xf08a4a)};

// Gives the screen two animator transitions on the same root. Each component carries a single
// StateName, so opening and closing need one each: the first keeps its default state and the
// second is set to Hide.
void Dress(Ref<Node> root, Ombrelix::UIScreenBase& screen) {
  screen.animIn = root->Add<Ombrelix::TransitionWithAnimator>();
  const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
  out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
  screen.animOut = out;
}

// Makes the root fill its parent: stretched anchors tie it to the parent's edges, and a size delta
// of 0 leaves no margin. The RectTransform is fetched or added first, as RectOf then relies on it.
void CoverLayer(Ref<Node> root, const char* name) {
  root->SetName(name);
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
  RectOf(root)->SetSizeDelta(Vec2(0));
  root->Add<Ombrelix::AutoInjector>();
}

// A strip with a height but no layout group, so its children keep their own anchors and may
// overlap, as in the Deal panel. RowOf is for children side by side.
Ref<Node> Line(Ref<Node> body, const char* name, float height) {
  return NewPanel(body, Anchors::Top(), {0, height}, Vec2(0), name);
}

Ref<Node> RowOf(Ref<Node> body, const char* name, float height, float spacing) {
  const Ref<Node> row = Line(body, name, height);
  row->Add<popcomb::Row>()->spacing = spacing;
  return row;
}

// A player's card in a popup: the same tile as in the race scene.
Ref<BRRacePlayerCard> PopupCard(Ref<Node> parent, Vec2 size, float textSize, const std::string& letter, Color colour,
                                const char* name = "Card") {
  const Ref<Node> node = NewPanel(parent, Anchors::Center(), size, Vec2(0), name);
  // DealCards looks for this group on the card's own node to start the card at alpha 0, so it has
  // to sit here and not on the background child.
  node->Add<AlphaGroup>();
  const Ref<BRRacePlayerCard> card = node->Add<BRRacePlayerCard>();
  card->bg = NewImage(node, Sprite("race/card"), Anchors::Stretch());
  card->bg->type = ImageType::Sliced;
  // Every image made in this file has its raycastTarget off, so pictures and frames take no
  // touches; the buttons come from the kit.
  card->bg->raycastTarget = false;
  card->nameText = Kit::Text(card->bg->node, letter, Kit::OnColour(textSize, Kit::Palette::kInk), size * 0.9F);
  card->SetBgColor(colour);
  return card;
}

Ref<Label> PrizePill(Ref<Node> body, const char* name) {
  const Ref<Node> row = Line(body, name, kPrizePill.y + 20);
  return Kit::Pill(row, Sprite("icons/coin"), "0", Kit::WithoutPlus, kPrizePill, "GrandPrize").label;
}

// Builds a burst on a point at the parent's centre and leaves its node switched off. Turning the
// node on is what shows it, as DealCards does at the end of its count, so the node is returned and
// not the particle component.
Ref<Node> Sparkles(Ref<Node> parent, const char* name) {
  const Ref<UIParticles> glints = NewPanel(parent, Anchors::Center(), Vec2(0), Vec2(0), name)->Add<UIParticles>();
  // A reference, so that the lines below change the system itself and not a copy.
  ParticleSettings& settings = glints->system.settings;
  settings.duration = 0.1F;
  settings.bursts = {{0, 26}};
  // Glints live 0.5 to 0.9 seconds, and both their size and their alpha reach 0 at the end of that
  // life, so none pops out of sight.
  settings.lifetime = {0.5F, 0.9F};
  settings.speed = {220, 520};
  settings.startSize = {26, 48};
  settings.sizeOverLife = Curve::Line(1, 0);
  settings.spin = {-200, 200};
  settings.startColor = Color::Hex(0xfff3a0);
  settings.colorOverLife = Gradient(Color::Hex(0xfff8d0), Color::Hex(0xffb000).WithAlpha(0));
  settings.sprite = Sprite("cities/sparkle");
  glints->node->SetActive(false);
  return glints->node;
}

Ref<Node> Picture(Ref<Node> body, const char* sprite, float height) {
  const Ref<Image> image = NewImage(body, Sprite(sprite), Anchors::Center(), {0, height});
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image->node;
}

// Returns a builder that runs for each dot made from it, after this function has returned, so it
// holds copies. The sprite is copied as a bare pointer: pass a string literal or other text that
// outlives the template.
Template DotTemplate(const char* sprite, Vec2 size) {
  return [sprite, size](Ref<Node> root) {
    root->SetName("Dot");
    root->GetOrAdd<RectTransform>()->SetSizeDelta(size);
    const Ref<Image> image = NewImage(root, Sprite(sprite), Anchors::Stretch());
    image->raycastTarget = false;
  };
}

}  // namespace

Ombrelix::ScreenTemplate BRRaceScreenUIManagerTemplate() {
  return Ombrelix::ScreenTemplate::Of<BRRaceScreenUIManager>([](Ref<Node> root) {
    CoverLayer(root, "BRRaceScreenUIManager");
    const Ref<BRRaceScreenUIManager> screen = root->Add<BRRaceScreenUIManager>();

    // The top: the title on a gold plate, the two counters and the timer on a violet panel, the dots under it.
    const Ref<Node> top = NewPanel(root, Anchors::Top(), kTopPanelSize, {0, -70}, "TopPanel");
    const Ref<Image> frame = NewImage(top, Sprite("kit/popup_frame"), Anchors::Stretch());
    frame->type = ImageType::Sliced;
    frame->raycastTarget = false;
    const Ref<Image> plate = NewImage(top, Sprite("kit/title_plate"), Anchors::Top(), {640, 120}, {0, 40});
    plate->type = ImageType::Sliced;
    plate->raycastTarget = false;
    screen->title = Kit::Text(plate->node, "RACE", Kit::Title(Kit::Palette::kBrown), {600, 100});
    const Ref<Node> counters = NewPanel(top, Anchors::Center(), {960, 110}, {0, 10}, "Counters");
    counters->Add<popcomb::Row>()->spacing = 24;
    screen->levelsText =
        Kit::Pill(counters, Sprite("race/dot_finish"), "0/25", Kit::WithoutPlus, kCounterSize, "Levels").label;
    screen->playersText =
        Kit::Pill(counters, Sprite("race/players"), "100/100", Kit::WithoutPlus, kCounterSize, "Players").label;
    const Kit::PillParts timer = Kit::Pill(counters, Sprite("race/clock"), "", Kit::WithoutPlus, kTimerSize, "Timer");
    screen->timerPanel = timer.node;
    screen->eventTimer = timer.label;
    // The effects hang on the counters' labels, so levelsText and playersText must be set before
    // these lines read their nodes.
    screen->levelsCountEffect = Sparkles(screen->levelsText->node, "LevelsEffect");
    screen->playersCountEffect = Sparkles(screen->playersText->node, "PlayersEffect");
    const Ref<Node> dots = NewPanel(top, Anchors::Bottom(), {kTopPanelSize.x - 40, kDotsHeight}, {0, 24}, "Dots");
    const Ref<popcomb::Row> dotRow = dots->Add<popcomb::Row>();
    dotRow->spacing = kDotsSpacing;
    // No dot is made here. The overlay gets an empty row, a template for each of the three kinds
    // and the two colours, as DotTemplate sets no tint.
    screen->dotsPanel = dots;
    screen->dotReachedColor = kDotReached;
    screen->dotNotReachedColor = kDotNotReached;
    screen->normalDotTemplate = DotTemplate("race/dot", kDotSize);
    screen->escapeDotTemplate = DotTemplate("race/dot_escape", kEscapeDotSize);
    screen->finishDotTemplate = DotTemplate("race/dot_finish", kFinishDotSize);
    screen->topPanel = top;

    // The line under the top: how the race goes on, or that it is lost.
    const Ref<Node> note = NewPanel(root, Anchors::Top(), {900, 120}, {0, -400}, "Note");
    const Ref<Image> noteBack = NewImage(note, Sprite("kit/pill"), Anchors::Stretch());
    noteBack->type = ImageType::Sliced;
    noteBack->raycastTarget = false;
    const TextStyle noteStyle = Kit::OnColour(Kit::kSmallSize, Kit::Palette::kInk);
    screen->beatLevelsTextGO =
        Translated(Kit::Text(note, "Beat levels on your first try to stay in the race!", noteStyle, {840, 100}))->node;
    screen->loseTextGO =
        Translated(Kit::Text(note, "You are out of this race! Tap to go home.", noteStyle, {840, 100}))->node;
    // Both messages fill the same place on the pill, so only one should be active at a time; the
    // screen starts with the one about staying in.
    screen->loseTextGO->SetActive(false);
    screen->notePanel = note;

    // The bottom: home and the rules; over the banner's line.
    const Kit::ButtonParts exit = Kit::IconButton(root, Kit::Red, Sprite("nav/home"), "Exit", kBottomButton);
    RectOf(exit.node)->SetAnchors(Anchors::BottomLeft());
    // Home and rules share a height of 300, the banner's 150 plus 150 more. Across, home takes 50
    // to 200 and the rules start at 230, which leaves a gap of 30.
    RectOf(exit.node)->SetAnchoredPosition({50, kBannerLineSize.y + 150});
    exit->onClick.Add(screen, [screen] { screen->OnClickExit(); });
    screen->exitButton = exit.node;
    const Kit::ButtonParts hint = Kit::IconButton(root, Kit::Violet, Sprite("race/rules"), "Rules", kBottomButton);
    RectOf(hint.node)->SetAnchors(Anchors::BottomLeft());
    RectOf(hint.node)->SetAnchoredPosition({230, kBannerLineSize.y + 150});
    hint->onClick.Add(screen, [screen] { screen->OnClickHintButton(); });
    screen->hintButton = hint.node;

    // For developers: win the level, or every level but the last.
    const Ref<Node> debug =
        NewPanel(root, Anchors::Right(), {kDebugButton.x, 2 * kDebugButton.y + 20}, {-40, 0}, "Debug");
    // The panel is as high as its two buttons and this gap: 2 * 110 + 20 = 240. A third button
    // needs another 130.
    debug->Add<Column>()->spacing = 20;
    const Kit::ButtonParts skip = Kit::Button(debug, Kit::Violet, "Skip Level", {}, kDebugButton);
    skip->onClick.Add(screen, [screen] { screen->OnClickSkipLevel(); });
    screen->skipLevelButton = skip.node;
    const Kit::ButtonParts win = Kit::Button(debug, Kit::Violet, "Win Race", {}, kDebugButton);
    win->onClick.Add(screen, [screen] { screen->OnClickWInEvent(); });
    screen->winEventButton = win.node;
  });
}

// Holds one panel for an open race and one for the wait until the next. Lines that depend on the
// case are stored as nodes, so that a whole line can be switched off, and the timers as labels, so
// that their text can change.
Ombrelix::ScreenTemplate BRRaceStartPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<BRRaceStartPopup>([](Ref<Node> root) {
    CoverLayer(root, "BRRaceStartPopup");
    const Kit::PopupParts popup = Kit::Popup(root, "Race");
    popup.node->SetName("Race Start");
    // Switches off only the popup node's own image; the node and everything under it stay. A popup
    // without such an image is left as it is.
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
    const Ref<BRRaceStartPopup> screen = root->Add<BRRaceStartPopup>();
    screen->eventTitleText = popup.title;
    const Ref<Image> splash = NewImage(popup.body, Sprite("race/splash_tropic"), Anchors::Center(), {0, 340});
    splash->preserveAspect = true;
    splash->raycastTarget = false;
    screen->eventSplash = splash;
    screen->eventMainSplash = {Sprite("race/splash_tropic"), Sprite("race/splash_sunset")};
    Translated(Kit::Text(popup.body, "Grand prize, shared by the last ones standing:", Kit::Body()));
    screen->grandPriceCurrencyText = PrizePill(popup.body, "Prize");

    // While a race can start: why, how long, and the start button inside.
    const Ref<Node> available = NewPanel(popup.body, Anchors::Top(), {0, 380}, Vec2(0), "RaceAvailable");
    available->Add<Column>()->stretchesChildren = true;
    screen->raceAvailableText =
        Translated(
            Kit::Text(available,
                      "Win levels on your first try and outlast the other players! The race is open for:", Kit::Body()))
            ->node;
    screen->raceMissedText =
        Translated(Kit::Text(available, "Time ran out on your race! A new one is open for:", Kit::Body()))->node;
    const Ref<Node> availableTimer = Line(available, "Timer", kTimerSize.y + 20);
    screen->raceAvailableTimer =
        Kit::Pill(availableTimer, Sprite("race/clock"), "", Kit::WithoutPlus, kTimerSize, "Timer").label;
    const Ref<Node> startRow = Line(available, "StartRow", 170);
    const Kit::ButtonParts start = Translated(Kit::Button(startRow, Kit::Green, "Start"));
    start->onClick.Add(screen, [screen] { screen->OnClickStartEvent(); });
    screen->startBtn = start.node;
    screen->raceAvailablePanel = available;

    // While none can: the lost race or the days without one, and the time to the next.
    const Ref<Node> next = NewPanel(popup.body, Anchors::Top(), {0, 260}, Vec2(0), "NextRace");
    next->Add<Column>()->stretchesChildren = true;
    screen->raceLostText = Translated(Kit::Text(next, "You dropped out! The next race starts in:", Kit::Body()))->node;
    screen->adventurePendingText =
        Translated(Kit::Text(next, "A new race is coming! It starts in:", Kit::Body()))->node;
    const Ref<Node> nextTimer = Line(next, "Timer", kTimerSize.y + 20);
    screen->nextRaceAvailableTimer =
        Kit::Pill(nextTimer, Sprite("race/clock"), "", Kit::WithoutPlus, kTimerSize, "Timer").label;
    screen->nextRaceAvailablePanel = next;
    // The next-race panel starts hidden, so until the screen decides otherwise the popup shows a
    // race as open.
    next->SetActive(false);

    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    Dress(root, *screen);
  });
}

// Fills the fields that OnOpening and DealCards read. Both skip a field left null, so a forgotten
// one shows up as a missing piece of the popup and not as a crash.
Ombrelix::ScreenTemplate BRRaceFindingPlayersPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<BRRaceFindingPlayersPopup>([](Ref<Node> root) {
    CoverLayer(root, "BRRaceFindingPlayersPopup");
    const Kit::PopupParts popup = Kit::Popup(root, "RACE");
    popup.node->SetName("Finding Players");
    const Ref<BRRaceFindingPlayersPopup> screen = root->Add<BRRaceFindingPlayersPopup>();
    screen->myCanvasGroup = popup.node->GetOrAdd<AlphaGroup>();
    screen->eventTitleText = popup.title;
    screen->coinsText = PrizePill(popup.body, "Prize");
    Translated(Kit::Text(popup.body, "Finding players...", Kit::Body()));

    const Ref<Node> deal = Line(popup.body, "Deal", 3 * kRowHeight + 40);
    // The outline is the full panel, made first so that the backdrop lies over it. The backdrop is
    // 16 smaller each way, which leaves a rim of 8 on every side in the outline's colour.
    const Ref<Image> outline = NewImage(deal, Sprite("race/deal_panel"), Anchors::Stretch());
    outline->type = ImageType::Sliced;
    outline->raycastTarget = false;
    const Ref<Image> back = NewImage(deal, Sprite("race/deal_panel"), Anchors::Stretch(), {-16, -16});
    back->type = ImageType::Sliced;
    back->raycastTarget = false;
    screen->findingPlayerBgOutline = outline;
    screen->findingPlayerBg = back;
    screen->findingPlayersBgColors.assign(std::begin(kDealBg), std::end(kDealBg));
    screen->findingPlayersBgOutlineColors.assign(std::begin(kDealOutline), std::end(kDealOutline));
    // Three rows of 135 with two gaps of 8 come to 421, inside the 450 given here; the strip
    // around it adds 40 more.
    const Ref<Node> grid = NewPanel(deal, Anchors::Center(), {0, 3 * kRowHeight}, Vec2(0), "Cards");
    grid->Add<Column>()->spacing = 8;
    for (int row = 0; row < kDealtCards / kDealtEachRow; ++row) {
      const Ref<Node> line = RowOf(grid, "Row", kSmallCard.y + 30, 30);
      for (int i = 0; i < kDealtEachRow; ++i) {
        const int index = row * kDealtEachRow + i;
        // Steps through the alphabet by 7 from D: 0 gives D, 1 K, 2 R, 3 Y, and 4 wraps round (31
        // % 26 = 5) to F. As 7 and 26 share no factor, no letter comes twice in the first 26
        // cards.
        const std::string letter(1, static_cast<char>('A' + (index * 7 + 3) % 26));
        // Six colours over rows of five shift by one each row, so a card doesn't get the colour of
        // the one above it: index 0 takes colour 0, and index 5, right below, colour 5.
        const Ref<BRRacePlayerCard> card =
            PopupCard(line, kSmallCard, kSmallCardText, letter, kDealColours[index % std::size(kDealColours)]);
        // The cards are dealt in the order of this list, so row by row.
        screen->playerCardsList.push_back(card->node);
      }
    }
    const Ref<Node> count = RowOf(popup.body, "Count", 130, 30);
    // OnOpening gives this card the player's name and colour if there is a BRRaceManager; without
    // one it stays a white Y.
    screen->mainPlayerCard = PopupCard(count, kSmallCard, kSmallCardText, "Y", Color::Hex(0xffffff), "You");
    screen->playersCountText =
        Kit::Pill(count, Sprite("race/players"), "0/100", Kit::WithoutPlus, kCounterSize, "Players").label;
    screen->countEndEffect = Sparkles(screen->playersCountText->node, "CountEffect");

    const Ref<Node> goRow = Line(popup.body, "GoRow", 170);
    const Kit::ButtonParts go = Translated(Kit::Button(goRow, Kit::Green, "Let's Go!"));
    go->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    // The cross ends in the same OnClickClose as the button, so the scene's check runs whichever
    // way the player leaves.
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    Dress(root, *screen);
  });
}

Ombrelix::ScreenTemplate BRRaceTutorialPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<BRRaceTutorialPopup>([](Ref<Node> root) {
    CoverLayer(root, "BRRaceTutorialPopup");
    const Kit::PopupParts popup = Kit::Popup(root, "RACE");
    popup.node->SetName("Race Rules");
    const Ref<BRRaceTutorialPopup> screen = root->Add<BRRaceTutorialPopup>();
    screen->myCanvasGroup = popup.node->GetOrAdd<AlphaGroup>();
    // The title goes to the screen to write, so it isn't passed through Translated; the escape and
    // win popups have fixed titles, which are.
    screen->eventTitleText = popup.title;
    const Ref<Node> you = Line(popup.body, "You", kPopupCard.y + 20);
    screen->mainPlayer = PopupCard(you, kPopupCard, kCardText, "Y", Color::Hex(0xffffff), "You");
    Translated(Kit::Text(popup.body, "Win levels on your first try to jump to the next island.", Kit::Body()));
    Translated(Kit::Text(popup.body, "Lose once and your card sinks: the race is over for you.", Kit::Body()));
    Translated(Kit::Text(popup.body, "At an escape island you may take the boat home with boosters.", Kit::Body()));
    Translated(
        Kit::Text(popup.body, "Reach the treasure and share the grand prize with the others left:", Kit::Body()));
    screen->coinsText = PrizePill(popup.body, "Prize");
    const Ref<Node> okRow = Line(popup.body, "OkRow", 170);
    const Kit::ButtonParts ok = Translated(Kit::Button(okRow, Kit::Green, "Got It!"));
    ok->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    Dress(root, *screen);
  });
}

Ombrelix::ScreenTemplate BRRaceEscapePopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<BRRaceEscapePopup>([](Ref<Node> root) {
    CoverLayer(root, "BRRaceEscapePopup");
    const Kit::PopupParts popup = Translated(Kit::Popup(root, "Escape Island"));
    popup.node->SetName("Race Escape");
    // The choice has to be made: only its two buttons close it.
    popup.close->node->SetActive(false);
    const Ref<BRRaceEscapePopup> screen = root->Add<BRRaceEscapePopup>();
    Picture(popup.body, "race/boat", 220);
    // Two lines at full size: the choice is the whole point of the popup.
    Translated(Kit::Text(popup.body, "Sail home now with these boosters, or stay in the race for the grand prize!",
                         Kit::Body(), {0, kEscapeTextHeight}));
    const Ref<Node> boosters = RowOf(popup.body, "Boosters", kBoosterSize.y + 20, 40);
    // Builds one booster and hands its image and count back through the pointers, so the three
    // calls differ only in the name and the fields they fill. It may capture by reference because
    // it is called only inside this builder, unlike the click handlers, which outlive it and hold
    // their own copy of the screen reference.
    const auto booster = [&](const char* name, Ref<Image>* image, Ref<Label>* text) {
      *image = NewImage(boosters, Sprite("screens/booster_bomb"), Anchors::Center(), kBoosterSize);
      (*image)->node->SetName(name);
      (*image)->preserveAspect = true;
      (*image)->raycastTarget = false;
      *text = Kit::Text((*image)->node, "x1", Kit::OnColour(Kit::kCounterSize, Kit::Palette::kInk), {120, 70},
                        Anchors::BottomRight(), {20, -10});
    };
    booster("Booster1", &screen->booster1image, &screen->booster1text);
    booster("Booster2", &screen->booster2image, &screen->booster2text);
    booster("Booster3", &screen->booster3image, &screen->booster3text);
    screen->grandPriceCurrencyText = PrizePill(popup.body, "Prize");
    const Ref<Node> timer = Line(popup.body, "Timer", kTimerSize.y + 20);
    screen->raceAvailableTimer =
        Kit::Pill(timer, Sprite("race/clock"), "", Kit::WithoutPlus, kTimerSize, "Timer").label;
    const Ref<Node> buttons = RowOf(popup.body, "Buttons", 170, 30);
    const Kit::ButtonParts stay = Translated(Kit::Button(buttons, Kit::Green, "Stay", {}, {360, 140}));
    stay->onClick.Add(screen, [screen] { screen->OnClickStay(); });
    const Kit::ButtonParts escape = Translated(Kit::Button(buttons, Kit::Red, "Escape", {}, {360, 140}));
    escape->onClick.Add(screen, [screen] { screen->OnClickEscape(); });
    Dress(root, *screen);
  });
}

Ombrelix::ScreenTemplate BRRaceWinScreenTemplate() {
  return Ombrelix::ScreenTemplate::Of<BRRaceWinScreen>([](Ref<Node> root) {
    CoverLayer(root, "BRRaceWinScreen");
    const Kit::PopupParts popup = Translated(Kit::Popup(root, "You Won!"));
    popup.node->SetName("Race Won");
    // With the cross hidden, Claim is the only button here that reaches the screen.
    popup.close->node->SetActive(false);
    const Ref<BRRaceWinScreen> screen = root->Add<BRRaceWinScreen>();
    Picture(popup.body, "race/chest", 260);
    screen->grandPrizeText = PrizePill(popup.body, "Prize");
    const Ref<Node> you = RowOf(popup.body, "You", kPopupCard.y + 20, 30);
    screen->mainPlayerCard = PopupCard(you, kPopupCard, kCardText, "Y", Color::Hex(0xffffff), "You");
    screen->coinsWonPanel = NewPanel(you, Anchors::Center(), {360, 120}, Vec2(0), "CoinsWon");
    screen->coinsWonText =
        Kit::Pill(screen->coinsWonPanel, Sprite("icons/coin"), "0", Kit::WithoutPlus, {340, 110}, "Won").label;
    screen->countEndEffect = Sparkles(screen->coinsWonPanel, "CountEffect");
    screen->sharedText = Kit::Text(popup.body, "", Kit::Body(), {0, 140});
    // Nine cards of 72 with eight gaps of 8 take 712 across; a tenth would make it 792.
    const Ref<Node> shared = RowOf(popup.body, "Shared", kWinnerCard.y + 20, 8);
    for (int i = 0; i < kSharedCards; ++i) {
      screen->SharedCardsList.push_back(
          PopupCard(shared, kWinnerCard, kWinnerCardText, "A", kDealColours[i % std::size(kDealColours)]));
    }
    const Ref<Node> claimRow = Line(popup.body, "ClaimRow", 170);
    const Kit::ButtonParts claim = Translated(Kit::Button(claimRow, Kit::Green, "Claim"));
    claim->onClick.Add(screen, [screen] { screen->OnClickClaim(); });
    Dress(root, *screen);
  });
}

}  // namespace popcomb
