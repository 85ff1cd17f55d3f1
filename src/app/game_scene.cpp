#include "app/game_scene.h"

#include "app/game_scene_view.h"
#include "app/installers.h"
#include "debug/cheat_popups.h"
#include "debug/cpi_manager.h"
#include "debug/fps_pop.h"
#include "debug/in_game_cheats_manager_view.h"
#include "economy/effects_panel_view.h"
#include "economy/energy_view.h"
#include "economy/more_lives_popup_view.h"
#include "economy/remove_banner_manager_view.h"
#include "economy/shop_nav_bar_screen_view.h"
#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "events/leagues/leagues_manager_view.h"
#include "events/race/race_revive_popup_panel.h"
#include "grid/grid_view.h"
#include "grid/modes_view.h"
#include "play/booster_effects_view.h"
#include "play/end_screens_view.h"
#include "play/fake_collider_detector.h"
#include "play/fake_collider_detector_view.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager_view.h"
#include "play/in_game_ui_manager.h"
#include "play/in_game_ui_manager_view.h"
#include "play/in_play_extras_view.h"
#include "play/level_effects_view.h"
#include "play/level_fail_popup.h"
#include "play/level_pass.h"
#include "play/more_moves_popup.h"
#include "ports/race_level.h"
#include "rewards/away_bonus.h"
#include "rewards/away_bonus_view.h"
#include "rewards/calendar_screens_view.h"
#include "rewards/quests_view.h"
#include "rewards/win_streak_reward_manager.h"
#include "rewards/win_streak_view.h"
#include "services/localization/language_popup_view.h"
#include "services/settings/settings_screens.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "shooting/cannon_view.h"
#include "shooting/collectors_view.h"
#include "shooting/special_bubble_handlers_view.h"

namespace popcomb {

namespace {

// Capture mode for promotional footage: switch on in a recording build, and the level is restyled as it is made.
constexpr bool kIsCaptureMode = false;

// The moves stand under the cannon's base, and climb with it.
constexpr Vec3 kMovesUnderCannon{0, -0.85F, 0};
constexpr float kCupCameraDownShift = 0.8F;
struct ThrowRange {
  float min;
  float max;
};
constexpr ThrowRange kBombThrowX{0.2F, 0.7F};
constexpr ThrowRange kBombThrowY{3, 5};
constexpr ThrowRange kBombThrowZ{0.4F, 0.8F};
// Over the booster bar.
constexpr int kBannerCanvasOrder = 7;

// The level's screens that guard a race level's progress or lead back to the race ask the run's race.
void BindRace(Ombrelix::LayerInfo& layer) {
  for (Ombrelix::ScreenInfo& screen : layer.Screens.array) {
    screen.Template.build = [build = screen.Template.build](Ref<Node> root) {
      build(root);
      const Ref<IRaceLevel> race = Ports::RaceLevel();
      if (const Ref<MoreMovesPopup> offer = root->Get<MoreMovesPopup>()) offer->raceLevel = race;
      if (const Ref<LevelFailPopUp> fail = root->Get<LevelFailPopUp>()) fail->raceLevel = race;
      if (const Ref<LevelFailPopUpEnergy> fail = root->Get<LevelFailPopUpEnergy>()) fail->raceLevel = race;
      if (const Ref<LevelPass> pass = root->Get<LevelPass>()) pass->raceLevel = race;
      if (const Ref<SettingsNavBarScreenInGame> settings = root->Get<SettingsNavBarScreenInGame>()) {
        settings->raceLevel = race;
      }
    };
  }
}

// The race's progress panel where a level's screen keeps its race warning: in place of the warning, or at its top.
Ref<Node> AddRaceProgressPanel(Ref<Node> warning, bool isReplacing) {
  if (!warning) return warning;
  if (!isReplacing) {
    BuildRaceProgressPanel(warning)->node->SetSiblingIndex(0);
    return warning;
  }
  const Ref<Node> panel = BuildRaceProgressPanel(warning->Parent())->node;
  panel->SetSiblingIndex(warning->SiblingIndex());
  panel->SetActive(warning->IsActiveSelf());
  Destroy(warning);
  return panel;
}

}  // namespace

Ombrelix::UISettings LevelUISettings() {
  Ombrelix::UISettings settings;
  // The frame rate on a panel under the popups: a popup's blocker would cover the game, and the overlay the popups.
  settings.layers.Add({"Debug", Ombrelix::LayerType::Panel}).Screens.Add({.Template = FPSPopTemplate()});
  Ombrelix::LayerInfo& popups = settings.layers.Add({"Popups", Ombrelix::LayerType::Popup});
  popups.Screens.Add(
      {.Template = SettingsNavBarScreenInGameTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  popups.Screens.Add({.Template = LanguagePopupTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  popups.Screens.Add({.Template = MoreLivesNavBarScreenTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  popups.Screens.Add({.Template = MoreEnergyNavBarScreenTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  AddEndScreens(popups);
  // The out-of-moves popup shows what a loss would cost: the streak that it would end.
  for (Ombrelix::ScreenInfo& screen : popups.Screens.array) {
    if (screen.Template.screenType != typeid(MoreMovesPopup)) continue;
    screen.Template.build = [build = screen.Template.build](Ref<Node> root) {
      build(root);
      if (const Ref<MoreMovesPopup> popup = root->Get<MoreMovesPopup>()) {
        popup->_WinStreakRewardPanelManager = BuildStreakOnlyMeter(root);
      }
    };
  }
  // In a race level the offer and the quit screen show what giving up costs in the race.
  for (Ombrelix::ScreenInfo& screen : popups.Screens.array) {
    if (screen.Template.screenType == typeid(MoreMovesPopup)) {
      screen.Template.build = [build = screen.Template.build](Ref<Node> root) {
        build(root);
        if (const Ref<MoreMovesPopup> popup = root->Get<MoreMovesPopup>()) {
          popup->brraceProgressPanel = AddRaceProgressPanel(popup->brraceProgressPanel, true);
        }
      };
    }
    if (screen.Template.screenType == typeid(SettingsNavBarScreenInGame)) {
      screen.Template.build = [build = screen.Template.build](Ref<Node> root) {
        build(root);
        if (const Ref<SettingsNavBarScreenInGame> settings = root->Get<SettingsNavBarScreenInGame>()) {
          AddRaceProgressPanel(settings->brraceProgressPanel, false);
        }
      };
    }
  }
  // Over the level and its offers when coins are short; it closes on its own button, which closes the booster
  // bar's panels and reads the offers' coins again.
  popups.Screens.Add({.Template = ShopNavBarScreenTemplate()});
  // Only their own buttons close them: the claim, or the doubling's own close.
  popups.Screens.Add({.Template = DailyChallengeRewardPopupTemplate()});
  popups.Screens.Add({.Template = SpecialLevelRewardPopupTemplate()});
  // The streak meter closes itself; the away bonus only by its button, which grants the moves.
  popups.Screens.Add({.Template = WinStreakRewardPanelTemplate()});
  popups.Screens.Add({.Template = RestingBonusPopupTemplate()});
  popups.Screens.Add({.Template = InGameCheatsPopUpTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  BindRace(popups);
  // A level-up won in the level opens its panel over the end screens; the points wait for the main menu.
  settings.layers.Add({"Leagues", Ombrelix::LayerType::Panel})
      .Screens.Add({.Template = LeaguesManagerTemplate(LeaguesScene::Game)});
  // Over everything else: fly-ins and toasts show above popups too.
  settings.layers.Add({"Effects", Ombrelix::LayerType::Panel}).Screens.Add({.Template = EffectsPanelTemplate()});
  return settings;
}

void BuildGameScene() {
  const Ref<GameInstaller> installer = NewNode("GameInstaller")->Add<GameInstaller>();
  installer->_UISettings = LevelUISettings();
  installer->_NewArtUISettings = LevelUISettings();
  Instantiate(DailyLevelRewardsOpenerTemplate);

  const Ref<Node> level = NewNode("Level");
  // The grid hangs from its ceiling line above the minimum line; the cannon starts below it and climbs, with the
  // top wall on the grid's ceiling and the star floor on the cannon.
  const Ref<GridManager> grid = BuildGridRig(level);
  const Ref<CannonManager> cannon = BuildCannonRig(level, {.topFrame = grid->topFrame});
  BuildStarFloor(cannon->node);
  BuildSlidingCup(cannon->node);
  BuildBonusCups(cannon->node);
  BuildThrowCup(cannon->node);
  // A blast throws its bubbles up and toward the viewer, gently enough that they come down in view, over the cup.
  cannon->bombLowerXForce = kBombThrowX.min;
  cannon->bombUpperXForce = kBombThrowX.max;
  cannon->bombLowerYForce = kBombThrowY.min;
  cannon->bombUpperYForce = kBombThrowY.max;
  cannon->bombLowerZForce = kBombThrowZ.min;
  cannon->bombUpperZForce = kBombThrowZ.max;
  BuildMultiplierSpawner(level);
  BuildFever(level);
  BuildInPlayCoins(level);
  FrameLevelCameras(cannon->myCameras);
  const Ref<InGameUIManager> display = BuildInGameUI(
      NewNode("InGameUI"), level, cannon->node->AddChild("Moves Place", kMovesUnderCannon), cannon->secondBallPosition);
  BuildBoosterBar(NewNode("BoosterBar"));
  BuildRemoveBannerButton(NewCanvas("Banner", kBannerCanvasOrder)->node);

  // Wakes before the level flow, which clears the capture switch as it starts.
  NewNode("CPIManager")->Add<CPIManager>();
  // The hand that capture mode shows follows the pointer; hidden, it does nothing.
  if (display && display->handUI)
    display->handUI->Add<FollowMouse>()->recttransform = display->handUI->Get<RectTransform>();
  const Ref<GameManager> flow = NewNode("GameManager")->Add<GameManager>();
  flow->isCPIMODE = kIsCaptureMode;
  // With the sliding cup the view drops enough to show it under the moves, and no more: further down, the top rows
  // of a short grid would sit under the head.
  flow->bubbleCollectorABCameraDownShift = kCupCameraDownShift;
  flow->bubblesAvailableToSpawnTypes = BubbleKindsByIndex();
  flow->bubblesAvailableToSpawnObjs = BubbleTemplatesByKind();
  flow->bubblesAvailableForCannon = BubblesAvailableForCannon();
  flow->bombBall = BubbleTemplate(BubbleType::BOMB);
  flow->fireBall = BubbleTemplate(BubbleType::FIREBALL);
  flow->steelBall = BubbleTemplate(BubbleType::STEELBALL);
  flow->steroBoltBall = BubbleTemplate(BubbleType::STEREO_BOLT);
  flow->sparklingBlastBall = BubbleTemplate(BubbleType::SPARKLING_BLAST);
  flow->magicBeamBall = BubbleTemplate(BubbleType::MAGIC_BEAM);
  flow->shootingStarBall = BubbleTemplate(BubbleType::SHOOTING_STAR);
  flow->neroOrbBall = BubbleTemplate(BubbleType::NERO_ORB);
  flow->fairiesOverlay = FairiesOverlayTemplate();
  flow->birdsOverlay = BirdsOverlayTemplate();
  flow->spiderWebOverlay = SpiderWebOverlayTemplate();
  flow->batOverlay = BatOverlayTemplate();
  flow->cloudOverlay = CloudOverlayTemplate();
  flow->bubbleExplosionEffect = PopRingTemplate();
  flow->bubbleExplosionEffectWithCircular = PopRingTemplate();
  flow->iceExplodeEffect = IceShardsTemplate();
  flow->bombExplosionEffect = BombBlastTemplate();
  flow->fireballExplosionEffect = FireballBurstTemplate();
  flow->normalBubbleHighlighter = TargetMarkerTemplate();
  flow->emptyBubbleHighlighter = EmptyCellMarkerTemplate();
  flow->sparklingBlastBubbleHighlighter = BlastCentreMarkerTemplate();
  flow->InvalidShotHighlighter = InvalidShotMarkerTemplate();
  BuildModesRig(level, grid, flow, display ? display->node : Ref<Node>());
  BuildQuestsNotifications();
  BuildWinStreakRewardManager();
  Ports::WinStreakRewardPanelScreen() = typeid(WinStreakRewardPanelManager);
  Ports::RestingBonusScreen() = typeid(RestingBonusPopup);
  BuildInGameCheatsManager();
}

}  // namespace popcomb
