// The game from its first scene: through "Initial" and "Loading" into the main menu, its nav bar, the settings and
// language popups and the back key, played by touch as a player would.
#include <algorithm>
#include <memory>

#include "debug/cheat_popups.h"
#include "debug/data_inspector.h"
#include "economy/boosters_manager.h"
#include "economy/effects_panel.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "economy/purchase_manager.h"
#include "engine/assets/png.h"
#include "engine/core/version.h"
#include "engine/json/json.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "events/leagues/country_handler.h"
#include "framework/audio/audio_component.h"
#include "framework/data/data_manager.h"
#include "framework/data/settings_store_data_handler.h"
#include "framework/injection/project_context.h"
#include "framework/screens/screen_queue_manager.h"
#include "framework/ui/nav_bar.h"
#include "home/gift_manager.h"
#include "home/home_nav_bar_screen.h"
#include "home/inventory_panel.h"
#include "levels/difficulty_adapter.h"
#include "levels/level_manager.h"
#include "services/localization/game_loc_service.h"
#include "services/localization/localization.h"
#include "services/notifications/mobile_notification_manager.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "services/settings/settings_manager.h"
#include "services/startup/blackout_fader.h"
#include "services/startup/loading_canvas.h"
#include "services/startup/loading_scene.h"
#include "services/startup/main_scene.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

using Ombrelix::NavBar;

// Enough for the start-up scenes to hand over and the main menu to settle.
constexpr int kStartFrames = 90;

// Adds three shorthands to the Journey base, whose game, log, data and Tap the fixture tests use
// directly. Screens reads the open screens from a fresh Ui snapshot, Back presses the key and runs
// one frame, and Page asks the live nav bar. The tests send an input, step a fixed number of
// frames and compare whole screen lists, so a screen that appears, vanishes or changes place fails
// them. Tests that need a start of their own, such as a preset store or a remote file, are plain
// TESTs that build a PlaytestDriver themselves.
class StartupJourney : public Journey {
 protected:
  std::vector<std::string> Screens() const { return game.Ui().screens; }
  void Back() {
    // A single frame follows the press, so a caller that wants to see a screen gone has to step on
    // until it has closed.
    game.Press(Key::Back);
    game.Step();
  }
  // Reads the nav bar's singleton, so it may be called only while a main menu is loaded.
  static int Page() { return NavBar::Instance->CurrentPage; }
};

TEST(StartupScenes, GoThroughInitialAndLoadingToTheMainMenuInWellUnderASecond) {
  const ErrorTrap log;
  // Declared before the driver and so destroyed after it: the folder outlives the game that was
  // handed its path.
  const TempFolder data;
  PlaytestDriver game({.game = {.engine = {.dataFolder = data.Path()}}, .canDraw = false});
  std::vector<std::string> scenes;
  int frames = 0;
  // The cap of 120 frames ends a start that hangs. The scene list or the frame count below then
  // fails, instead of the test looping for ever.
  for (; frames < 120 && game.Ui().scene != "MainMenu"; ++frames) {
    const std::string scene = game.Ui().scene;
    // The engine's own scene, before the first load.
    if (scene == "Main") {
      game.Step();
      continue;
    }
    // Adds a scene only when it differs from the last one added, so many frames in "Initial" leave
    // one entry. A return to an earlier scene would add a further entry and fail the list.
    if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
    game.Step();
  }
  EXPECT_THAT(scenes, testing::ElementsAre("Initial", "Loading"));
  // Frames spent in the engine's own scene count too, since continue still runs the loop's
  // increment.
  EXPECT_LT(frames, 60);
  game.Step(kStartFrames);
  // Loading has gone; the main menu is alone and active, with the nav bar on the home tab.
  EXPECT_FALSE(Scenes::Named("Loading"));
  // ElementsAre checks the order and the number of entries as well as the names, so an extra
  // screen fails here too.
  EXPECT_THAT(game.Ui().screens, testing::ElementsAre("InventoryPanel", "NavBar", "PiggyBankManager", "EpisodePanels",
                                                      "LeaguesPanels", "EffectsPanel"));
  EXPECT_EQ(NavBar::Instance->CurrentPage, NavBar::kStartPage);
}

TEST_F(StartupJourney, TheBackKeyClosesOnePopupAtATimeAndTabsComeToRestWhereTheyWereTapped) {
  ASSERT_EQ(game.Ui().scene, "MainMenu");
  std::vector<float> widths;
  // Measured while Home is the open tab. The burst of taps at the end of the test also ends on
  // Home, so the same five widths have to come back.
  for (const char* tab : {"Shop", "Events", "Home", "Rank", "Team"}) widths.push_back(game.Ui().Node(tab).rect.z);

  Tap("Settings");
  game.Step(kSettleFrames);
  // The settings open as a screen of their own and must not turn the nav bar's page.
  EXPECT_EQ(Page(), NavBar::kStartPage);
  // The list is not in order of opening: the settings, opened last, stand before LeaguesPanels and
  // EffectsPanel.
  EXPECT_THAT(Screens(), testing::ElementsAre("InventoryPanel", "NavBar", "PiggyBankManager", "EpisodePanels",
                                              "SettingsNavBarScreen", "LeaguesPanels", "EffectsPanel"));

  Tap("Language");
  // While it springs in the frame takes no back key.
  Back();
  // The early press has to be dropped, not kept for later: once the popup has settled it is still
  // listed above the settings.
  game.Step(kSettleFrames);
  EXPECT_THAT(Screens(),
              testing::ElementsAre("InventoryPanel", "NavBar", "PiggyBankManager", "EpisodePanels",
                                   "SettingsNavBarScreen", "LanguagePopup", "LeaguesPanels", "EffectsPanel"));
  // With the popup at rest the same key works, and it takes the topmost screen only; the settings
  // under it stay.
  Back();
  game.Step(kSettleFrames);
  EXPECT_THAT(Screens(), testing::ElementsAre("InventoryPanel", "NavBar", "PiggyBankManager", "EpisodePanels",
                                              "SettingsNavBarScreen", "LeaguesPanels", "EffectsPanel"));
  Back();
  game.Step(kSettleFrames);
  EXPECT_THAT(Screens(), testing::ElementsAre("InventoryPanel", "NavBar", "PiggyBankManager", "EpisodePanels",
                                              "LeaguesPanels", "EffectsPanel"));
  // Nothing is left to close; the Home tab takes a touch again, so the blocker has gone too.
  EXPECT_TRUE(game.Ui().Node("Home").pressable);
  // A press with nothing to close must neither leave the main menu nor take away one of its
  // standing screens.
  Back();
  game.Step(kSettleFrames);
  EXPECT_EQ(game.Ui().scene, "MainMenu");
  EXPECT_THAT(Screens(), testing::ElementsAre("InventoryPanel", "NavBar", "PiggyBankManager", "EpisodePanels",
                                              "LeaguesPanels", "EffectsPanel"));

  // The centres are taken once, with Home open, and reused while the open tab and so the tab
  // widths change. Indices: 0 and 2 are Shop, 1 is Team, 3 is Home.
  const std::vector<Vec2> taps = {CentreOf(game.Ui().Node("Shop")), CentreOf(game.Ui().Node("Team")),
                                  CentreOf(game.Ui().Node("Shop")), CentreOf(game.Ui().Node("Home"))};
  // A tap whole within one frame counts.
  game.Touch(TouchPhase::Down, taps[0]);
  game.Touch(TouchPhase::Up, taps[0]);
  game.Step(kStartFrames);
  // Page 0 belongs to Shop, the first of the five tabs. This is an ASSERT because the way back to
  // Home proves nothing unless the page had really turned.
  ASSERT_EQ(Page(), 0);
  game.Touch(TouchPhase::Down, taps[3]);
  game.Touch(TouchPhase::Up, taps[3]);
  game.Step(kStartFrames);
  ASSERT_EQ(Page(), NavBar::kStartPage);

  // Each tap whole within one frame, the next in the frame after.
  for (const Vec2& tap : taps) {
    game.Touch(TouchPhase::Down, tap);
    game.Touch(TouchPhase::Up, tap);
    // Just one frame separates the taps, so each new tap reaches a bar that has had no time to
    // settle on the tab before it.
    game.Step();
  }
  game.Step(kSettleFrames);
  // Shop, Team, Shop, Home in four frames: the last tap decides, and no earlier one may pull the
  // page back afterwards.
  EXPECT_EQ(Page(), NavBar::kStartPage);
  int tab = 0;
  for (const char* name : {"Shop", "Events", "Home", "Rank", "Team"}) {
    // The names must run in the same order as in the loop that filled widths, since tab++ pairs
    // them by position alone. The name is printed because one line checks five tabs.
    EXPECT_FLOAT_EQ(game.Ui().Node(name).rect.z, widths[static_cast<size_t>(tab++)]) << name;
  }
}

// Ui() reports screens and readable nodes separately. Hiding what the screens show empties the
// nodes, and the list of open screens must stay the same.
TEST_F(StartupJourney, AnOpenScreenThatShowsNothingToReadIsStillListed) {
  ASSERT_THAT(Screens(), testing::ElementsAre("InventoryPanel", "NavBar", "PiggyBankManager", "EpisodePanels",
                                              "LeaguesPanels", "EffectsPanel"));
  for (const Ref<Node> screen : {NavBar::Instance->node, InventoryPanel::Instance->node, EffectsPanel::Instance->node,
                                 HomeNavBarScreen::Instance->node}) {
    // Only the children are switched off. The screens' own nodes stay active, so the screens
    // themselves remain open.
    for (const Ref<Node> child : screen->Children()) child->SetActive(false);
  }
  // Proves the premise first: with a readable node left over, the list below could still be drawn
  // from what is on show.
  ASSERT_TRUE(game.Ui().nodes.empty());
  EXPECT_THAT(Screens(), testing::ElementsAre("InventoryPanel", "NavBar", "PiggyBankManager", "EpisodePanels",
                                              "LeaguesPanels", "EffectsPanel"));
}

TEST_F(StartupJourney, AMainMenuLoadedAgainBehindTheFaderStartsAfreshWithTheRunsServices) {
  const Ref<Ombrelix::DiContainer> container = Ombrelix::ProjectContext::Instance().GetDiContainer();
  // Kept across the reload to show that the old scene object dies: a Ref whose target is destroyed
  // tests false, even while this variable still holds it.
  const Ref<MainScene> first = MainScene::Instance;
  // The backend's copy outlives "Loading": the main menu and both settings screens reach it.
  EXPECT_TRUE(container->Get<BackendManager>());
  container->Get<BlackoutFader>()->GoToScene("MainMenu");
  // The change of scene runs through the fader, so the test gives it 150 frames before it looks at
  // the result.
  game.Step(150);
  ASSERT_EQ(game.Ui().scene, "MainMenu");
  // The scene's name is "MainMenu" before and after, so it cannot show that a reload took place.
  // The dead first and the live Instance do.
  EXPECT_FALSE(first);
  EXPECT_TRUE(MainScene::Instance);
  // The container was fetched before the reload and is asked again here, so it and the run's
  // services must have outlived the old main menu.
  EXPECT_TRUE(container->Get<BackendManager>());
  // Opening the settings uses the second menu in earnest: its screens must appear once each, with
  // nothing of the first menu left in the list.
  Tap("Settings");
  game.Step(kStartFrames);
  EXPECT_THAT(Screens(), testing::ElementsAre("InventoryPanel", "NavBar", "PiggyBankManager", "EpisodePanels",
                                              "SettingsNavBarScreen", "LeaguesPanels", "EffectsPanel"));
}

// Bind order is also the order of injection and of Init: the run's services first, then the main menu's.
TEST_F(StartupJourney, TheRunsServicesAndTheMainMenusAreBoundInTheirOrder) {
  const Ref<Ombrelix::DiContainer> container = Ombrelix::ProjectContext::Instance().GetDiContainer();
  const auto nameOf = [](const Ref<Entity>& object) -> std::string {
    // The argument only carries a type: T is deduced from the null pointer, which is never
    // dereferenced. This avoids spelling out the template argument of a lambda's call operator.
    const auto is = [&object]<class T>(T* /*type*/) { return dynamic_cast<T*>(object.Get()) != nullptr; };
    // The first match wins, and dynamic_cast accepts derived types as well. If a type is added
    // that derives from another one here, its line must stand above its base's.
    if (is(static_cast<Ombrelix::DiContainer*>(nullptr))) return "DiContainer";
    if (is(static_cast<SettingsManager*>(nullptr))) return "SettingsManager";
    if (is(static_cast<Ombrelix::DataManager*>(nullptr))) return "DataManager";
    if (is(static_cast<Ombrelix::SettingsStoreDataHandler*>(nullptr))) return "SettingsStoreDataHandler";
    if (is(static_cast<GameData*>(nullptr))) return "GameData";
    if (is(static_cast<DifficultyAdapter*>(nullptr))) return "DifficultyAdapter";
    if (is(static_cast<Localization*>(nullptr))) return "Localization";
    if (is(static_cast<BackendManager*>(nullptr))) return "BackendManager";
    if (is(static_cast<LevelManager*>(nullptr))) return "LevelManager";
    if (is(static_cast<BoostersManager*>(nullptr))) return "BoostersManager";
    if (is(static_cast<DataInspector*>(nullptr))) return "DataInspector";
    if (is(static_cast<LivesManager*>(nullptr))) return "LivesManager";
    if (is(static_cast<InventoryManager*>(nullptr))) return "InventoryManager";
    if (is(static_cast<UpgradeManager*>(nullptr))) return "UpgradeManager";
    if (is(static_cast<PurchaseManager*>(nullptr))) return "PurchaseManager";
    if (is(static_cast<Ombrelix::AudioManager*>(nullptr))) return "AudioManager";
    if (is(static_cast<Ombrelix::SignalHub*>(nullptr))) return "SignalHub";
    if (is(static_cast<BlackoutFader*>(nullptr))) return "BlackoutFader";
    if (is(static_cast<CountryHandler*>(nullptr))) return "CountryHandler";
    if (is(static_cast<GameLocService*>(nullptr))) return "GameLocService";
    if (is(static_cast<MobileNotificationManager*>(nullptr))) return "MobileNotificationManager";
    if (is(static_cast<Ombrelix::ScreenQueueManager*>(nullptr))) return "ScreenQueueManager";
    if (is(static_cast<Ombrelix::UIFrame*>(nullptr))) return "UIFrame";
    if (is(static_cast<GiftManager*>(nullptr))) return "GiftManager";
    if (is(static_cast<CheatPopupsOpener*>(nullptr))) return "CheatPopupsOpener";
    // A bound type without a line above comes out as "other" and fails the list below, so a new
    // service needs both a line here and its place in that list.
    return "other";
  };
  std::vector<std::string> bound;
  // Relies on GetAllInstances returning the objects in the order in which they were bound.
  for (const Ref<Entity>& object : container->GetAllInstances()) bound.push_back(nameOf(object));
  // This list alone states the expected order; the order of the checks in nameOf does not. The
  // container stands first, as an instance of itself.
  EXPECT_THAT(bound,
              testing::ElementsAre("DiContainer", "SettingsManager", "DataManager", "SettingsStoreDataHandler",
                                   "GameData", "DifficultyAdapter", "Localization", "BoostersManager", "BackendManager",
                                   "LevelManager", "DataInspector", "AudioManager", "LivesManager", "SignalHub",
                                   "BlackoutFader", "CountryHandler", "InventoryManager", "UpgradeManager",
                                   "GameLocService", "MobileNotificationManager", "PurchaseManager",
                                   "ScreenQueueManager", "UIFrame", "GiftManager", "CheatPopupsOpener"));
  // Exactly one line: binding the node that holds GiftManager a second time would make the count
  // 2.
  EXPECT_EQ(log.CountLines("finished binding " + container->Get<GiftManager>()->node->Name()), 1);
}

TEST_F(StartupJourney, ASwipeTurnsThePageAndTheBarFollows) {
  const Vec2 from{450, 400};
  game.Touch(TouchPhase::Down, from);
  game.Step();
  for (int step = 1; step <= 6; ++step) {
    // Six moves of 60 take the finger from x 450 over 390, 330 and so on to 90, with a frame after
    // each, so the page sees a drag and not a jump.
    game.Touch(TouchPhase::Move, from - Vec2(60.0F * static_cast<float>(step), 0));
    game.Step();
  }
  // Lifts the finger at x 90, where the last move left it, so the release adds no movement of its
  // own.
  game.Touch(TouchPhase::Up, from - Vec2(360, 0));
  game.Step(kSettleFrames);
  // Dragging to the left leads to the page on the right: from Home to Rank.
  EXPECT_EQ(Page(), NavBar::kStartPage + 1);
  // The open tab is the wider one, so this shows that the bar followed the page and not only that
  // the page number changed.
  EXPECT_GT(game.Ui().Node("Rank").rect.z, game.Ui().Node("Home").rect.z);
}

TEST_F(StartupJourney, TheOptionsToggleAndAreStoredAtOnce) {
  Tap("Settings");
  game.Step(kSettleFrames);
  // The two options start in opposite states, so the taps below test switching off as well as
  // switching on.
  EXPECT_EQ(game.Ui().Node("Music").text, "On");
  EXPECT_EQ(game.Ui().Node("Vibration").text, "Off");
  Tap("Music");
  Tap("Vibration");
  game.Step(kSettleFrames);
  EXPECT_EQ(game.Ui().Node("Music").text, "Off");
  EXPECT_EQ(game.Ui().Node("Vibration").text, "On");
  // The fallbacks are the opposite of the expected values: were a key missing, Music would read 1
  // and Vibration 0, and both checks would fail.
  EXPECT_EQ(Store::GetInt("opt.Music", 1), 0);
  EXPECT_EQ(Store::GetInt("opt.Vibration", 0), 1);
  // The legacy keys are not the options' and stay unwritten.
  EXPECT_FALSE(Store::HasKey("musicMuted"));
}

TEST_F(StartupJourney, AnotherLanguageReachesTheSettingsAndTheNavBar) {
  Tap("Settings");
  game.Step(kStartFrames);
  Tap("Language");
  game.Step(kStartFrames);
  Tap("Deutsch");
  game.Step(kStartFrames);
  // This press may close the language popup at most: the settings have to stay open for their
  // Music text to be read next.
  Back();
  game.Step(kStartFrames);
  EXPECT_EQ(game.Ui().Node("Music").text, "An");
  EXPECT_EQ(game.Ui().Node("Home").text, "Start");
  // What the home tab wrote before the change, with counts and names in it, is written again.
  Back();
  game.Step(kStartFrames);
  // One snapshot serves all the checks below, so they describe the same frame.
  const PlaytestUi home = game.Ui();
  EXPECT_EQ(home.Node("CityName").text, "1. Erde");
  const auto shows = [&home](std::string_view text) {
    // Compares whole texts of any node, wherever it stands, so a longer text that merely contains
    // the word does not count.
    return std::any_of(home.nodes.begin(), home.nodes.end(), [&](const auto& node) { return node.text == text; });
  };
  EXPECT_TRUE(shows("VOLL"));
  // The new word alone is not enough: a second label that kept the old language would still read
  // "FULL".
  EXPECT_FALSE(shows("FULL"));
}

TEST_F(StartupJourney, DrawsTheMainMenuAndWritesItsPicture) {
  // Stops with the driver's own reason on a machine that cannot draw, before the draw and picture
  // checks fail for a less clear cause.
  ASSERT_TRUE(game.CanDraw()) << game.WhyNoDrawing();
  game.Step(2, PlaytestDriver::kFrameSeconds, true);
  EXPECT_GT(game.TakeStats().drawCalls, 0);
  const std::string path = data.Path() + "/main.png";
  game.Screenshot(path);
  // Reads the file back from disk, so both the writing and the format are tested. The optional is
  // empty when that fails, which is why it is asserted before use.
  const std::optional<RgbaImage> picture = ReadPng(path);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size, Vec2i(540, 960));
}

TEST(StartupRecords, TheSavedRecordAndTheOptionsSurviveARestart) {
  const ErrorTrap log;
  const TempFolder data;
  {
    // The inner block ends the first run before the second begins. The record's Ref, declared
    // after the driver, is released before the driver goes.
    PlaytestDriver game({.game = {.engine = {.dataFolder = data.Path()}},
                         .store = {{"GameData", std::string(R"({"coins": 1234, "currentlevel": 7})")}, {"opt.SFX", 0}},
                         .canDraw = false});
    game.Step(kStartFrames);
    const Ref<GameData> record = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>();
    EXPECT_EQ(record->coins, 1234);
    EXPECT_EQ(record->currentlevel, 7);
  }
  // No store is passed this time: the data folder is all that this driver is given in common with
  // the first.
  PlaytestDriver again({.game = {.engine = {.dataFolder = data.Path()}}, .canDraw = false});
  again.Step(kStartFrames);
  ASSERT_EQ(again.Ui().scene, "MainMenu");
  const Ref<GameData> record = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>();
  EXPECT_EQ(record->coins, 1234);
  EXPECT_EQ(record->currentlevel, 7);
  // The fallback 1 differs from the stored 0, so a lost option cannot pass for a kept one.
  EXPECT_EQ(Store::GetInt("opt.SFX", 1), 0);
}

// A record saved before the game kept its place in the level list: the place follows from the level number and
// is written back at once.
TEST(StartupRecords, ASavedLevelWithoutItsPlaceInTheListGetsThePlaceOfThatLevel) {
  const ErrorTrap log;
  const TempFolder data;
  PlaytestDriver game(
      {.game = {.engine = {.dataFolder = data.Path()}},
       .store = {{"GameData",
                  std::string(
                      R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel":7,"coins":420})")}},
       .canDraw = false});
  game.Step(kStartFrames);
  ASSERT_EQ(game.Ui().scene, "MainMenu");
  const Ref<LevelManager> levels = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<LevelManager>();
  ASSERT_TRUE(levels);
  // Makes sure that level 7 lies inside the list, so its place is simply its own and not one
  // decided by the list's end.
  EXPECT_GT(levels->MaxLevelSOSInFolder, 7);
  // Reads the store and not the GameData object, since a place worked out only in memory would not
  // show that it was written back.
  const Json::Value stored = Json::Parse(Store::GetString("GameData"), "the store");
  EXPECT_EQ(stored["currentlevel"], 7);
  // Places count from 0 and levels from 1, so level 7 has place 6.
  EXPECT_EQ(stored["currentlevelIndexInFolder"], 6);
  EXPECT_EQ(stored["coins"], 420);
}

TEST(StartupRecords, TheRemoteFileIsLaidOverTheDefaultsBeforeTheMainMenuLoads) {
  const ErrorTrap log;
  const TempFolder data;
  // Names a single field of one section, so that everything else read below has to come from the
  // defaults.
  const std::string remote = data.Write("remote.json", R"({"LivesConfig": {"maxLives": 3}})");
  PlaytestDriver game({.game = {.engine = {.dataFolder = data.Path()}, .remoteFile = remote}, .canDraw = false});
  game.Step(kStartFrames);
  ASSERT_EQ(game.Ui().scene, "MainMenu");
  EXPECT_TRUE(ABManager::Instance->IsZintaraReady());
  EXPECT_EQ(ABManager::_LivesConfig().maxLives, 3);
  // The file does not mention this field, so the overlay works field by field: replacing the whole
  // LivesConfig section would lose the 50.
  EXPECT_EQ(ABManager::_LivesConfig().refillHeartsCost, 50);
  // A section that the file leaves out altogether keeps its one default entry.
  EXPECT_EQ(ABManager::BRRaceConfig().size(), 1U);
}

TEST(StartupRecords, ASlowServiceHoldsTheBarShortOfFullUntilItStarts) {
  const ErrorTrap log;
  const TempFolder data;
  const std::string remote = data.Write("remote.json", R"({"Platform": {"startDelay": 3}})");
  PlaytestDriver game({.game = {.engine = {.dataFolder = data.Path()}, .remoteFile = remote}, .canDraw = false});
  game.Step(30);
  // Found while "Loading" still runs, since the canvas is needed for both readings of the bar.
  const Ref<LoadingCanvas> canvas = FindComponent<LoadingCanvas>();
  ASSERT_TRUE(canvas);
  const float early = canvas->Progress();
  EXPECT_GT(early, 0);
  game.Step(90);
  // After 120 frames in all the delay still holds the game here; after the 240 frames at the end
  // of the test the main menu is up.
  EXPECT_EQ(game.Ui().scene, "Loading");
  EXPECT_GT(canvas->Progress(), early);
  // The bar has crept up to its waiting mark and stays there. The tolerance allows for an approach
  // that does not land on the exact value.
  EXPECT_NEAR(canvas->Progress(), LoadingScene::kWaitingProgress, 0.01F);
  // Only the start of the text is fixed, so any dots after the first make no difference.
  EXPECT_THAT(game.Ui().Node("Loading").text, testing::StartsWith("Loading."));
  EXPECT_EQ(game.Ui().Node("Version").text, "v" + std::string(AppVersion()));
  game.Step(120);
  EXPECT_EQ(game.Ui().scene, "MainMenu");
}

}  // namespace
}  // namespace popcomb
