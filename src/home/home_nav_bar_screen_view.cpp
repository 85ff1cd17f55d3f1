#include "home/home_nav_bar_screen_view.h"
#include "home/drifting_clouds.h"

#include "economy/energy_buttons.h"
#include "economy/energy_view.h"
#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "home/avatar_view.h"
#include "home/diorama_canvas_manager_view.h"
#include "home/gallery_view.h"
#include "home/home_nav_bar_screen.h"
#include "home/saga_feature_icons.h"
#include "home/saga_map_view.h"
#include "kit/kit.h"
#include "rewards/calendar_screens.h"
#include "rewards/calendar_screens_view.h"
#include "rewards/quests_view.h"
#include "rewards/wheel_view.h"

namespace popcomb {
namespace {

constexpr Vec2 kPlayButtonSize{640, 170};
constexpr float kPlayButtonY = 330;
constexpr Vec2 kBadgeSize{300, 84};
constexpr float kBadgeAbove = 92;
constexpr float kBadgeTextSize = 42;
constexpr float kHudWidth = 170;
constexpr float kHudTop = 330;
constexpr float kHudBottom = 560;
// The right column starts below the remove-ads button; its buttons' labels hang below their tiles.
constexpr float kRightHudTopGap = 55;
constexpr float kRightHudSpacing = 30;
constexpr Vec2 kCounterAt{0, -200};
constexpr Vec2 kCounterSize{300, 84};
// Where bubbles won in a level start their flight to the counter.
constexpr Vec2 kEarnAt{0, 0};
// The remove-ads button, under the top bar's right end.
constexpr Vec2 kNoAdsSize{140, 140};
constexpr Vec2 kNoAdsAt{-100, -270};
constexpr float kNoAdsBreath = 1.08F;
constexpr float kNoAdsBreathSeconds = 0.9F;
// Beyond the game's centred part, so a wide window shows no bare edges.
constexpr float kBackdropOverhang = 180;

// Soft clouds over the sky, each drifting to and fro at its own pace.
constexpr DriftingCloud kClouds[] = {
    {{-300, 520}, 1.0F, 70, 11},
    {{250, 330}, 0.7F, -50, 9},
    {{-330, -120}, 0.8F, 60, 13},
    {{220, -330}, 1.1F, -80, 12},
};

Ref<Node> Badge(Ref<Node> parent, const char* name, Sprite plate, const char* text, Kit::Tone tone) {
  const Ref<Image> badge = NewImage(parent, std::move(plate), Anchors::Top(), kBadgeSize, {0, kBadgeAbove});
  badge->node->SetName(name);
  badge->type = ImageType::Sliced;
  badge->raycastTarget = false;
  Kit::Text(badge->node, text, Kit::OnColour(kBadgeTextSize, Kit::LipOf(tone)), Vec2(0), Anchors::Stretch());
  badge->node->SetActive(false);
  return badge->node;
}

template <class Indicator>
void OnTapTellLevel(const Ref<SagaFeatureIcons>& owner, const Ref<Node>& icon) {
  const Ref<popcomb::Button> button = NewButton(icon, icon->Name() + "Button", Anchors::Stretch(), Vec2(0));
  button->onClick.Add(owner, [] {
    if (const Ref<Indicator> tile = Indicator::Instance) tile->OnClickIndicator();
  });
}

}  // namespace

Ombrelix::ScreenTemplate HomeNavBarScreenTemplate() {
  return Ombrelix::ScreenTemplate::Of<HomeNavBarScreen>([](Ref<Node> root) {
    root->SetName("HomeNavBarScreen");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();
    const Ref<Image> backdrop = NewImage(root, Sprite("kit/backdrop"), Anchors::Stretch());
    // Only to the right: the events page lies to the left, and a sky over it would cover its edge.
    RectOf(backdrop->node)->SetInsets(0, 0, -kBackdropOverhang, 0);
    AddDriftingClouds(root, kClouds);
    // The diorama's city, over the sky and under the buttons; it removes itself when the saga map is in use.
    DioramaOverlay(root);

    // The saga map (the diorama takes its place when it is on); the horizontal one is the gallery's.
    const Ref<NewSagaMap> sagaMap = SagaMapView(root, true);
    const Ref<NewSagaMap> sagaMapHorizontal = SagaMapView(root, false);
    sagaMapHorizontal->node->SetActive(false);
    // Each map carries the locked features' icons, since the home screen picks which map is in use.
    for (const Ref<NewSagaMap>& map : {sagaMap, sagaMapHorizontal}) {
      const Ref<SagaFeatureIcons> featureIcons = map->node->Add<SagaFeatureIcons>();
      featureIcons->dailyChallengeIcon =
          SagaFeatureIconView(map->node, "DailyChallengeIcon", Sprite("home/saga_feature_challenge"));
      featureIcons->dailyGiftIcon =
          SagaFeatureIconView(map->node, "DailyGiftIcon", Sprite("home/saga_feature_daily_gift"));
      featureIcons->specialLevelsIcon =
          SagaFeatureIconView(map->node, "SpecialLevelsIcon", Sprite("home/saga_feature_special"));
      // A tap on a waiting feature's icon is a tap on its locked tile, which tells the level it opens at.
      OnTapTellLevel<DailyChallengeIndicator>(featureIcons, featureIcons->dailyChallengeIcon);
      OnTapTellLevel<DailyGiftIndicator>(featureIcons, featureIcons->dailyGiftIcon);
      OnTapTellLevel<SpecialLevelIndicator>(featureIcons, featureIcons->specialLevelsIcon);
    }

    // The meta features put their buttons in these columns.
    const Ref<Node> left = NewPanel(root, Anchors::StretchLeft(), {kHudWidth, 0}, Vec2(0), "LeftHUD");
    RectOf(left)->SetOffsets({0, kHudBottom}, {kHudWidth, -kHudTop});
    // The left column stacks its buttons from the top, so the piggy bank put first pushes the others down.
    left->Add<Column>()->alignment = Align::kTop;
    const Ref<Node> right = NewPanel(root, Anchors::StretchRight(), {kHudWidth, 0}, Vec2(0), "RightHUD");
    RectOf(right)->SetOffsets({-kHudWidth, kHudBottom}, {0, -kHudTop});
    // The right column stacks its buttons from the top as well, in the order of its children.
    const Ref<Column> rightColumn = right->Add<Column>();
    rightColumn->alignment = Align::kTop;
    rightColumn->padding.top = kRightHudTopGap;
    rightColumn->spacing = kRightHudSpacing;
    BuildQuestsIndicator(left);
    BuildCalendarIndicators(left);
    BuildSpinningWheel(right);
    BuildQuestsNotifications(root);

    const Kit::PillParts counterPill =
        Kit::Pill(root, Sprite("economy/bubbles"), "0", Kit::WithoutPlus, kCounterSize, "Bubbles");
    const Ref<Node> counter = counterPill.node;
    RectOf(counter)->SetAnchors(Anchors::Top());
    RectOf(counter)->SetAnchoredPosition(kCounterAt);
    const Ref<popcomb::Button> counterButton = NewButton(counter, "BubblesButton", Anchors::Stretch(), Vec2(0));
    counterButton->node->MakeFirstSibling();
    const Ref<Node> earnFrom = NewPanel(root, Anchors::Center(), Vec2(0), kEarnAt, "BubblesEarnPosition");

    // The plain play button, and the one that names the level.
    const Kit::ButtonParts play = Kit::Button(root, Kit::Green, "Play", {}, kPlayButtonSize);
    RectOf(play.node)->SetAnchors(Anchors::Bottom());
    RectOf(play.node)->SetAnchoredPosition({0, kPlayButtonY});
    const Kit::ButtonParts playLevel = Kit::Button(root, Kit::Green, "Level 1", {}, kPlayButtonSize);
    playLevel.node->SetName("PlayLevel");
    RectOf(playLevel.node)->SetAnchors(Anchors::Bottom());
    RectOf(playLevel.node)->SetAnchoredPosition({0, kPlayButtonY});
    const Ref<Node> hard = Badge(playLevel.node, "Hard", Sprite("home/badge_hard"), "Hard", Kit::Red);
    const Ref<Node> superHard =
        Badge(playLevel.node, "SuperHard", Sprite("home/badge_super_hard"), "Super Hard", Kit::Violet);

    // With energy on it stands in for both, and removes itself with energy off.
    const Ref<SpendEnergyButton> spend =
        SpendEnergyButtonView(root, SpendEnergyType::NormalLevel, "Play", kPlayButtonSize, "PlayForEnergy");
    RectOf(spend->node)->SetAnchors(Anchors::Bottom());
    RectOf(spend->node)->SetAnchoredPosition({0, kPlayButtonY});

    // The remove-ads button stands in a parent of its own, which is what goes once ads are removed.
    const Ref<Node> noAdsParent = NewPanel(root, Anchors::TopRight(), kNoAdsSize, kNoAdsAt, "NoAdsParent");
    const Ref<popcomb::Button> noAds = NewButton(noAdsParent, "NoAds", Anchors::Stretch(), Vec2(0));
    const Ref<Image> noAdsPicture = NewImage(noAds->node, Sprite("shop/no_ads"), Anchors::Stretch());
    Tween(noAdsPicture->node)
        .Scale(kNoAdsBreath, kNoAdsBreathSeconds)
        .Ease(Ease::InOutSine)
        .Loops(kEndless, Loop::Yoyo);

    const Ref<HomeNavBarScreen> screen = root->Add<HomeNavBarScreen>();
    screen->noAdsBtn = noAds->node;
    noAds->onClick.Add(screen, [screen] { screen->OnClickNoAds(); });
    screen->spendEnergyPlayButton = spend->node;
    screen->_sagamap = sagaMap;
    screen->_sagamapHorizontal = sagaMapHorizontal;
    screen->LeftHUD = left;
    screen->RightHUD = right;
    screen->specialCurrency1Counter = counter;
    screen->specialCurrency1Icon = counterPill.icon->node;
    screen->specialCurrency1Text = counterPill.label;
    screen->levelCurrencyEarnPosition = earnFrom;
    screen->playButton = play.node;
    screen->playButtonText = play.label;
    screen->playButtonWithLevel = playLevel.node;
    screen->playButtonDioramaText = playLevel.label;
    screen->playButtonWithLevelHardLabel = hard;
    screen->playButtonWithLevelSuperHardLabel = superHard;
    play->onClick.Add(screen, [screen] { screen->OnClickMainPlayButton(); });
    playLevel->onClick.Add(screen, [screen] { screen->OnClickMainPlayButton(); });
    counterButton->onClick.Add(screen, [screen] { screen->OnClickSpecialCurrency1(); });
    // Last, so the gallery and the profile's screens open over everything else on the tab.
    BuildGallery(right, root);
    BuildAvatarCustomization(root, root);
  });
}

}  // namespace popcomb
