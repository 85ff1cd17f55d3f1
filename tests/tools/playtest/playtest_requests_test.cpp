/*
 * Drives the playtest driver through its JSON request lines, without drawing, and checks both the
 * replies and the state the game is left in. The fixture's tests go through Ask, which parses
 * whatever comes back, or Do, which also demands ok; Tap builds a press out of touch and step
 * requests. Touches, keys and text wait for the next stepped frame, so a test steps before it
 * looks at the input. The plain tests build a driver of their own, or none, to check the store,
 * level and remote files a game can start from.
 */
#include "tools/playtest/playtest_requests.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/json/json.h"
#include "levels/level_lists.h"
#include "platform/platform_settings.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class PlaytestRequests : public testing::Test {
 protected:
  Json::Value Ask(std::string_view line) { return Json::Parse(AnswerRequest(driver, line), "the reply"); }

  // Presses the node as a finger would and lets the frames after it run.
  void Tap(std::string_view name) {
    // The centre is taken once, before the press, so the release lands on the same spot even if
    // the node moves or goes away in the 30 frames between.
    const Vec2 centre = CentreOf(driver.Ui().Node(name));
    for (const char* phase : {"down", "up"}) {
      Do(fmt::format(R"({{"do": "touch", "phase": "{}", "x": {}, "y": {}}})", phase, centre.x, centre.y));
      Do(R"({"do": "step", "frames": 30})");
    }
  }

  // Fails the test unless the reply is ok, and returns it.
  Json::Value Do(std::string_view line) {
    const Json::Value reply = Ask(line);
    EXPECT_EQ(reply["ok"], true) << line << " answered " << Json::Dump(reply);
    return reply;
  }

  // Declared before the driver, so it is there before the game starts and outlives it: members are
  // built in this order and destroyed in reverse.
  ErrorTrap log;
  PlaytestDriver driver{{.now = DateTime(2030, 1, 7, 12), .canDraw = false}};
};

TEST_F(PlaytestRequests, BadRequestsAreAnsweredAndTheGameGoesOn) {
  struct Bad {
    const char* request;
    const char* says;
  };
  // A step needs exactly one of frames and seconds, so none and both get the same error, and a
  // misspelt member such as frame is refused rather than ignored. A dt of 2 is refused while the
  // clock test steps with 0.2, so there is an upper limit too.
  const Bad cases[] = {
      {"step 3", "Not JSON"},
      {"", "Not JSON"},
      {"[1, 2]", "a JSON object with \"do\""},
      {R"({"frames": 3})", "a JSON object with \"do\""},
      {R"({"do": "fly"})", "Unknown request 'fly'; the driver knows autoplay, clock, events, key, level,"},
      {R"({"do": "step"})", "either 'frames' or 'seconds'"},
      {R"({"do": "step", "frames": 2, "seconds": 1})", "either 'frames' or 'seconds'"},
      {R"({"do": "step", "frames": -1})", "'frames' must be a whole number"},
      {R"({"do": "step", "frames": 1.5})", "'frames' must be a whole number"},
      {R"({"do": "step", "frames": 1, "dt": 0})", "'dt' must be above 0"},
      {R"({"do": "step", "frames": 1, "dt": 2})", "'dt' must be above 0"},
      {R"({"do": "step", "frame": 1})", "'step' takes no member 'frame'"},
      {R"({"do": "touch", "phase": "hover", "x": 1, "y": 1})", "'phase' must be"},
      {R"({"do": "touch", "phase": "down", "x": "left", "y": 1})", "'x' must be a number"},
      {R"({"do": "key", "key": "F1"})", "'key' must be"},
      {R"({"do": "text"})", "'text' must be a text"},
      {R"({"do": "clock", "set": "tomorrow"})", "'set' must be a local time"},
      {R"({"do": "ui", "screen": "Home"})", "'ui' takes no member 'screen'"},
      {R"({"do": "step", "frames": 1, "draw": true})", "Cannot draw without a GL context"},
      {R"({"do": "screenshot", "path": "shot.png"})", "Cannot draw without a GL context"},
  };
  for (const Bad& bad : cases) {
    const Json::Value reply = Ask(bad.request);
    EXPECT_EQ(reply["ok"], false) << bad.request;
    EXPECT_THAT(reply.value("error", ""), testing::HasSubstr(bad.says)) << bad.request;
  }
  // A reply of one member is just ok: the game still steps after all the refusals, and a plain
  // step reports nothing more.
  EXPECT_EQ(Do(R"({"do": "step", "frames": 1})").size(), 1U);
}

// 12:00:00 plus 1.5 s is 12:00:01.5, and three frames of 0.2 s add 0.6 to give 12:00:02.1. The ten
// seconds stepped under hold are not made up on release, so 60 more frames move the clock by one
// second, from 00:00:01 to 00:00:02.
TEST_F(PlaytestRequests, TheClockRunsWithTheSteppedFramesUnlessHeld) {
  EXPECT_EQ(Do(R"({"do": "clock"})")["now"], "2030-01-07T12:00:00");
  Do(R"({"do": "step", "seconds": 1.5})");
  EXPECT_EQ(Do(R"({"do": "clock"})")["now"], "2030-01-07T12:00:01.5");
  Do(R"({"do": "step", "frames": 3, "dt": 0.2})");
  EXPECT_EQ(Do(R"({"do": "clock"})")["now"], "2030-01-07T12:00:02.1");
  EXPECT_EQ(Do(R"({"do": "clock", "set": "2030-01-08T00:00:01", "hold": true})")["now"], "2030-01-08T00:00:01");
  Do(R"({"do": "step", "seconds": 10})");
  EXPECT_EQ(Do(R"({"do": "clock", "hold": false})")["now"], "2030-01-08T00:00:01");
  Do(R"({"do": "step", "frames": 60})");
  EXPECT_EQ(Do(R"({"do": "clock"})")["now"], "2030-01-08T00:00:02");
}

TEST_F(PlaytestRequests, TouchesKeysAndTextReachTheNextFrame) {
  // This point is read back below as 540, 1440: x is 270 * 2, and y is (960 - 240) * 2, which
  // makes the window 960 pixels high.
  Do(R"({"do": "touch", "phase": "down", "x": 270, "y": 240})");
  Do(R"({"do": "key", "key": "back"})");
  Do(R"({"do": "key", "key": "M"})");
  Do(R"({"do": "text", "text": "Ann"})");
  EXPECT_FALSE(Input::TouchHeld());
  Do(R"({"do": "step", "frames": 1})");
  EXPECT_TRUE(Input::TouchBegan());
  // Window pixels from the top left; the screen counts from the bottom left at two units a pixel.
  EXPECT_EQ(Input::TouchPosition(), Vec2(540, 1440));
  EXPECT_TRUE(Input::KeyPressed(Key::Back));
  EXPECT_TRUE(Input::KeyPressed(Key{'m'}));
  EXPECT_EQ(Input::TypedText(), "Ann");
  Do(R"({"do": "touch", "phase": "up", "x": 270, "y": 240})");
  Do(R"({"do": "step", "frames": 1})");
  EXPECT_TRUE(Input::TouchEnded());
}

// Asking for the stats also resets them: five frames the first time, then 0 with no step between.
// The draw time stays at 0 because the driver is built with canDraw false.
TEST_F(PlaytestRequests, StatsCountTheFramesSinceTheLastCall) {
  Do(R"({"do": "step", "frames": 5})");
  const Json::Value stats = Do(R"({"do": "stats"})");
  EXPECT_EQ(stats["frames"], 5);
  EXPECT_GE(stats["updateMs"]["max"].get<double>(), stats["updateMs"]["median"].get<double>());
  EXPECT_EQ(stats["drawMs"]["max"], 0.0);
  EXPECT_GT(stats["objects"].get<int>(), 0);
  // Only the program counts allocations.
  EXPECT_FALSE(stats.contains("allocations"));
  EXPECT_EQ(Do(R"({"do": "stats"})")["frames"], 0);
}

TEST_F(PlaytestRequests, PlatformOutcomesAreSetAndAWrongOneIsRefused) {
  // Scripts go through videos and purchases without the card or the sheet.
  EXPECT_EQ(Platform::Settings().rewardedVideo, "complete");
  EXPECT_EQ(Platform::Settings().purchase, "succeed");
  Do(R"({"do": "platform", "rewardedVideo": "abandon", "showAds": true})");
  EXPECT_EQ(Platform::Settings().rewardedVideo, "abandon");
  EXPECT_TRUE(Platform::Settings().showAds);
  const struct {
    const char* request;
    const char* says;
  } cases[] = {
      {R"({"do": "platform", "rewardedVideo": "maybe"})", "rewardedVideo"},
      {R"({"do": "platform", "coins": 3})", "coins"},
  };
  for (const auto& bad : cases) {
    const Json::Value reply = Ask(bad.request);
    EXPECT_EQ(reply["ok"], false) << bad.request;
    EXPECT_THAT(reply.value("error", ""), testing::HasSubstr(bad.says)) << bad.request;
  }
  EXPECT_EQ(Platform::Settings().rewardedVideo, "abandon");
}

TEST(PlaytestPlatform, TheRemoteFileKeepsTheOutcomesItNames) {
  const ErrorTrap log;
  const TempFolder folder;
  const std::string remote = folder.Write("remote.json", R"({"Platform": {"rewardedVideo": "ask"}})");
  // The remote file names only rewardedVideo, so its ask replaces complete, while purchase keeps
  // the driver's own succeed. Both hold as soon as the driver is built, with no frame stepped.
  const PlaytestDriver driver({.game = {.remoteFile = remote}, .canDraw = false});
  EXPECT_EQ(Platform::Settings().rewardedVideo, "ask");
  EXPECT_EQ(Platform::Settings().purchase, "succeed");
}

TEST_F(PlaytestRequests, EventsComeInOrderAndEachOnlyOnce) {
  // The scene is asked for before each step, so the loop stops on the frame the menu appears, or
  // after 240 frames; the assertion below tells the two apart.
  for (int i = 0; i < 240 && Do(R"({"do": "ui"})")["scene"] != "MainMenu"; ++i) Do(R"({"do": "step", "frames": 1})");
  ASSERT_EQ(Do(R"({"do": "ui"})")["scene"], "MainMenu");
  // The menu settles before it takes a touch.
  Do(R"({"do": "step", "frames": 90})");
  Do(R"({"do": "events"})");

  Tap("Settings");
  ASSERT_THAT(driver.Ui().screens, testing::ElementsAre("InventoryPanel", "NavBar", "PiggyBankManager", "EpisodePanels",
                                                        "SettingsNavBarScreen", "LeaguesPanels", "EffectsPanel"));
  Do(R"({"do": "step", "frames": 90})");
  // Reading the events empties the list, so the sound of the Settings button cannot pass for the
  // click expected from Language.
  Do(R"({"do": "events"})");
  // The language button clicks as it opens its popup.
  Tap("Language");
  ASSERT_THAT(driver.Ui().screens,
              testing::ElementsAre("InventoryPanel", "NavBar", "PiggyBankManager", "EpisodePanels",
                                   "SettingsNavBarScreen", "LanguagePopup", "LeaguesPanels", "EffectsPanel"));
  // Logged after the taps, so it must come out as the last event. Taking it from the trap does not
  // take it from the driver's list.
  Log::Error("The shelf has no bubbles");
  log.TakeErrors();

  const Json::Value events = Do(R"({"do": "events"})")["events"];
  std::vector<std::string> sounds;
  for (const Json::Value& event : events) {
    if (event["type"] == "sound") sounds.push_back(event["name"].get<std::string>());
  }
  EXPECT_THAT(sounds, testing::Contains("button")) << Json::Dump(events);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), Json::Value({{"type", "error"}, {"message", "The shelf has no bubbles"}}));

  // The list was just emptied and no frame runs in between, so the reply must hold this one error
  // and not the shelf's again.
  Log::Error("The barrel is empty");
  log.TakeErrors();
  EXPECT_EQ(Do(R"({"do": "events"})")["events"],
            Json::Value::array({{{"type", "error"}, {"message", "The barrel is empty"}}}));
}

TEST(PlaytestStoreFile, WritesItsKeysBeforeTheGameStarts) {
  const ErrorTrap log;
  const TempFolder folder;
  const std::string file = folder.Write("store.json", R"({"firstRun": 1, "opt.Music": 0.5, "name": "Ann"})");
  PlaytestDriver driver({.store = ReadStoreFile(file), .canDraw = false});
  const Json::Value values = Json::Parse(AnswerRequest(driver, R"({"do": "store"})"), "the reply")["values"];
  EXPECT_EQ(values["firstRun"], 1);
  EXPECT_EQ(values["opt.Music"], 0.5);
  EXPECT_EQ(values["name"], "Ann");
}

TEST(PlaytestStoreFile, RefusesWhatTheStoreCannotHold) {
  const TempFolder folder;
  // A value must be a number or a text, and a whole number must fit: 3000000000 is past
  // 2147483647, the largest signed 32-bit value. For broken JSON the message names the file.
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"[1]", "must hold a JSON object"},
      {R"({"a": true})", "the key 'a' holds neither a number nor a text"},
      {R"({"b": [1]})", "the key 'b' holds neither"},
      {R"({"c": 3000000000})", "the key 'c' is too large"},
      {"{", "store.json"},
  };
  for (const auto& bad : cases) {
    const std::string file = folder.Write("store.json", bad.text);
    EXPECT_THAT([&] { ReadStoreFile(file); }, testing::ThrowsMessage<LaunchError>(testing::HasSubstr(bad.says)))
        << bad.text;
  }
}

TEST(PlaytestLevelsFile, ABadRecordIsNamedAndCountsAsMissing) {
  const ErrorTrap log;
  const TempFolder folder;
  const std::string file = folder.Write("levels.json", R"([
    {"shotsCount": 12, "Grid_Width": 9, "Grid_Height": 1, "Tiles": [0, 0, 0, 1, 1, 1]},
    {"Grid_Width": 40},
    7
  ])");
  // A bad record keeps its place as an empty entry, so the levels after it keep their numbers. The
  // log counts from 1 and the list from 0: levels[1] is the level 2 of the message.
  const LevelList levels = ReadLevelsFile(file);
  ASSERT_EQ(levels.size(), 3U);
  ASSERT_TRUE(levels[0]);
  EXPECT_EQ(levels[0]->shotsCount, 12);
  EXPECT_FALSE(levels[1]);
  EXPECT_FALSE(levels[2]);
  EXPECT_EQ(log.CountLines("The level 2 of " + file + " is left out: Grid_Width is 40"), 1);
  EXPECT_EQ(log.CountLines("The level 3 of " + file + " is left out"), 1);

  // The game plays the list in place of its own.
  PlaytestDriver driver({.game = {.lv5Levels = levels}, .canDraw = false});
  driver.Step(60);
  ASSERT_TRUE(LevelsLibraryManager::Instance);
  EXPECT_EQ(*LevelsLibraryManager::Instance->LV5Levels, levels);
}

// One bad record is passed over, but a file that is no list at all throws: first an object where
// the list belongs, then JSON that breaks off.
TEST(PlaytestLevelsFile, RefusesAFileThatHoldsNoList) {
  const TempFolder folder;
  for (const char* text : {R"({"shotsCount": 3})", "["}) {
    const std::string file = folder.Write("levels.json", text);
    EXPECT_THAT([&] { ReadLevelsFile(file); }, testing::ThrowsMessage<LaunchError>(testing::HasSubstr("levels")))
        << text;
  }
}

}  // namespace
}  // namespace popcomb
