#include "minigames/tower/tower_flow_view.h"

#include <string>

#include "economy/effects_panel_view.h"
#include "economy/energy_view.h"
#include "economy/more_lives_popup_view.h"
#include "economy/remove_banner_manager_view.h"
#include "economy/shop_nav_bar_screen_view.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/build.h"
#include "events/leagues/leagues_manager_view.h"
#include "kit/kit.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_in_game_ui_manager.h"
#include "minigames/tower/tower_popups.h"
#include "minigames/tower/tower_popups_view.h"
#include "play/end_screens_view.h"
#include "rewards/quests_view.h"
#include "services/localization/language_popup_view.h"
#include "services/localization/localization.h"
#include "services/settings/settings_screens.h"

namespace popcomb {
namespace {

constexpr float kTopBandHeight = 210;
constexpr Vec2 kStarsPillPosition{170, -105};
constexpr Vec2 kSettingsPosition{-100, -105};
// The misses left hang under the head, over the sky: clear of the counters, the towers and the ball.
constexpr Vec2 kMovesPlateSize{300, 150};
constexpr Vec2 kMovesPlatePosition{0, -300};
constexpr Vec2 kMovesCaptionSize{300, 50};
constexpr Vec2 kMovesNumberSize{240, 100};
constexpr Vec2 kSkipButtonSize{420, 130};
constexpr Vec2 kSkipButtonPosition{-250, -300};
constexpr Vec2 kHandSize{150, 175};
// Over the towers' floors, under the head.
constexpr Vec2 kTextEffectSize{700, 140};
constexpr Vec2 kTextEffectPosition{0, -420};
constexpr float kTextEffectRise = 120;
// Over the level and its popups.
constexpr int kHudCanvasOrder = 5;
constexpr int kBannerCanvasOrder = 7;

constexpr Vec2 kX2Size{300, 110};

const char* const kWinningWords[] = {TranslationKey("Great!"),      TranslationKey("Awesome!"),
                                     TranslationKey("Tower Down!"), TranslationKey("Fantastic!"),
                                     TranslationKey("Superb!"),     TranslationKey("Brilliant!")};

// A text effect rises as it fades; the display makes and destroys the copies.
class RisingTowerText final : public Component {
 public:
  void OnEnable() override {
    const float seconds = static_cast<float>(TowerInGameUIManager::kTextEffectSeconds);
    if (const Ref<RectTransform> rect = RectOf(node)) {
      Tween(rect).AnchoredMoveY(rect->AnchoredPosition().y + kTextEffectRise, seconds);
    }
    Tween(node->GetOrAdd<AlphaGroup>()).Fade(0, seconds / 2).Delay(seconds / 2);
  }
};

}  // namespace

Ombrelix::UISettings TowerUISettings() {
  Ombrelix::UISettings settings;
  Ombrelix::LayerInfo& popups = settings.layers.Add({"Popups", Ombrelix::LayerType::Popup});
  popups.Screens.Add(
      {.Template = SettingsNavBarScreenInGameTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  popups.Screens.Add({.Template = LanguagePopupTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  popups.Screens.Add({.Template = MoreLivesNavBarScreenTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  popups.Screens.Add({.Template = MoreEnergyNavBarScreenTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  AddEndScreens(popups);
  // Over the offer when coins are short; it closes on its own button.
  popups.Screens.Add({.Template = ShopNavBarScreenTemplate()});
  // Only its own buttons close it: the claim, or the doubling's own close.
  popups.Screens.Add({.Template = TowerMinigameRewardPopupTemplate()});
  // The leagues' level-up panels; in the tower they hold the points for the next main menu.
  settings.layers.Add({"Leagues", Ombrelix::LayerType::Panel})
      .Screens.Add({.Template = LeaguesManagerTemplate(LeaguesScene::TowerMinigame)});
  // Over everything else: fly-ins and toasts show above popups too.
  settings.layers.Add({"Effects", Ombrelix::LayerType::Panel}).Screens.Add({.Template = EffectsPanelTemplate()});
  return settings;
}

Ref<TowerGameManager> BuildTowerFlow(Ref<Node> parent) {
  const Ref<Canvas> canvas = NewCanvas("TowerUI", kHudCanvasOrder, parent);
  // Touches between the panels reach the towers below: a tap anywhere fires.
  const Ref<Node> root = canvas->node;
  const Ref<TowerInGameUIManager> ui = root->Add<TowerInGameUIManager>();
  ui->hudPanel = root;
  for (const char* word : kWinningWords) ui->winningWordsLevel1.emplace_back(word);

  // The head: the stars on the left, the settings on the right.
  const Ref<Image> band = NewImage(root, Sprite("play/top_band"), Anchors::StretchTop(), {360, kTopBandHeight});
  band->node->SetName("TopBand");
  band->raycastTarget = false;
  const Ref<Node> buttons = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "MainButtons");
  ui->mainButtonsCanvasGroup = buttons->Add<AlphaGroup>();
  Kit::PillParts stars = Kit::Pill(buttons, Sprite("icons/star"), "0", Kit::WithoutPlus, Kit::kPillSize, "StarsPanel");
  stars.label->node->SetName("Stars");
  RectOf(stars.node)->SetAnchors(Anchors::TopLeft());
  RectOf(stars.node)->SetAnchoredPosition(kStarsPillPosition);
  ui->starText = stars.label;
  ui->starsPanel = stars.node;
  ui->starTransform = stars.node;
  const Kit::ButtonParts settings = Kit::IconButton(buttons, Kit::Violet, Sprite("icons/gear"));
  RectOf(settings.node)->SetAnchors(Anchors::TopRight());
  RectOf(settings.node)->SetAnchoredPosition(kSettingsPosition);
  settings->onClick.Add(ui, [ui] { ui->OnClickSettings(); });
  ui->settingsButton = settings.node;

  // The wrong shots left, in the head.
  const Ref<Node> moves = NewPanel(root, Anchors::Top(), kMovesPlateSize, kMovesPlatePosition, "MovesPanel");
  ui->myMovesPanel = moves->Add<AlphaGroup>();
  ui->myMovesPanel->blocksRaycasts = false;
  NewImage(moves, Sprite("play/moves_plate"), Anchors::Stretch())->raycastTarget = false;
  Translated(Kit::Text(moves, "Misses left", Kit::OnColour(Kit::kMinTextSize, Kit::Palette::kInk), kMovesCaptionSize,
                       Anchors::Top(), {0, -14}));
  ui->movesText = Kit::Text(moves, "0", Kit::OnColour(Kit::kTitleSize, Kit::Palette::kInk), kMovesNumberSize,
                            Anchors::Center(), {0, -16});
  ui->movesText->node->SetName("Moves");

  // The video skip; the flow hides it from the start.
  const Kit::ButtonParts skip = Translated(Kit::Button(root, Kit::Blue, "Skip", Kit::Video(), kSkipButtonSize));
  RectOf(skip.node)->SetAnchors(Anchors::TopRight());
  RectOf(skip.node)->SetAnchoredPosition(kSkipButtonPosition);
  skip->onClick.Add(ui, [ui] { ui->OnClickSkipLevelRV(); });
  ui->skipLevelRVBtn = skip.node;
  skip.node->SetActive(false);

  ui->screenCenter = NewPanel(root, Anchors::Center(), Vec2(0), Vec2(0), "ScreenCenter");
  ui->effectsPanel = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "TextEffects");
  // The copies put their text into every label under them.
  const Ref<Node> textEffect =
      NewPanel(ui->effectsPanel, Anchors::Center(), kTextEffectSize, kTextEffectPosition, "TextEffect");
  Kit::Text(textEffect, "", Kit::Title(), kTextEffectSize)->raycastTarget = false;
  textEffect->Add<RisingTowerText>();
  textEffect->SetActive(false);
  ui->textEffectIngame = textEffect;

  // The capture tools' hand.
  const Ref<Image> hand = NewImage(root, Sprite("play/hand"), Anchors::Center(), kHandSize, {120, -420});
  hand->raycastTarget = false;
  hand->node->SetName("Hand");
  ui->handUI = hand->node;
  hand->node->SetActive(false);

  BuildQuestsNotifications();
  BuildRemoveBannerButton(NewCanvas("Banner", kBannerCanvasOrder, parent)->node);
  return NewNode("TowerGameManager", parent)->Add<TowerGameManager>();
}

Ombrelix::ScreenTemplate TowerMinigameRewardPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<TowerMinigameRewardPopup>([](Ref<Node> root) {
    const Ref<TowerMinigameRewardPopup> screen =
        TowerPopupScreen<TowerMinigameRewardPopup>(root, "TowerMinigameRewardPopup");
    const Kit::PopupParts popup = Kit::Popup(root, "Tower completed!");
    popup.node->SetName("Tower Reward");
    screen->title = popup.title;
    popup.close->onClick.Add(screen, [screen] { screen->OnClickClose(); });

    const Ref<Image> picture =
        NewImage(popup.body, Sprite("tower/reward_trophy"), Anchors::Center(), {0, kTowerPopupPictureHeight});
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    TowerRewardsRow(popup.body, screen->rewards);
    const Ref<Label> x2 = Kit::Text(popup.body, "x2", Kit::Title(Kit::Palette::kBrown), kX2Size);
    x2->node->SetName("x2");
    screen->x2Text = x2->node;
    x2->node->SetActive(false);

    const Ref<Node> doubleRow = TowerPopupButtonRow(popup.body, "DoubleRow");
    const Kit::ButtonParts doubling =
        Translated(Kit::Button(doubleRow, Kit::Blue, "Double", Kit::Video(), kTowerPopupButtonSize));
    doubling->onClick.Add(screen, [screen] { screen->OnClickDoubleRewardRV(); });
    // The rows hide with their buttons, so the sheet closes up round the doubled reward.
    screen->doubleRVBtn = doubleRow;
    const Ref<Node> claimRow = TowerPopupButtonRow(popup.body, "ClaimRow");
    const Kit::ButtonParts claim = Translated(Kit::Button(claimRow, Kit::Green, "Claim", {}, kTowerPopupButtonSize));
    claim->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    screen->claimBtn = claimRow;
  });
}

}  // namespace popcomb
