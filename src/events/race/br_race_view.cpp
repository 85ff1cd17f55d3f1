/*
 * Builds two objects from code: the race manager, and the home screen's race button with its icon,
 * progress bar, timer, notification mark and landing effect. The manager's template only fills in
 * colours and hands over the button's template, so the button is made later from what the manager
 * carries. The button's template creates each part, then stores it in a field of the
 * BRRaceIndicator on the same root. Parts that wait for their moment (the mark, the flying icon
 * and the sparks) start inactive.
 */
#include "events/race/br_race_view.h"

#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "engine/ui/ui_particles.h"
#include "events/race/br_race_indicator.h"
#include "events/race/br_race_manager.h"
#include "framework/injection/installer.h"
#include "kit/kit.h"

namespace popcomb {
namespace {

// The simulated players' cards: warm and cool tones that read well under a white letter.
constexpr Color kCardColours[] = {
    Color::Hex(0xe8504a), Color::Hex(0xf29a2e), Color::Hex(0x3fb45a), Color::Hex(0x3d8be0),
    Color::Hex(0x8a5ae0), Color::Hex(0xe05aa8), Color::Hex(0x2bb3b0), Color::Hex(0xc7a21e),
};
// The player's own card stands out in gold.
constexpr Color kPlayerCardColour = Color::Hex(0xffc21a);

// One entry per art style: the lagoon, the sunset and the night race.
constexpr Color kBarFillColours[] = {Color::Hex(0x35d0e8), Color::Hex(0xff9a3c), Color::Hex(0xb37cff)};
// Entry n here, in the fill colours and in the icon sprites belongs to one art style, so a new
// style needs an entry at the same place in all three lists.
constexpr Color kBarTrackColours[] = {Color::Hex(0x123a66), Color::Hex(0x5a2412), Color::Hex(0x2a1a5e)};
// The top layer, which follows the bottom one half a second late, in the race's gold.
constexpr Color kBarTopColour = Color::Hex(0xffc21a);
constexpr const char* kIconSprites[] = {"race/indicator_lagoon", "race/indicator_sunset", "race/indicator_night"};

constexpr Vec2 kButtonSize{170, 250};
// Below the wheel in the right column.
constexpr Vec2 kButtonAt{-12, -400};
constexpr Vec2 kIconSize{150, 150};
// Icon, bar and timer are placed from the button's centre and stack without touching: the icon
// reaches down to 40 - 75 = -35, the bar runs from -37 to -67 and the timer from -73 to -119,
// within the button's lower edge at -125. Changing one size or offset means checking its
// neighbours.
constexpr Vec2 kIconAt{0, 40};
constexpr Vec2 kBarSize{150, 30};
constexpr Vec2 kBarAt{0, -52};
constexpr Vec2 kTimerSize{170, 46};
constexpr Vec2 kTimerAt{0, -96};
constexpr Vec2 kBudSize{72, 72};
constexpr Vec2 kBudAt{-10, -10};
// Where the flying icon starts: out over the map, to the button's left.
constexpr Vec2 kFlyFrom{-330, -120};
constexpr float kFlyingScale = 1.3F;
// Added to the icon's resting height, so the icon swings between 40 and 48 and never dips towards
// the bar.
constexpr float kIdleBob = 8;
constexpr float kIdleSeconds = 1.4F;
constexpr float kTimerTextSize = 36;
constexpr int kSparks = 16;

using Kit::Picture;

// Both fills come from here, so they share one shape and differ only in colour and name. Each
// grows from the left as its fillAmount goes from 0 to 1, and shows nothing until that is raised.
Ref<Image> BarLayer(Ref<Node> parent, const char* name, Color colour) {
  const Ref<Image> layer = NewImage(parent, Sprite("race/indicator_bar_fill"), Anchors::Stretch());
  layer->node->SetName(name);
  layer->raycastTarget = false;
  layer->type = ImageType::Filled;
  layer->fillMethod = FillMethod::Horizontal;
  layer->fillOrigin = FillOrigin::Left;
  layer->fillAmount = 0;
  layer->color = colour;
  return layer;
}

// A template of its own, to be passed to Instantiate. It sets only the starting look and place;
// the flight is left to whoever holds the image.
void FlyingIcon(Ref<Node> root) {
  root->SetName("FlyingIcon");
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Center());
  // RectOf needs the RectTransform that the line above makes sure of.
  RectOf(root)->SetSizeDelta(kIconSize);
  RectOf(root)->SetAnchoredPosition(kFlyFrom);
  const Ref<Image> image = root->Add<Image>();
  image->sprite = Sprite(kIconSprites[0]);
  image->raycastTarget = false;
  image->preserveAspect = true;
  // Starts larger than the button's icon: 150 units at 1.3 are 195 across.
  root->SetLocalScale(kFlyingScale);
}

// Sparks thrown off the button when the icon lands.
Ref<Node> LandingSparks(Ref<Node> parent) {
  // The small panel is just a point of origin, set at the icon's centre so that the sparks leave
  // from where the flying icon lands.
  const Ref<Node> holder = NewPanel(parent, Anchors::Center(), Vec2(10), kIconAt, "ExplosionEffect");
  const Ref<UIParticles> sparks = holder->Add<UIParticles>();
  ParticleSettings& settings = sparks->system.settings;
  // All 16 sparks leave in one burst at time 0; none follow.
  settings.bursts = {{0, kSparks}};
  settings.duration = 0.3F;
  settings.lifetime = {0.4F, 0.7F};
  settings.speed = {300, 650};
  settings.spreadAngle = 180;
  settings.gravity = {0, -900, 0};
  settings.startSize = {30, 54};
  settings.spin = {-300, 300};
  settings.colorOverLife = Gradient(kWhite, kWhite.WithAlpha(0));
  settings.sprite = Sprite("race/indicator_spark");
  // Kept inactive so that the burst does not go off while the button is being built.
  holder->SetActive(false);
  return holder;
}

}  // namespace

void BRRaceManagerTemplate(Ref<Node> root) {
  root->SetName("BRRaceManager");
  root->Add<Ombrelix::AutoInjector>();
  const Ref<BRRaceManager> manager = root->Add<BRRaceManager>();
  manager->cardsBgColors.assign(std::begin(kCardColours), std::end(kCardColours));
  manager->playerBgColor = kPlayerCardColour;
  // Stores the template without running it, so no button exists yet after this.
  manager->raceIndicatorTemplate = BRRaceIndicatorTemplate;
}

void BRRaceIndicatorTemplate(Ref<Node> root) {
  root->SetName("BRRaceIndicator");
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Top());
  RectOf(root)->SetSizeDelta(kButtonSize);
  RectOf(root)->SetAnchoredPosition(kButtonAt);
  const Ref<BRRaceIndicator> indicator = root->Add<BRRaceIndicator>();

  // The bob moves this wrapper and not the picture inside it, so the icon's own position stays at
  // zero and can be changed without fighting the tween.
  const Ref<Node> idle = NewPanel(root, Anchors::Center(), kIconSize, kIconAt, "Idle");
  indicator->mainIcon = Picture(idle, "Icon", Sprite(kIconSprites[0]), kIconSize, Vec2(0));
  // Loops of -1 with Yoyo repeat for good, up for 1.4 seconds and back down for the same time.
  Tween(idle).AnchoredMoveY(kIconAt.y + kIdleBob, kIdleSeconds).Ease(Ease::InOutSine).Loops(-1, Loop::Yoyo);

  const Ref<Node> bar = NewPanel(root, Anchors::Center(), kBarSize, kBarAt, "ProgressBar");
  // Track, bottom fill and top fill are made in the order in which they stack, so keep that order
  // when adding a layer.
  const Ref<Image> track = NewImage(bar, Sprite("race/indicator_bar_track"), Anchors::Stretch());
  track->raycastTarget = false;
  indicator->progressFillerBg = track;
  indicator->progressFillerBottom = BarLayer(bar, "FillBottom", kBarFillColours[0]);
  indicator->progressFillerTop = BarLayer(bar, "FillTop", kBarTopColour);

  // The text starts empty and is stored in the indicator for the countdown.
  indicator->timerText = Kit::Text(root, "", Kit::OnColour(kTimerTextSize, Kit::LipOf(Kit::Blue)), kTimerSize,
                                   Anchors::Center(), kTimerAt);
  indicator->timerText->node->SetName("Timer");
  // "23h 59m 59s" is wider than the button, which stands at the screen's right edge: the line reaches out to the
  // left instead of past the edge.
  indicator->timerText->style.isWrapped = false;
  indicator->timerText->style.align = TextAlign::Right;

  // Stretched over the root, so the whole 170 by 250 area takes the tap and not just the icon.
  const Ref<popcomb::Button> button = NewButton(root, "BRRaceIndicatorButton", Anchors::Stretch(), Vec2(0));
  button->onClick.Add(indicator, [indicator] { indicator->OnClickBRRaceIndicator(); });

  const Ref<Image> bud = Picture(root, "NotificationBud", Sprite("nav/bubble"), kBudSize, kBudAt, Anchors::TopRight());
  Kit::Text(bud->node, "!", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Red)), kBudSize);
  indicator->NotificationBud = bud->node;
  bud->node->SetActive(false);

  const Ref<Node> flying = Instantiate(FlyingIcon, root);
  // The indicator gets the Image, not the node, so its sprite can be swapped directly.
  indicator->flyingIcon = flying->Get<Image>();
  flying->SetActive(false);
  indicator->explosionEffect = LandingSparks(root);

  // The icon and the bottom fill were built with entry 0 of their lists; the indicator gets all
  // three entries here, in the same order, so that one style index fits each list.
  for (const char* sprite : kIconSprites) indicator->eventIcons.emplace_back(sprite);
  indicator->progressFillerBottomColors.assign(std::begin(kBarFillColours), std::end(kBarFillColours));
  indicator->progressFillerBgColors.assign(std::begin(kBarTrackColours), std::end(kBarTrackColours));
}

}  // namespace popcomb
