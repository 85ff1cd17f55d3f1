#include "home/diorama_canvas_manager_view.h"

#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "engine/ui/texture_image.h"
#include "home/diorama_canvas_manager.h"
#include "kit/kit.h"

namespace popcomb {
namespace {

// The plate under the top bar, and how high it rises while the top bar is away.
constexpr Vec2 kTopPanelSize{640, 200};
constexpr float kTopPanelY = -290;
constexpr float kTopPanelRaisedY = -110;
constexpr float kCityNameSize = 60;
constexpr Vec2 kCitySliderSize{430, 52};
constexpr Vec2 kGiftSize{120, 120};
// The stars held, at the right of the plate.
constexpr Vec2 kStarsPillSize{210, 80};
constexpr Vec2 kStarsPillAt{-130, -290};
// The build view: the stars to spend above the build button, where the play button stands in the menu.
constexpr Vec2 kBuildStarsSize{300, 100};
constexpr float kBuildStarsY = 560;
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
// The banners.
constexpr Vec2 kBannerSize{820, 220};
constexpr float kCompleteBannerY = 420;
constexpr float kBannerTextSize = 80;
constexpr float kTransitionNumberSize = 64;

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
  if (isLeft) arrow.node->SetLocalScale(Vec3(-1, 1, 1));
  arrow.node->SetActive(false);
  const int direction = isLeft ? -1 : 1;
  arrow->onClick.Add(canvas, [canvas, direction] { canvas->OnClickChangeCityButton(direction); });
  field = arrow.node;
}

}  // namespace

void DioramaOverlay(Ref<Node> page) {
  const Ref<Node> root = NewPanel(page, Anchors::Stretch(), Vec2(0), Vec2(0), "Diorama");
  const Ref<DioramaCanvasManager> canvas = root->Add<DioramaCanvasManager>();

  // What the diorama's camera sees, with the page's sky around it.
  const Ref<Node> view = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "CityView");
  canvas->cityView = view->Add<TextureImage>();
  canvas->cityView->raycastTarget = false;
  const Ref<popcomb::Button> cityTap = NewButton(root, "City", Anchors::Center(), kCityTapSize, kCityTapAt);
  cityTap->onClick.Add(canvas, [canvas] { canvas->OnClickCity(); });

  // The city's plate: "1. Earth", its progress and the gift at the end of it.
  const Ref<Image> plate = NewImage(root, Sprite("diorama/city_plate"), Anchors::Top(), kTopPanelSize, {0, kTopPanelY});
  plate->node->SetName("TopPanel");
  plate->type = ImageType::Sliced;
  canvas->topPanel = plate->node;
  canvas->topPanelRaisedYPos = kTopPanelRaisedY;
  canvas->cityNameText = Kit::Text(plate->node, "1. Earth", Kit::OnColour(kCityNameSize, Kit::Palette::kInk),
                                   {kTopPanelSize.x - 60, 80}, Anchors::Top(), {0, -62});
  canvas->cityNameText->node->SetName("CityName");
  const Ref<Kit::Progress> slider = Kit::ProgressBar(plate->node, kCitySliderSize);
  RectOf(slider->node)->SetAnchors(Anchors::Bottom());
  RectOf(slider->node)->SetAnchoredPosition({-40, 56});
  slider->node->SetName("CityProgress");
  slider->label->node->SetActive(false);
  canvas->citySlider = slider;
  const Ref<Image> gift = NewImage(plate->node, Sprite("diorama/gift"), Anchors::BottomRight(), kGiftSize, {-70, 58});
  gift->node->SetName("Gift");
  gift->raycastTarget = false;
  canvas->giftIconObj = gift->node;

  // The stars held, shown in the menu.
  const Ref<Node> visual = NewPanel(root, Anchors::TopRight(), kStarsPillSize, kStarsPillAt, "StarsCounter");
  canvas->holdToBuildButtonVisual = visual->Add<AlphaGroup>();
  canvas->holdToBuildButtonVisual->blocksRaycasts = false;
  const Kit::PillParts stars = Kit::Pill(visual, Sprite("icons/star"), "0", Kit::WithoutPlus, kStarsPillSize, "Stars");
  RectOf(stars.node)->SetAnchors(Anchors::Stretch());
  RectOf(stars.node)->SetSizeDelta(Vec2(0));
  const Ref<KeepReadingTicketsData> reader = stars.label->node->Add<KeepReadingTicketsData>();
  reader->myTicketsText = stars.label;

  // The build view: the stars to spend, and the button that starts spending them.
  const Ref<Node> buildPanel = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "BuildPanel");
  buildPanel->SetActive(false);
  canvas->buildPanel = buildPanel;
  const Kit::PillParts toSpend =
      Kit::Pill(buildPanel, Sprite("icons/star"), "0", Kit::WithoutPlus, kBuildStarsSize, "StarsToSpend");
  RectOf(toSpend.node)->SetAnchors(Anchors::Bottom());
  RectOf(toSpend.node)->SetAnchoredPosition({0, kBuildStarsY});
  canvas->currencyAvailableText = toSpend.label;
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

  // The banners.
  const Ref<Node> complete = Banner(root, "CityComplete", kCompleteBannerY);
  Kit::Text(complete, "City Complete!", Kit::OnColour(kBannerTextSize, Kit::LipOf(Kit::Gold)),
            {kBannerSize.x - 220, 120});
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
