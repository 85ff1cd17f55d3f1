#include "play/in_game_ui_manager_view.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/build.h"
#include "engine/ui/slider.h"
#include "engine/ui/transitions.h"
#include "kit/kit.h"
#include "play/follow_in_field.h"
#include "play/in_game_ui_manager.h"
#include "play/tutorials_view.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kTopBandHeight = 210;
constexpr Vec2 kTopPillPosition{170, -105};
// The birds to free stand in the head between the stars and the coins: below it they would cover the grid's top row.
constexpr Vec2 kBirdsPillPosition{480, -105};
constexpr Vec2 kBirdsPillSize{150, 80};
// The coins stand in the head too, left of the settings: below it the grid's top rows would cover them.
constexpr Vec2 kCoinsPillPosition{-238, -105};
constexpr Vec2 kCoinsPillSize{190, 80};
constexpr Vec2 kSettingsPosition{-100, -105};
constexpr Vec2 kZoneBarSize{520, 56};
constexpr Vec2 kZoneBarPosition{0, -270};
constexpr Vec2 kMovesPlateSize{240, 120};
// Where the moves stand before the first frame places them under the cannon.
constexpr Vec2 kMovesPlatePosition{0, 250};
constexpr Vec2 kOfferButtonSize{420, 130};
// A point given in screen units from the bottom left, with the element centred on it.
constexpr Anchors kScreenPoint{{0, 0}, {0, 0}, {0.5F, 0.5F}};
// Left of the field, between the grid's lowest rows and the star floor.
constexpr Anchors kLeftMiddle{{0, 0.5F}, {0, 0.5F}, {0.5F, 0.5F}};
constexpr Vec2 kBigCupPosition{250, -60};
constexpr Vec2 kLongAimPosition{250, -220};
// The offer's own picture stands over its button's top left corner.
constexpr Anchors kTopLeftCorner{{0, 1}, {0, 1}, {0.5F, 0.5F}};
constexpr Vec2 kOfferBadgeSize{110, 110};
constexpr Vec2 kOfferBadgePosition{12, -8};
constexpr Vec2 kObjectivePlateSize{860, 200};
constexpr Vec2 kHandSize{150, 175};
// The head has no room left beside the birds to free and the coins: a hard level's ribbon stands right of the
// moves, under the cannon, and goes with them.
constexpr Vec2 kRibbonSize{250, 70};
constexpr Vec2 kRibbonPosition{265, 0};
constexpr Vec2 kRibbonTextSize{200, 58};
constexpr float kSparkleSize = 54;
constexpr float kObjectiveStaySeconds = 1.8F;
constexpr float kObjectiveFadeSeconds = 0.35F;
// A world text is drawn in interface units and scaled to the field: a 9-wide grid spans the 1080 units.
constexpr float kWorldTextScale = 5.04F / 1080;
constexpr Vec2 kWorldTextSize{600, 140};
constexpr float kWorldTextRise = 0.6F;

const char* const kPraiseWords[] = {TranslationKey("Great!"),   TranslationKey("Awesome!"),
                                    TranslationKey("Amazing!"), TranslationKey("Fantastic!"),
                                    TranslationKey("Superb!"),  TranslationKey("Brilliant!")};

// The objective at the start springs in over its dim, stays a moment and fades away with it; nothing else hides
// them.
class ObjectiveBanner final : public Component {
 public:
  Ref<Node> plate;
  Ref<Node> dim;

  void OnEnable() override {
    Show(plate);
    After(kObjectiveStaySeconds, [this] {
      const Ref<AlphaGroup> group = node->GetOrAdd<AlphaGroup>();
      Tween(group).Fade(0, kObjectiveFadeSeconds).OnComplete([this] {
        node->SetActive(false);
        if (dim) dim->SetActive(false);
      });
      if (dim) Tween(dim->GetOrAdd<AlphaGroup>()).Fade(0, kObjectiveFadeSeconds);
    });
  }
};

// A floating text rises as it fades; the display makes and destroys the copies.
class RisingText final : public Component {
 public:
  void OnEnable() override {
    Tween(node).MoveY(node->Position().y + kWorldTextRise, static_cast<float>(InGameUIManager::kTextEffectSeconds));
    Tween(node->GetOrAdd<AlphaGroup>())
        .Fade(0, static_cast<float>(InGameUIManager::kTextEffectSeconds) / 2)
        .Delay(static_cast<float>(InGameUIManager::kTextEffectSeconds) / 2);
  }
};

// Copies of the floating text are twins of one made from this.
void WorldTextTemplate(Ref<Node> root) {
  root->SetName("TextEffect");
  const Ref<Canvas> canvas = root->Add<Canvas>();
  canvas->isOnScreen = false;
  canvas->receivesTouches = false;
  canvas->worldUnitsPerPixel = kWorldTextScale;
  root->SetLocalScale(kWorldTextScale);
  root->GetOrAdd<RectTransform>()->SetSizeDelta(kWorldTextSize);
  Kit::Text(root, "", Kit::OnColour(Kit::kTitleSize, Kit::Palette::kInk), kWorldTextSize);
  root->Add<RisingText>();
}

Ref<Node> Counter(Ref<Node> parent, const char* icon, const char* name, Vec2 position, Ref<Label>& label) {
  Kit::PillParts pill =
      Kit::Pill(parent, Sprite(icon), "0", Kit::WithoutPlus, Kit::kPillSize, name + std::string("Panel"));
  pill.label->node->SetName(name);
  RectOf(pill.node)->SetAnchors(Anchors::TopLeft());
  RectOf(pill.node)->SetAnchoredPosition(position);
  label = pill.label;
  return pill.node;
}

Ref<Node> ObjectiveText(Ref<Node> plate, const char* name, const char* text) {
  const Ref<Label> label = Translated(Kit::Text(plate, text, Kit::Title(Kit::Palette::kBrown), {780, 120}));
  label->node->SetName(name);
  return label->node;
}

}  // namespace

Ref<InGameUIManager> BuildInGameUI(Ref<Node> parent, Ref<Node> worldParent, Ref<Node> movesPlace, Ref<Node> swapPlace) {
  const Ref<Canvas> canvas = NewCanvas("InGameUI", 5, parent);
  // Touches between the panels reach the field below.
  const Ref<Node> root = canvas->node;
  const Ref<InGameUIManager> ui = root->Add<InGameUIManager>();
  ui->hudPanel = root;
  for (const char* word : kPraiseWords) ui->winningWordsLevel1.emplace_back(word);

  // The head: the stars on the left, the settings on the right.
  const Ref<Image> band = NewImage(root, Sprite("play/top_band"), Anchors::StretchTop(), {360, kTopBandHeight});
  band->node->SetName("TopBand");
  band->raycastTarget = false;
  const Ref<Node> topLeft = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "StarsPanel");
  ui->starsPanelCanvasGroup = topLeft->Add<AlphaGroup>();
  ui->starsPanel = Counter(topLeft, "icons/star", "Stars", kTopPillPosition, ui->starText);
  ui->starTransform = ui->starsPanel;
  ui->gemsPanel = Counter(topLeft, "play/bird", "Birds", kBirdsPillPosition, ui->gemText);
  RectOf(ui->gemsPanel)->SetSizeDelta(kBirdsPillSize);
  ui->gemTransform = ui->gemsPanel;
  ui->gemsPanel->SetActive(false);
  ui->coinsCollectedPanel = Counter(topLeft, "icons/coin", "Coins", kCoinsPillPosition, ui->coinsCollectedText);
  RectOf(ui->coinsCollectedPanel)->SetAnchors(Anchors::TopRight());
  RectOf(ui->coinsCollectedPanel)->SetSizeDelta(kCoinsPillSize);
  RectOf(ui->coinsCollectedPanel)->SetAnchoredPosition(kCoinsPillPosition);
  ui->coinsCollectedTransform = ui->coinsCollectedPanel;
  ui->coinsCollectedPanel->SetActive(false);

  const Ref<Node> topRight = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "TopRightPanel");
  ui->topRightPanelCanvasGroup = topRight->Add<AlphaGroup>();
  const Kit::ButtonParts settings = Kit::IconButton(topRight, Kit::Violet, Sprite("icons/gear"));
  RectOf(settings.node)->SetAnchors(Anchors::TopRight());
  RectOf(settings.node)->SetAnchoredPosition(kSettingsPosition);
  settings->onClick.Add(ui, [ui] { ui->OnClickSettings(); });
  ui->settingsButton = settings.node;

  // The zone's lock: collected of needed.
  const Ref<Node> zone = NewPanel(root, Anchors::Top(), kZoneBarSize, kZoneBarPosition, "ZonePanel");
  ui->zoningFillerPanel = zone;
  NewImage(zone, Sprite("kit/progress_track"), Anchors::Stretch());
  const Ref<Node> fillArea = NewPanel(zone, Anchors::Stretch(), {-12, -12});
  const Ref<Image> fill = NewImage(fillArea, Sprite("kit/progress_fill"), Anchors::Stretch());
  ui->zoningSlider = zone->Add<Slider>();
  ui->zoningSlider->fill = RectOf(fill->node);
  // It shows progress and takes no touches, which would move it.
  zone->Add<AlphaGroup>()->blocksRaycasts = false;
  ui->zoningSlider->SetValue(0, false);
  ui->zoningFillerText = Kit::Text(zone, "0/0", Kit::OnColour(Kit::kSmallSize, Kit::Palette::kInk), kZoneBarSize);
  ui->zoningFillerText->node->SetName("ZoneCount");
  zone->SetActive(false);

  // The moves left, under the cannon.
  const Ref<Node> moves = NewPanel(root, kScreenPoint, kMovesPlateSize, kMovesPlatePosition, "MovesPanel");
  if (movesPlace) moves->Add<FollowInField>()->place = movesPlace;
  ui->myMovesPanel = moves->Add<AlphaGroup>();
  NewImage(moves, Sprite("play/moves_plate"), Anchors::Stretch());
  ui->movesText = Kit::Text(moves, "0", Kit::OnColour(Kit::kTitleSize, Kit::Palette::kInk), {200, 110});
  ui->movesText->node->SetName("Moves");

  // The two video offers slide in from the left and out again.
  const Kit::ButtonParts bigCup =
      Translated(Kit::Button(root, Kit::Blue, "Bigger Cup", Kit::Video(), kOfferButtonSize));
  RectOf(bigCup.node)->SetAnchors(kLeftMiddle);
  RectOf(bigCup.node)->SetAnchoredPosition(kBigCupPosition);
  NewImage(bigCup.node, Sprite("play/cup"), kTopLeftCorner, kOfferBadgeSize, kOfferBadgePosition)->raycastTarget =
      false;
  bigCup->onClick.Add(ui, [ui] { ui->OnClickCupSizeRV(); });
  ui->bigCupBtn = bigCup.node;
  ui->bigCupBtn->SetActive(false);
  const Kit::ButtonParts longAim =
      Translated(Kit::Button(root, Kit::Blue, "Longer Aim", Kit::Video(), kOfferButtonSize));
  RectOf(longAim.node)->SetAnchors(kLeftMiddle);
  RectOf(longAim.node)->SetAnchoredPosition(kLongAimPosition);
  NewImage(longAim.node, Sprite("play/aim"), kTopLeftCorner, kOfferBadgeSize, kOfferBadgePosition)->raycastTarget =
      false;
  longAim->onClick.Add(ui, [ui] { ui->OnClickLongProjectileRV(); });
  ui->longProjectileBtn = longAim.node;
  ui->longProjectileBtn->SetActive(false);

  // Where booster icons start their flight to the bar.
  ui->screenCenter = NewPanel(root, Anchors::Center(), Vec2(0), Vec2(0), "ScreenCenter");

  // The decoration of the level's difficulty: sparkles, or a ribbon that says how hard it is.
  const Ref<ArtDifficultCustomizer> decoration = root->Add<ArtDifficultCustomizer>();
  for (const float side : {-1.0F, 1.0F}) {
    const Ref<Image> sparkle =
        NewImage(root, Sprite("play/sparkle"), Anchors::Top(), Vec2(kSparkleSize), {side * 48, -100});
    sparkle->raycastTarget = false;
    // Behind the head's counters: the birds to free sit beside them.
    sparkle->node->SetSiblingIndex(topLeft->SiblingIndex());
    decoration->normal.push_back(sparkle->node);
  }
  const auto ribbon = [&moves](const char* sprite, const char* text) {
    const Ref<Image> image = NewImage(moves, Sprite(sprite), Anchors::Center(), kRibbonSize, kRibbonPosition);
    image->raycastTarget = false;
    Translated(Kit::Text(image->node, text, Kit::OnColour(Kit::kSmallSize, Kit::Palette::kInk), kRibbonTextSize,
                         Anchors::Center(), {0, 5}));
    image->node->SetActive(false);
    return image->node;
  };
  decoration->hard.push_back(ribbon("play/ribbon_hard", TranslationKey("Hard")));
  decoration->supper_hard.push_back(ribbon("play/ribbon_super_hard", TranslationKey("Super Hard")));

  // The objective: a dim, and a plate with the text of the level's goal.
  const Ref<Image> dim = NewBox(root, Kit::Palette::kDim, Anchors::Stretch(), {360, 0});
  dim->node->SetName("ObjectiveDim");
  dim->raycastTarget = false;
  ui->startObjectivesDim = dim->node;
  dim->node->SetActive(false);
  const Ref<Node> objective = NewPanel(root, Anchors::Center(), kObjectivePlateSize, Vec2(0), "Objective");
  const Ref<Image> plate = NewImage(objective, Sprite("kit/title_plate"), Anchors::Stretch());
  plate->raycastTarget = false;
  ui->clearTheBubblesPanel = ObjectiveText(plate->node, "ClearTheBubbles", TranslationKey("Clear the bubbles!"));
  ui->leadThePlanePanel = ObjectiveText(plate->node, "LeadThePlane", TranslationKey("Lead the plane home!"));
  ui->collectTheGemsPanel = ObjectiveText(plate->node, "FreeTheBirds", TranslationKey("Free the birds!"));
  const Ref<ObjectiveBanner> banner = objective->Add<ObjectiveBanner>();
  banner->plate = plate->node;
  banner->dim = dim->node;
  ui->startObjectivesPanel = objective;
  objective->SetActive(false);

  // The tutorial hand, shown by the capture tools.
  const Ref<Image> hand = NewImage(root, Sprite("play/hand"), Anchors::Center(), kHandSize, {120, -420});
  hand->raycastTarget = false;
  hand->node->SetName("Hand");
  ui->handUI = hand->node;
  hand->node->SetActive(false);

  BuildTutorials(root, swapPlace);

  // The floating text of the field, copied at world places.
  const Ref<Node> texts = NewNode("WorldTexts", worldParent);
  ui->effectsPanel = texts;
  const Ref<Node> text = Instantiate(WorldTextTemplate, texts);
  text->SetActive(false);
  ui->textEffectIngame = text;
  return ui;
}

}  // namespace popcomb
