#include "home/diorama_canvas_manager_view.h"
#include "home/drifting_clouds.h"

#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "engine/ui/texture_image.h"
#include "home/diorama_canvas_manager.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

// The plate under the top bar, and how high it rises while the top bar is away.
constexpr Vec2 kTopPanelSize{560, 210};
constexpr Vec2 kTopPanelAt{20, -300};
constexpr float kTopPanelRaisedY = -120;
constexpr float kCityNameSize = 60;
constexpr Vec2 kCitySliderSize{430, 52};
constexpr Vec2 kGiftSize{120, 120};
// The stars held, under the middle of the plate: the home tab's left column of feature buttons starts beside it.
constexpr Vec2 kStarsPillSize{210, 80};
constexpr Vec2 kStarsPillAt{0, -542};
// The build view: the stars to spend beside the raised plate, and the build button where the play button stands
// in the menu.
constexpr Vec2 kBuildStarsSize{210, 80};
constexpr Vec2 kBuildStarsAt{60, -185};
constexpr Vec2 kBuildButtonSize{640, 170};
constexpr float kBuildButtonY = 330;
constexpr float kBuildBreathScale = 1.06F;
constexpr float kBuildBreathSeconds = 0.7F;
// A tap on the city opens the gallery; it stays clear of the plate above and the play button below.
constexpr Vec2 kCityTapSize{900, 860};
constexpr Vec2 kCityTapAt{0, 80};
// The gallery's controls.
constexpr Vec2 kArrowSize{150, 150};
constexpr float kArrowInset = 100;
constexpr Vec2 kExitAt{-90, -130};
// The banners, under the city, where the play button stands in the menu.
constexpr Vec2 kBannerSize{820, 220};
constexpr float kCompleteBannerY = -520;
constexpr float kBannerTextSize = 80;
constexpr float kTransitionNumberSize = 64;

// Beyond the game's centred part, so a wide window shows no bare edges.
constexpr float kSkyOverhang = 180;
// High over the city, each drifting to and fro at its own pace.
constexpr DriftingCloud kClouds[] = {
    {{-320, 560}, 0.9F, 70, 12},
    {{280, 420}, 0.7F, -60, 10},
    {{-260, -520}, 0.8F, 50, 14},
    {{300, -640}, 1.0F, -70, 11},
};

Ref<Node> Banner(Ref<Node> page, const char* name, float y) {
  const Ref<Image> banner = NewImage(page, Sprite("diorama/banner"), Anchors::Center(), kBannerSize, {0, y});
  banner->node->SetName(name);
  banner->type = ImageType::Sliced;
  banner->raycastTarget = false;
  banner->node->SetActive(false);
  return banner->node;
}

void ArrowButton(Ref<Node> page, const char* name, bool isLeft, Ref<DioramaCanvasManager> canvas, Ref<Node>& field) {
  const Kit::ButtonParts arrow = Kit::IconButton(page, Kit::Violet, Sprite("diorama/arrow"), name, kArrowSize);
  RectOf(arrow.node)->SetAnchors(isLeft ? Anchors::Left() : Anchors::Right());
  RectOf(arrow.node)->SetAnchoredPosition({isLeft ? kArrowInset : -kArrowInset, 0});
  // One arrow picture: the way back is the way on, mirrored.
  const Ref<Node> icon = arrow.node->Find("Icon");
  if (isLeft && icon) icon->SetLocalScale(Vec3(-1, 1, 1));
  arrow.node->SetActive(false);
  const int direction = isLeft ? -1 : 1;
  arrow->onClick.Add(canvas, [canvas, direction] { canvas->OnClickChangeCityButton(direction); });
  field = arrow.node;
}

}  // namespace

void DioramaOverlay(Ref<Node> page) {
  const Ref<Node> root = NewPanel(page, Anchors::Stretch(), Vec2(0), Vec2(0), "Diorama");
  const Ref<DioramaCanvasManager> canvas = root->Add<DioramaCanvasManager>();

  // A day sky with drifting clouds, and what the diorama's camera sees in front of it.
  const Ref<Image> sky = NewImage(root, Sprite("diorama/sky"), Anchors::Stretch());
  sky->node->SetName("Sky");
  sky->raycastTarget = false;
  // Only to the right: the events page lies to the left and is drawn first, so a sky over it would cover its edge.
  RectOf(sky->node)->SetInsets(0, 0, -kSkyOverhang, 0);
  AddDriftingClouds(root, kClouds);
  const Ref<Node> view = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "CityView");
  canvas->cityView = view->Add<TextureImage>();
  canvas->cityView->raycastTarget = false;
  const Ref<popcomb::Button> cityTap = NewButton(root, "City", Anchors::Center(), kCityTapSize, kCityTapAt);
  cityTap->onClick.Add(canvas, [canvas] { canvas->OnClickCity(); });

  // The city's plate: "1. Earth", its progress and the gift at the end of it.
  const Ref<Image> plate = NewImage(root, Sprite("diorama/city_plate"), Anchors::Top(), kTopPanelSize, kTopPanelAt);
  plate->node->SetName("TopPanel");
  plate->type = ImageType::Sliced;
  canvas->topPanel = plate->node;
  canvas->topPanelRaisedYPos = kTopPanelRaisedY;
  canvas->cityNameText = Kit::Text(plate->node, "1. Earth", Kit::OnColour(kCityNameSize, Kit::Palette::kInk),
                                   {kTopPanelSize.x - 80, 76}, Anchors::Top(), {0, -24});
  canvas->cityNameText->node->SetName("CityName");
  const Ref<Kit::Progress> slider = Kit::ProgressBar(plate->node, kCitySliderSize);
  RectOf(slider->node)->SetAnchors(Anchors::Bottom());
  RectOf(slider->node)->SetAnchoredPosition({-50, 34});
  slider->node->SetName("CityProgress");
  slider->label->node->SetActive(false);
  canvas->citySlider = slider;
  const Ref<Image> gift = NewImage(plate->node, Sprite("diorama/gift"), Anchors::BottomRight(), kGiftSize, {-14, 10});
  gift->node->SetName("Gift");
  gift->raycastTarget = false;
  canvas->giftIconObj = gift->node;

  // The stars held, shown in the menu.
  const Ref<Node> visual = NewPanel(root, Anchors::Top(), kStarsPillSize, kStarsPillAt, "StarsCounter");
  canvas->holdToBuildButtonVisual = visual->Add<AlphaGroup>();
  canvas->holdToBuildButtonVisual->blocksRaycasts = false;
  const Kit::PillParts stars = Kit::Pill(visual, Sprite("icons/star"), "0", Kit::WithoutPlus, kStarsPillSize, "Stars");
  RectOf(stars.node)->SetAnchors(Anchors::Stretch());
  RectOf(stars.node)->SetSizeDelta(Vec2(0));
  stars.label->node->SetName("Stars");
  const Ref<KeepReadingTicketsData> reader = stars.label->node->Add<KeepReadingTicketsData>();
  reader->myTicketsText = stars.label;
  canvas->starsCounter = reader;

  // The build view: the stars to spend, and the button that starts spending them.
  const Ref<Node> buildPanel = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "BuildPanel");
  buildPanel->SetActive(false);
  canvas->buildPanel = buildPanel;
  const Kit::PillParts toSpend =
      Kit::Pill(buildPanel, Sprite("icons/star"), "0", Kit::WithoutPlus, kBuildStarsSize, "StarsToSpend");
  RectOf(toSpend.node)->SetAnchors(Anchors::TopLeft());
  RectOf(toSpend.node)->SetAnchoredPosition(kBuildStarsAt);
  canvas->currencyAvailableText = toSpend.label;
  toSpend.label->node->SetName("StarsToSpend");
  canvas->currencyToBuildImage = toSpend.icon;
  const Kit::ButtonParts build =
      Kit::Button(buildPanel, Kit::Gold, "Build", Kit::WithIcon(Sprite("icons/star")), kBuildButtonSize);
  build.node->SetName("Build");
  RectOf(build.node)->SetAnchors(Anchors::Bottom());
  RectOf(build.node)->SetAnchoredPosition({0, kBuildButtonY});
  Tween(build.node).Scale(kBuildBreathScale, kBuildBreathSeconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  build->onClick.Add(canvas, [canvas] { canvas->OnHoldBuild(); });
  canvas->holdToBuildButtonActualButton = build.node;

  // The gallery.
  const Kit::ButtonParts exit = Kit::IconButton(root, Kit::Red, Sprite("kit/close"), "Close");
  RectOf(exit.node)->SetAnchors(Anchors::TopRight());
  RectOf(exit.node)->SetAnchoredPosition(kExitAt);
  exit.node->SetActive(false);
  exit->onClick.Add(canvas, [canvas] { canvas->OnClickExitZoomedInButton(); });
  canvas->exitZoomedInButton = exit.node;
  ArrowButton(root, "Previous", true, canvas, canvas->leftButton);
  ArrowButton(root, "Next", false, canvas, canvas->rightButton);

  // The banners, under the city, where the play button stands in the menu.
  const Ref<Node> complete = Banner(root, "CityComplete", kCompleteBannerY);
  Translated(Kit::Text(complete, "City Complete!", Kit::OnColour(kBannerTextSize, Kit::LipOf(Kit::Gold)),
                       {kBannerSize.x - 220, 120}));
  canvas->cityFinishedPanel = complete;
  const Ref<Node> transition = Banner(root, "NextCity", kCompleteBannerY);
  canvas->transitionCityNumberText =
      Kit::Text(transition, "2", Kit::OnColour(kTransitionNumberSize, Kit::LipOf(Kit::Gold)), {120, 90},
                Anchors::Center(), {-250, 6});
  canvas->transitionCityNameText = Kit::Text(transition, "", Kit::OnColour(kBannerTextSize, Kit::LipOf(Kit::Gold)),
                                             {kBannerSize.x - 340, 120}, Anchors::Center(), {40, 6});
  canvas->transitionPanel = transition;

  // Over everything: the stars on their way to a building.
  canvas->currencyEffectsParent = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "FlyingStars");
}

}  // namespace popcomb
