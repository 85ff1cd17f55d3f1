#include "app/main_menu_view.h"

#include "economy/effects_panel_view.h"
#include "economy/energy_manager.h"
#include "economy/energy_view.h"
#include "economy/more_lives_popup_view.h"
#include "economy/piggy_bank_manager_view.h"
#include "economy/remove_ads_popup_view.h"
#include "economy/shop_nav_bar_screen_view.h"
#include "engine/ui/build.h"
#include "events/episode_race/episode_race_view.h"
#include "events/leagues/leagues_manager_view.h"
#include "events/leagues/player_leaderboard.h"
#include "events/race/br_race_manager.h"
#include "events/race/race_popups_view.h"
#include "framework/ui/nav_bar_view.h"
#include "home/avatar_customization_manager.h"
#include "home/events_nav_bar_screen_view.h"
#include "home/gallery_scroll_manager.h"
#include "home/gift_panal_view.h"
#include "home/home_nav_bar_screen.h"
#include "home/home_nav_bar_screen_view.h"
#include "home/inventory_panel_view.h"
#include "home/rank_nav_bar_screen_view.h"
#include "home/saga_feature_icons.h"
#include "home/saga_map.h"
#include "home/saga_map_view.h"
#include "home/team_nav_bar_screen_view.h"
#include "minigames/pool/pool_meta_view.h"
#include "minigames/pool/pvp_meta_manager.h"
#include "minigames/tower/tower_popups.h"
#include "minigames/tower/tower_popups_view.h"
#include "ports/tower_game.h"
#include "rewards/calendar_screens.h"
#include "rewards/calendar_screens_view.h"
#include "rewards/quests_view.h"
#include "rewards/wheel_view.h"
#include "services/localization/language_popup.h"
#include "services/localization/language_popup_view.h"
#include "services/remote/ab_manager.h"
#include "services/settings/settings_screens.h"

namespace popcomb {
namespace {

using namespace Ombrelix;

constexpr const char* kTabLayer = "NavScreens";

// A tab page whose feature has not come into the game yet: the evening sky alone. Pages are told apart by class,
// so each place in the bar has one of its own.
template <int kPage>
class TabBackdrop final : public NavBarScreen {};

template <int kPage>
ScreenTemplate TabBackdropTemplate() {
  return ScreenTemplate::Of<TabBackdrop<kPage>>([](Ref<Node> root) {
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    // Within its own page: pages stand side by side, and an overhang would cover the shop's edge beside it.
    NewImage(root, Sprite("kit/backdrop"), Anchors::Stretch());
    root->Add<TabBackdrop<kPage>>();
  });
}

// The home tab's saga map is built as the nav bar places the tab, and the locked features then take their places on it.
void BuildSagaMap(Ref<NavBarScreen> page) {
  const Ref<HomeNavBarScreen> home = page.As<HomeNavBarScreen>();
  if (!home || !home->_sagamap) return;
  const Ref<NewSagaMap> map = home->_sagamap;
  map->InitSagaMap();
  if (map->IsDoomed()) return;
  if (const Ref<SagaFeatureIcons> icons = map->node->Get<SagaFeatureIcons>()) icons->PlaceOnMap(map, map->levelNumber);
}

// The meta features that the nav bar starts each time it has placed its pages, in their fixed order.
void StartMetaFeatures() {
  if (const Ref<GalleryScrollManager> gallery = GalleryScrollManager::Instance) gallery->InitGalleryScrollManager();
  if (const Ref<DailyChallengeIndicator> challenge = DailyChallengeIndicator::Instance) {
    challenge->InitDailyChallengeIndicator();
  }
  if (const Ref<SpecialLevelIndicator> special = SpecialLevelIndicator::Instance) {
    special->InitSpecialLevelIndicatorIndicator();
  }
  if (const Ref<DailyGiftIndicator> gift = DailyGiftIndicator::Instance) gift->InitDailyGiftIndicator();
  if (const Ref<AvatarCustomizationManager> avatars = AvatarCustomizationManager::Instance) avatars->Init();
  if (const Ref<AvatarCustomizationIndicatorController> avatar = AvatarCustomizationIndicatorController::Instance()) {
    avatar->Init();
  }
  if (const Ref<PlayerLeaderboard> leaderboard = PlayerLeaderboard::Instance) leaderboard->Init();
  if (const Ref<PvPMetaManager> pool = PvPMetaManager::Instance) pool->InitPvPMetaManager();
  if (const Ref<EnergyManager> energy = EnergyManager::Instance) energy->InitEnergyManager();
  if (const Ref<BRRaceManager> race = BRRaceManager::Instance) race->InitBRRaceManager();
}

// The home tab with the buttons of the features above its tier: the pool duel's under the wheel.
Ombrelix::ScreenTemplate HomeWithSideGames() {
  Ombrelix::ScreenTemplate home = HomeNavBarScreenTemplate();
  home.build = [build = home.build](Ref<Node> root) {
    build(root);
    if (const Ref<Node> right = root->Find("RightHUD")) BuildPvPMetaIndicator(right);
  };
  return home;
}

ScreenTemplate NavBarWithStartHooks() {
  ScreenTemplate bar = NavBarTemplate(kTabLayer);
  bar.build = [build = bar.build](Ref<Node> root) {
    build(root);
    const Ref<NavBar> navBar = root->Get<NavBar>();
    navBar->OnPagePlaced.Add(navBar, [](Ref<NavBarScreen> page) { BuildSagaMap(page); });
    navBar->OnStartHook.Add(navBar, [] { StartMetaFeatures(); });
    navBar->OnRanksPageShown.Add(navBar, [] {
      if (!ABManager::LeagueSystemConfig().leagueSystemEnabled) return;
      const Ref<PlayerLeaderboard> leaderboard = PlayerLeaderboard::Instance;
      if (!leaderboard) return;
      leaderboard->TryAnimateLeaderboard();
      leaderboard->ToggleNotificationBud(false);
    });
  };
  return bar;
}

UISettings BuildSettings() {
  UISettings settings;
  LayerInfo& tabs = settings.layers.Add({kTabLayer, LayerType::Panel});
  // Shop, events, home, ranks, team.
  tabs.Screens.Add({.Template = ShopNavBarScreenTemplate()});
  tabs.Screens.Add({.Template = EventsNavBarScreenTemplate()});
  tabs.Screens.Add({.Template = HomeWithSideGames()});
  tabs.Screens.Add({.Template = RankNavBarScreenTemplate()});
  tabs.Screens.Add({.Template = TeamNavBarScreenTemplate()});
  settings.layers.Add({"TopBar", LayerType::Panel}).Screens.Add({.Template = InventoryPanelTemplate()});
  settings.layers.Add({"Panels", LayerType::Panel}).Screens.Add({.Template = NavBarWithStartHooks()});
  // The piggy bank's panels dim the bars too; the popups still come over them.
  settings.layers.Add({"PiggyBank", LayerType::Panel}).Screens.Add({.Template = PiggyBankManagerTemplate()});
  // The episode race's panels take their turns in the home popup queue, under the popups proper.
  settings.layers.Add({"EpisodeRace", LayerType::Panel}).Screens.Add({.Template = EpisodeRaceTemplate()});
  LayerInfo& popups = settings.layers.Add({"Popups", LayerType::Popup});
  popups.Screens.Add({.Template = MoreLivesNavBarScreenTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  popups.Screens.Add({.Template = MoreEnergyNavBarScreenTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  popups.Screens.Add({.Template = SettingsNavBarScreenTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  popups.Screens.Add({.Template = LanguagePopupTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  // Opened by the popup queue too: its own close ends the queued turn.
  popups.Screens.Add({.Template = RemoveAdsPopupTemplate()});
  popups.Screens.Add({.Template = NoCoinsPopupTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  // The gift box waits in the home popup queue, which only its own buttons may end.
  popups.Screens.Add({.Template = GiftPanalTemplate(), .LoadOnDemand = true, .DestroyOnClose = true});
  popups.Screens.Add({.Template = FirstAttemptWinPopupTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  popups.Screens.Add({.Template = QuestsPopupTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  // The calendar popups hold the home popup queue: only their own buttons release it.
  popups.Screens.Add({.Template = DailyChallengePopupTemplate()});
  popups.Screens.Add({.Template = SpecialLevelPopupTemplate()});
  popups.Screens.Add({.Template = DailyGiftPopupTemplate()});
  popups.Screens.Add({.Template = DailyGiftRewardPopupTemplate()});
  popups.Screens.Add({.Template = SpinningWheelPopupTemplate(), .CloseWithEscape = true});
  // Its close ends the home queue's turn, so only its own button closes it.
  popups.Screens.Add({.Template = BRRaceStartPopupTemplate()});
  // The home tab's play button opens it while it offers the tower minigame.
  popups.Screens.Add({.Template = TowerStartGamePopupTemplate(), .CloseWithEscape = true});
  Ports::TowerStartGamePopupScreen() = typeid(TowerStartGamePopup);
  // The pool duel's lobby, its ticket shop above it, and the match-end screen of its debug buttons.
  AddPoolLobbyScreens(popups);
  // Experience from a claimed reward opens its level-up over the popup that paid it.
  settings.layers.Add({"Leagues", LayerType::Panel})
      .Screens.Add({.Template = LeaguesManagerTemplate(LeaguesScene::MainMenu)});
  // Over everything else: fly-ins and toasts show above popups too.
  settings.layers.Add({"Effects", LayerType::Panel}).Screens.Add({.Template = EffectsPanelTemplate()});
  return settings;
}

}  // namespace

UISettings MainMenuUISettings() { return BuildSettings(); }

UISettings MainMenuNewArtUISettings() { return BuildSettings(); }

}  // namespace popcomb
