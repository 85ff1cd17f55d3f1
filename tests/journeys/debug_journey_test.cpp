// The debug tools played by touch: the settings screens' hidden entry opens the cheat popups, their switch shows
// the cheat canvases, and the cheats change the state they name; the capture keys act only in debug mode.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "debug/cheat_popups.h"
#include "debug/data_inspector.h"
#include "debug/fps_pop.h"
#include "debug/in_game_cheats_manager.h"
#include "debug/saga_cheats_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "framework/injection/project_context.h"
#include "levels/level_lists.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/level_pass.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "shooting/cannon_manager.h"
#include "tests/economy/piggy_bank_settled.h"
#include "tests/journeys/journey.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {
namespace {

// Frames in a second of play, so the waits below can be written in seconds.
constexpr int kSecond = 60;
constexpr const char* kRemote = R"({"Platform": {"startDelay": 0}})";

// Launches the game at a chosen level and reaches the cheats as a player would, through taps and
// drags. Launch has to come first in each test, as there is no driver before it and the helpers
// all use it.
class DebugJourney : public testing::Test {
 protected:
  // Builds the saved values for a game that opens without first-time panels in the way. The extra
  // entries are how a test starts with debug mode already on.
  void Launch(int level, std::vector<Store::Entry> more = {}, const std::string& remote = kRemote) {
    std::vector<Store::Entry> store = {{"GameData", R"({"currentlevel": )" + std::to_string(level) +
                                                        R"(, "playerData": {"NameIntroductionPanelShown": true}})"},
                                       {"NotificationFirstTime", 1}};
    const std::vector<Store::Entry> piggy = PiggyBankSettled();
    store.insert(store.end(), piggy.begin(), piggy.end());
    // The boosters' first-use hints seen.
    for (int booster = 0; booster < kInGameBoosterCount; ++booster) {
      // The key is asked of the boosters' own manager, so the entries follow along if the naming
      // or the number of boosters changes.
      store.push_back({InGameBoostersUIManager::TutorialKey(static_cast<InGameBooster>(booster)), 1});
    }
    store.insert(store.end(), more.begin(), more.end());
    game = std::make_unique<PlaytestDriver>(PlaytestOptions{.game = {.engine = {.dataFolder = data.Path()},
                                                                     .remoteFile = data.Write("remote.json", remote),
                                                                     .lv5Levels = LevelList(60, OneShotLevel(3))},
                                                            .store = std::move(store)});
    game->Step(2 * kSecond);
    // The day's calendar popups come first on arrival; each is closed by its own button.
    for (int popup = 0; popup < 8 && !IsPressable("Settings"); ++popup) {
      // The snapshot is kept in a variable because the iterator found below points into its nodes.
      const PlaytestUi ui = game->Ui();
      const auto close = std::ranges::find_if(
          ui.nodes, [](const UI::InspectedElement& node) { return node.pressable && node.name.ends_with("Close"); });
      if (close != ui.nodes.end()) Tap(close->name, kSecond);
      // This second passes even when no close button was found, so a popup that is still arriving
      // gets its turn. After eight rounds the loop gives up, and the test's next tap is what
      // fails.
      game->Step(kSecond);
    }
  }

  void Tap(std::string_view name, int framesAfter = kSecond / 2) { game->Tap(name, framesAfter); }
  bool IsPressable(std::string_view name) const { return game->Ui().CanTouch(name); }
  bool IsOpen(std::string_view screen) const { return game->Ui().IsOpen(screen); }
  // Drags the cheat strip up until the button can be pressed.
  void ScrollTo(std::string_view name) {
    // Stops as soon as the button can be pressed, and after twelve drags at the latest. It reports
    // nothing itself if the button was never reached.
    for (int drag = 0; drag < 12 && !IsPressable(name); ++drag) {
      // The strip runs down the left of the window, between the bars.
      const Vec2 window = Vec2(Screen::WindowPixels());
      const Vec2 from{window.x * 0.2F, window.y * 0.7F};
      game->Touch(TouchPhase::Down, from);
      game->Step();
      for (int step = 1; step <= 6; ++step) {
        // Six moves of 60 pixels, one to a frame, make a drag of 360. A single jump could be taken
        // for a press on whatever lies under the finger.
        game->Touch(TouchPhase::Move, from - Vec2(0, 60.0F * static_cast<float>(step)));
        game->Step();
      }
      // Lifted where the last move ended, 6 * 60 = 360, so the release adds no movement of its
      // own.
      game->Touch(TouchPhase::Up, from - Vec2(0, 360));
      // Time for the strip to come to rest before the button is looked for again.
      game->Step(kSecond);
    }
  }
  // Plays into the level from the home tab; the boosters that unlock on the way show their panel first.
  void StartLevel() {
    Tap("PlayLevel", 0);
    // Waits for the level itself instead of a fixed time, for at most 600 frames. There is no
    // level to read while the scene is loading, so the result is checked before its ready flag.
    for (int frames = 0; frames < 600 && !(ReadPlayedLevel() && ReadPlayedLevel()->ready); ++frames) game->Step();
    // A failed assertion here leaves only this helper; the test that called it goes on to its next
    // line.
    ASSERT_TRUE(ReadPlayedLevel() && ReadPlayedLevel()->ready);
    // Several boosters may unlock at once, each with its own panel, so this repeats until no more
    // appear or six have been closed.
    for (int panel = 0; panel < 6 && IsPressable("Unlocked"); ++panel) Tap("Unlocked", kSecond);
  }
  // The hidden entry: both toggles pressed more than six times each.
  void OpenHiddenEntry() {
    // Counting from 0 to 6 inclusive gives seven presses of each toggle, one more than the six
    // that are not enough.
    for (int press = 0; press <= 6; ++press) {
      Tap("Sound", 2);
      Tap("Vibration", 2);
    }
    game->Step(kSecond);
  }
  Ref<GameData> Record() const { return Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>(); }
  // Gives -1 for a key that was never stored, which keeps it apart from a stored 0. It is for
  // whole numbers only: an entry of another type makes std::get throw.
  int Stored(std::string_view key) const {
    for (const Store::Entry& entry : game->StoreValues()) {
      if (entry.key == key) return std::get<int>(entry.value);
    }
    return -1;
  }
  std::vector<Json::Value> EventsOf(std::string_view type) { return game->TakeEvents(type); }

  // The order matters when the test ends. Members are destroyed from the last to the first, so the
  // game goes before the folder it writes to and before the trap.
  ErrorTrap log;
  TempFolder data;
  std::unique_ptr<PlaytestDriver> game;
};

TEST_F(DebugJourney, TheMainMenuCheatsWorkFromTheHiddenEntry) {
  Launch(21);
  EXPECT_FALSE(IsPressable("Skip Level")) << "nothing shows for a player who has not opened it";
  Tap("Settings");
  OpenHiddenEntry();
  ASSERT_TRUE(IsOpen("SagaCheatsPopUp"));
  // The cheats take the place of the settings screen and do not lie on top of it.
  EXPECT_FALSE(IsOpen("SettingsNavBarScreen"));
  EXPECT_EQ(game->Ui().Node("Level Number").text, "level 21");

  Tap("Debug Mode");
  EXPECT_EQ(Stored(kDebugModeKey), 1);
  // Ten levels on from 21 is 31, and the popup's own label has to follow without being reopened.
  Tap("Skip 10 Levels");
  EXPECT_EQ(Record()->currentlevel, 31);
  EXPECT_EQ(game->Ui().Node("Level Number").text, "level 31");
  game->TakeEvents();
  const int coins = Record()->coins;
  Tap("+3000 Coins");
  EXPECT_EQ(Record()->coins, coins + 3000);
  // Coins from a cheat are not reported as a transaction, so they stay out of the figures on what
  // players earn and spend.
  EXPECT_TRUE(EventsOf("transaction").empty());
  Tap("Close", kSecond);

  // The canvas showed at once, folded beside the map, and the inspector has followed every save.
  ASSERT_TRUE(IsPressable("Cheats"));
  // The canvas is there but folded, so its handle can be pressed while its buttons cannot.
  EXPECT_FALSE(IsPressable("Skip Week"));
  Tap("Cheats");
  ASSERT_TRUE(IsPressable("Skip Week"));
  const Ref<DataInspector> inspector = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<DataInspector>();
  // The inspector holds its own copies of the values, so these checks show that it was refreshed
  // after both the skip and the coins.
  EXPECT_EQ(inspector->currentlevel, 31);
  EXPECT_EQ(inspector->coins, coins + 3000);

  ScrollTo("Test Notification");
  Tap("Test Notification");
  const std::vector<Json::Value> notifications = EventsOf("notification");
  ASSERT_EQ(notifications.size(), 1U);
  EXPECT_EQ(notifications[0].value("title", ""), "Test Notification 1");
  EXPECT_EQ(notifications[0].value("badgeNumber", 0), -1);
  // The stored count is the number the next test notification will carry: the first is titled 1
  // and leaves 2 behind.
  EXPECT_EQ(Stored("notifTestCount"), 2);
  // Nothing was typed into the seconds field, so the delay is the 15 that the field shows as its
  // hint.
  EXPECT_EQ(log.CountLines("create notification after 15 seconds and badge:-1"), 1);

  ScrollTo("Create Error");
  Tap("Create Error");
  EXPECT_EQ(log.CountLines("CREATING ERROR START"), 1);
  // The first line is logged and the last is not, so the error broke off the cheat between the
  // two.
  EXPECT_EQ(log.CountLines("CREATING ERROR END"), 0);
  // Taking the errors also shows that there was exactly one, the one the button was meant to
  // cause.
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  game->Step(kSecond);
  EXPECT_TRUE(IsPressable("Create Error")) << "the game goes on";
}

TEST_F(DebugJourney, TheFrameRateOverlayFollowsThePlayerUntilItIsSwitchedOff) {
  Launch(31);
  EXPECT_FALSE(IsOpen("FPSPop"));
  Tap("Settings");
  OpenHiddenEntry();
  Tap("Show/Hide FPS");
  ASSERT_TRUE(IsOpen("FPSPop"));
  Tap("Close", kSecond);
  // The overlay was switched on from the popup but does not belong to it, so closing the popup
  // leaves it up.
  EXPECT_TRUE(IsOpen("FPSPop"));

  // The level's display opens it again as the level starts.
  StartLevel();
  ASSERT_TRUE(IsOpen("FPSPop"));
  game->Step(kSecond);
  const PlaytestUi ui = game->Ui();
  const auto rate = std::ranges::find_if(ui.nodes, [](const UI::InspectedElement& node) {
    // "FPS :" is five characters, so a longer text means that a number has been written after it.
    return node.text.starts_with("FPS :") && node.text.size() > 5;
  });
  EXPECT_NE(rate, ui.nodes.end()) << "the rate is measured";

  // Switched off in the level's popup, it stays off.
  Tap("Settings");
  OpenHiddenEntry();
  Tap("Show/Hide FPS");
  EXPECT_FALSE(IsOpen("FPSPop"));
  // A restart builds the level again, which is the moment when the overlay would come back if the
  // switch had not been remembered.
  Tap("Restart", 4 * kSecond);
  EXPECT_FALSE(IsOpen("FPSPop"));
}

TEST_F(DebugJourney, TheCanvasLevelSkipRebuildsTheSagaMapWithoutTheDiorama) {
  // Debug mode is already stored, so the canvas is there from the start and the hidden entry is
  // not needed.
  Launch(21, {{kDebugModeKey, 1}}, R"({"Platform": {"startDelay": 0}, "DioramaConfig": {"DioramaEnabled": false}})");
  Tap("Cheats");
  Tap("Skip Level");
  EXPECT_EQ(Record()->currentlevel, 22);
  const PlaytestUi ui = game->Ui();
  // The number has to appear on the map within the half second after the tap, without leaving the
  // home tab.
  EXPECT_TRUE(std::ranges::any_of(ui.nodes, [](const UI::InspectedElement& node) { return node.text == "22"; }))
      << "the map stands again around the new level";
}

TEST_F(DebugJourney, TheQuestCheatsMeetNoQuestsBelowTheirLevel) {
  Launch(2, {{kDebugModeKey, 1}});
  // Makes sure that level 2 really has no quests, as the cheat is to be pressed with nothing to
  // finish.
  ASSERT_FALSE(Store::HasKey("CurrentQuests"));
  Tap("Cheats");
  ScrollTo("Finish Next Quest");
  Tap("Finish Next Quest");
  // Pressing it must not leave progress behind for quests that do not exist.
  for (const Store::Entry& entry : game->StoreValues())
    EXPECT_FALSE(entry.key.starts_with("QUEST_PROGRESS")) << entry.key;

  // With no week started, the skip counts from now.
  Store::DeleteKey("QuestsStartTime");
  // Read before the tap, so the stored start can be compared with the moment the skip was made.
  const DateTime now = game->Now();
  Tap("Skip Week");
  const std::optional<DateTime> start = DateTime::FromPackedText(Store::GetString("QuestsStartTime"));
  ASSERT_TRUE(start.has_value());
  // The skip moves the start of the quests seven days back instead of moving the clock. The
  // tolerance of 0.01 day is about 14 minutes, more than enough for the frames that pass during
  // the tap.
  EXPECT_NEAR((now - *start).TotalDays(), 7, 0.01);
  // A start seven days ago puts the player in the second week.
  EXPECT_EQ(game->Ui().Node("Week").text, "Week 2");
}

TEST_F(DebugJourney, TheLevelCheatsWinByTheScreenOrByTheWinFlow) {
  Launch(31);
  StartLevel();
  EXPECT_FALSE(IsPressable("Win Level"));
  Tap("Settings");
  OpenHiddenEntry();
  ASSERT_TRUE(IsOpen("InGameCheatsPopUp"));
  // Empties the list, so the check at the end sees just what the win itself sent.
  game->TakeEvents();

  // The popup's win is the screen and the next level, without the flow's result.
  Tap("Win", kSecond);
  EXPECT_TRUE(IsOpen("LevelPass"));
  // The player moves on from 31 to 32 although the level was never finished through its normal
  // flow.
  EXPECT_EQ(Record()->currentlevel, 32);
  const std::vector<Json::Value> events = game->TakeEvents();
  EXPECT_TRUE(
      std::ranges::none_of(events, [](const Json::Value& event) { return event.value("type", "") == "gameFinished"; }));
}

TEST_F(DebugJourney, TheLevelCanvasRunsTheWholeWinFlowAndHoldsTheABPanel) {
  Launch(31, {{kDebugModeKey, 1}});
  StartLevel();
  EXPECT_FALSE(IsPressable("Win Level")) << "folded until its handle is pressed";
  Tap("Cheats");
  ASSERT_TRUE(IsPressable("Win Level"));

  Tap("Control");
  // One button sets both values, so each is checked: tapping on and the hybrid camera off.
  EXPECT_TRUE(ABManager::RemoteSettingsConfig().TapMechanic);
  EXPECT_FALSE(ABManager::RemoteSettingsConfig().HybridCamera);
  Tap("Extra Rule");
  EXPECT_EQ(Stored("ExtraRule"), 1);

  // The flat camera follows the stretch switch at once, from the canvas's button and from the panel.
  const Ref<Camera> flat = CannonManager::Instance->myCameras.at(1);
  // The stretch is on to begin with, and that is what gives the flat camera its perspective
  // projection.
  ASSERT_EQ(flat->projection, Projection::Perspective);
  Tap("Stretch");
  EXPECT_EQ(Stored("CameraStretch2D"), 0);
  // Without the stretch the same camera turns orthographic at once, with no restart of the level.
  EXPECT_EQ(flat->projection, Projection::Orthographic);
  Tap("Flat / Perspective");
  EXPECT_EQ(Stored("CameraStretch2D"), 1);
  // The panel's button switches the same stored value as the canvas's, so pressing it after the
  // other brings back the first state.
  EXPECT_EQ(flat->projection, Projection::Perspective);

  game->TakeEvents();
  // The full flow plays out before its screen appears, so it is given ten seconds where the
  // popup's shortcut needed one.
  Tap("Win Level", 10 * kSecond);
  EXPECT_TRUE(InGameUIManager::sharedInstance->_uiFrame->IsVisible<LevelPass>());
  // Exactly one result, in contrast to the popup's win, which sends none.
  EXPECT_EQ(EventsOf("gameFinished").size(), 1U);
}

TEST_F(DebugJourney, CaptureKeysWaitWhileATextFieldHasTheFocus) {
  Launch(31, {{kDebugModeKey, 1}});
  Tap("Cheats");
  ScrollTo("Test Notification");
  const PlaytestUi ui = game->Ui();
  // The field is found by the hint it shows while empty, so this has to run before anything is
  // typed into it.
  const auto field =
      std::ranges::find_if(ui.nodes, [](const UI::InspectedElement& node) { return node.text == "Seconds (15)"; });
  ASSERT_NE(field, ui.nodes.end());
  // Pressed by position, as it was found by its text and Tap works from a name.
  game->Touch(TouchPhase::Down, CentreOf(*field));
  game->Step();
  game->Touch(TouchPhase::Up, CentreOf(*field));
  game->Step();
  game->Press(Key{'s'});
  game->Step(2);
  // The letter belongs to the field while it has the focus. Debug mode is on here, so the focus is
  // the one thing that can have stopped the capture.
  EXPECT_EQ(Stored("Screenshot"), -1);
}

TEST_F(DebugJourney, CaptureKeysActOnlyInDebugModeAndWriteInsideTheDataFolder) {
  Launch(31);
  game->Press(Key{'s'});
  // These frames are drawn where the machine can draw, so a capture that was wrongly started would
  // have a picture to take.
  game->Step(2, PlaytestDriver::kFrameSeconds, game->CanDraw());
  EXPECT_EQ(Stored("Screenshot"), -1) << "a player's keys are not capture keys";

  // Switched on while the game is running, so the keys have to follow the stored value without a
  // relaunch.
  Store::SetInt(kDebugModeKey, 1);
  StartLevel();
  game->Press(Key{' '});
  game->Step();
  // The space key stops time and the next press starts it again, so the test must leave it running
  // for the steps that follow.
  EXPECT_EQ(Time::Scale(), 0);
  game->Press(Key{' '});
  game->Step();
  EXPECT_EQ(Time::Scale(), 1);

  // What needs no picture has been checked by now; the rest is skipped on a machine that cannot
  // draw, with the reason given.
  if (!game->CanDraw()) GTEST_SKIP() << game->WhyNoDrawing();
  // Drawn frames come before the key, so there is a finished picture to capture.
  game->Step(2, PlaytestDriver::kFrameSeconds, true);
  game->Press(Key{'s'});
  game->Step(3, PlaytestDriver::kFrameSeconds, true);
  EXPECT_EQ(Stored("Screenshot"), 1);
  const Vec2i size = Screen::WindowPixels();
  // The name carries the window's size in pixels, so it is put together from the current size and
  // not written out.
  const std::filesystem::path picture =
      std::filesystem::path(data.Path()) / fmt::format("Game_2_{}X{}.png", size.x, size.y);
  EXPECT_TRUE(std::filesystem::is_regular_file(picture)) << picture;
  EXPECT_EQ(log.CountLines("screenshot store done"), 1);
}

}  // namespace
}  // namespace popcomb
