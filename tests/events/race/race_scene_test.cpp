// The race scene played by touch: the first visit with its tour, the step after a won or lost race level, the
// escape boat, the win screen, and the popups that close once.
#include "events/race/race_scene_manager.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "economy/boosters_manager.h"
#include "engine/clock/clock.h"
#include "engine/json/json.h"
#include "events/race/br_race_manager.h"
#include "events/race/race_scene_camera.h"
#include "events/race/race_scene_card.h"
#include "events/race/race_scene_island.h"
#include "framework/injection/project_context.h"
#include "services/save/game_data.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"

namespace popcomb {
namespace {

// "Race settings": one enabled record at its defaults, with four players out per step and six per escape point.
constexpr const char* kRaceSettings = R"({"Platform": {"startDelay": 0, "rewardedVideo": "complete"},
    "QuestsConfig": {"WeeklyQuests": false},
    "BRRaceConfig": [{"BRRaceEnabled": true, "minPlayersToRemovePerLevel": 4, "maxPlayersToRemovePerLevel": 4,
                      "minPlayersToEscapePerPoint": 6, "maxPlayersToEscapePerPoint": 6}]})";
// With the default week, Monday to Friday, the event ends at midnight, four hours on; the
// countdown in the first test rests on this.
const DateTime kFridayEvening(2025, 3, 7, 20, 0, 0);
constexpr const char* kTitle = "Vevid Adodorido";

// One run of the game on a save that may be left from an earlier run, with the clock held. Touches go where the
// window shows things.
class SceneRun {
 public:
  // An empty record stores nothing, so the game goes on with what an earlier run left in the same
  // folder. The settings file is written again for each run.
  SceneRun(const TempFolder& data, const std::string& savedRecord, std::vector<Store::Entry> more = {})
      : game({.game = {.engine = {.dataFolder = data.Path()}, .remoteFile = data.Write("remote.json", kRaceSettings)},
              .now = kFridayEvening,
              .store = Stored(savedRecord, std::move(more)),
              .canDraw = false}) {
    // The countdown is compared to the second after many steps, so the time of day must not move.
    game.HoldClock(true);
  }

  // Reads the running game's data from the container; the free function of the same name further
  // down builds the text of a save instead.
  static Ref<GameData> Saved() { return Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>(); }
  static Ref<BRRaceSceneManager> Scene() { return BRRaceSceneManager::Instance; }
  static Ref<BoostersManager> Boosters() {
    return Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<BoostersManager>();
  }

  // One snapshot is kept in a local because both ends of the search must come from the same list.
  bool IsOpen(std::string_view screen) const {
    const PlaytestUi ui = game.Ui();
    return std::find(ui.screens.begin(), ui.screens.end(), screen) != ui.screens.end();
  }
  bool IsShown(std::string_view name) const {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      // A matching name is not enough: a node that cannot be pressed counts as not shown.
      if (node.name == name && node.pressable) return true;
    }
    return false;
  }
  bool HasText(std::string_view text) const {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      if (node.text == text) return true;
    }
    return false;
  }
  // Button labels are left out of the count. The whole text must match, as in HasText.
  int CountText(std::string_view text) const {
    int count = 0;
    for (const UI::InspectedElement& node : game.Ui().nodes) count += node.text == text && !node.isButton ? 1 : 0;
    return count;
  }
  // The step between the two touches lets the game see the press before the release, and the one
  // after lets it act on the release.
  void Tap(Vec2 at) {
    game.Touch(TouchPhase::Down, at);
    game.Step();
    game.Touch(TouchPhase::Up, at);
    game.Step();
  }
  // The position is looked up at the moment of the tap, so the element must be in the window then.
  // A test that taps on while a popup closes keeps the point itself.
  void Tap(std::string_view name) { Tap(CentreOf(game.Ui().Node(name))); }
  // The middle of the sea: no button there.
  void TapTheSea() { Tap(Vec2(270, 600)); }
  // A second is 60 steps of the game; a fraction of a step is dropped. 1.5 gives 90 steps.
  void Seconds(double seconds) { game.Step(static_cast<int>(seconds * 60)); }

  // Lets the main menu settle, closing whatever other home popup comes first, until `done` holds.
  template <class Done>
  bool SettleUntil(Done done, int rounds = 40) {
    // Each round is half a second, so the default of 40 rounds waits about 20 seconds. The
    // condition is tested before any tap, so a popup that a test waits for is left alone.
    for (int i = 0; i < rounds; ++i) {
      Seconds(0.5);
      if (done()) return true;
      const PlaytestUi ui = game.Ui();
      // Outside the main menu there is nothing to close, so the loop just waits.
      if (ui.scene != "MainMenu") continue;
      // Another feature's popup: its close, or else its one button.
      const UI::InspectedElement* pick = nullptr;
      for (const UI::InspectedElement& node : ui.nodes) {
        // The menu's own screens and the race's are passed over; otherwise the fallback below
        // could press a navigation button or the popup under test.
        if (!node.isButton || !node.pressable || IsMenuScreen(node.screen)) continue;
        if (node.name == "Close") {
          pick = &node;
          break;
        }
        // The first button is kept as the fallback while the search for Close goes on. The pointer
        // leads into ui, which has to outlive the tap.
        if (!pick) pick = &node;
      }
      if (pick) Tap(CentreOf(*pick));
    }
    // The last round may have ended with a tap that fulfilled the condition, so it is asked once
    // more.
    return done();
  }
  // Into the race scene: the menu's own way there, or else the race button.
  bool ArriveInTheRace() {
    // Six rounds give the menu about three seconds to go there by itself before the button is
    // tried.
    if (SettleUntil([this] { return game.Ui().scene == "BRRace"; }, 6)) return true;
    if (IsShown("BRRaceIndicatorButton")) Tap("BRRaceIndicatorButton");
    return SettleUntil([this] { return game.Ui().scene == "BRRace"; });
  }

  std::vector<Json::Value> Designs() {
    std::vector<Json::Value> designs;
    for (const Json::Value& event : game.TakeEvents()) {
      if (event.value("type", "") == "design") designs.push_back(event);
    }
    return designs;
  }

  PlaytestDriver game;

 private:
  // A name that contains Race counts as well, so SettleUntil closes none of the race popups named
  // that way.
  static bool IsMenuScreen(const std::string& screen) {
    return screen.empty() || screen == "HomeNavBarScreen" || screen == "InventoryPanel" || screen == "NavBar" ||
           screen.find("Race") != std::string::npos;
  }
  static std::vector<Store::Entry> Stored(const std::string& savedRecord, std::vector<Store::Entry> more) {
    if (!savedRecord.empty()) more.push_back({"GameData", savedRecord});
    return more;
  }
};

// The race argument is the inside of the _BRRaceData object; an empty string leaves that object
// without fields. A doubled brace is how fmt writes a single one.
std::string Saved(int level, const std::string& race, int coins = 0) {
  return fmt::format(R"({{"currentlevel": {}, "coins": {}, "_BRRaceData": {{{}}}}})", level, coins, race);
}

// A race that runs until 23:00 that Friday, with the player on race level `levelInRace` among `players`.
std::string Running(int levelInRace, int players, const std::string& more) {
  // The extra fields follow the last one directly, so they have to bring their own leading comma.
  // At the held time, 20:00, the race still has three hours to run.
  return fmt::format(
      R"("isFirstTimeBRRaceData": false, "currentRemainingPlayers": {}, "currentLevelInRace": {},
         "dateOfCurrentRaceEnd": "{}", "dateOfNextRaceStart": "{}", "dateToResetEvent": "{}",
         "isStartedEvent": true{})",
      players, levelInRace, DateTime(2025, 3, 7, 23, 0, 0).ToIso(), DateTime(2025, 3, 3).ToIso(),
      DateTime(2025, 3, 10).ToIso(), more);
}

// Card 0 is the player's and the opponents' cards follow it. Before the cards are laid out the
// answer is an empty reference, which IsSinking reads as not sinking.
Ref<Node> PlayerCard() {
  const Ref<BRRaceSceneManager> scene = SceneRun::Scene();
  if (!scene || scene->currentCardCanvasas.empty()) return {};
  return scene->currentCardCanvasas.front();
}

bool IsSinking(Ref<Node> card) {
  const Ref<BRRacePlayerCard> face = card ? card->Get<BRRacePlayerCard>() : Ref<BRRacePlayerCard>();
  return face && face->isSinking;
}

TEST(RaceScene, AFirstVisitCutShortBeforeTheTourStillEndsInTheTourTheRulesAndTheWayOut) {
  ErrorTrap log;
  TempFolder data;
  {
    // The inner block ends the first run before the second one starts on the same folder.
    SceneRun run(data, Saved(24, ""));
    ASSERT_TRUE(run.SettleUntil([&] { return run.IsOpen("BRRaceStartPopup"); })) << "the popup opens by itself";
    EXPECT_TRUE(run.HasText("4h 0m 0s"));
    run.Tap("Start");
    ASSERT_TRUE(run.ArriveInTheRace());
    run.Seconds(1.5);
    EXPECT_TRUE(run.IsOpen("BRRaceFindingPlayersPopup"));
    // The app ends here, before the players' popup closes and the tour begins.
  }
  SceneRun run(data, "");
  ASSERT_TRUE(run.SettleUntil([&] { return run.IsShown("BRRaceIndicatorButton"); }));
  run.Tap("BRRaceIndicatorButton");
  ASSERT_TRUE(run.ArriveInTheRace());
  run.Seconds(1);
  EXPECT_FALSE(run.IsOpen("BRRaceFindingPlayersPopup"));
  ASSERT_TRUE(SceneRun::Scene());
  EXPECT_TRUE(SceneRun::Scene()->IsTutorialRunning());
  EXPECT_FALSE(run.IsShown("Exit"));
  // The first run ended before its popup closed, so the scene has to lay out the cards here
  // without that popup.
  EXPECT_EQ(SceneRun::Scene()->currentCardCanvasas.size(), 10U) << "the cards stand on the start island";

  // Each tap moves the tour on, and the wait gives the camera time to arrive before the next tap.
  for (int tap = 0; tap < 3; ++tap) {
    run.TapTheSea();
    run.Seconds(2.5);
  }
  EXPECT_TRUE(run.IsOpen("BRRaceTutorialPopup"));
  EXPECT_FALSE(SceneRun::Scene()->IsTutorialRunning());
  // The back key during the rules' fade closes them at once; opened again at once from the hint button, they stay
  // open when the first fade would have ended.
  run.Tap("Got It!");
  run.game.Press(Key::Back);
  run.Seconds(0.3);
  EXPECT_FALSE(run.IsOpen("BRRaceTutorialPopup"));
  run.Tap("Rules");
  // The wait goes past the moment at which the first fade would have ended; a leftover of that
  // fade would close the popup here.
  run.Seconds(1);
  ASSERT_TRUE(run.IsOpen("BRRaceTutorialPopup"));
  run.Tap("Got It!");
  run.Seconds(1);
  EXPECT_FALSE(run.IsOpen("BRRaceTutorialPopup"));
  ASSERT_TRUE(run.IsShown("Exit"));
  run.Tap("Exit");
  run.Seconds(3);
  EXPECT_EQ(run.game.Ui().scene, "MainMenu");
}

TEST(RaceScene, ATourOnALaterVisitShowsTheIslandsItPointsAtAndEndsAtThePlayersIsland) {
  ErrorTrap log;
  TempFolder data;
  // A first visit cut short long ago: the player has won seven race levels since, and the tour is still unseen.
  SceneRun run(data, Saved(30, Running(8, 60, "")));
  ASSERT_TRUE(run.SettleUntil([&] { return run.IsShown("BRRaceIndicatorButton"); }));
  run.Tap("BRRaceIndicatorButton");
  ASSERT_TRUE(run.ArriveInTheRace());
  run.Seconds(1);
  const Ref<BRRaceSceneManager> scene = SceneRun::Scene();
  ASSERT_TRUE(scene && scene->IsTutorialRunning());
  // Race level 8 puts the player on island 7. Islands 0 and 3, which the tour points at, lie
  // behind the player and are hidden outside the tour.
  const Ref<Node> rig = scene->_CameraScroller->node;
  const Ref<Node> start = scene->allIslands.at(0);
  const Ref<Node> rule = scene->allIslands.at(3);
  const Ref<Node> player = scene->allIslands.at(7);
  EXPECT_TRUE(start->IsActive()) << "the start island shows while the tour points at it";
  // Depth grows along the path, so a rig with a smaller z than island 3 is still near the start.
  EXPECT_LT(rig->LocalPosition().z, rule->Position().z) << "the camera looks at the start of the path";
  EXPECT_FALSE(run.HasText("7/25")) << "the header leaves the far islands in view";
  run.TapTheSea();
  run.Seconds(0.5);
  EXPECT_TRUE(rule->IsActive()) << "the island with the rule shows while the tour points at it";
  EXPECT_LT(rig->LocalPosition().z, rule->Position().z);
  // Together with the tap above this makes three, which ends the tour.
  for (int tap = 0; tap < 2; ++tap) {
    run.TapTheSea();
    run.Seconds(2.5);
  }
  EXPECT_FALSE(scene->IsTutorialRunning());
  EXPECT_TRUE(run.HasText("7/25"));
  EXPECT_FALSE(start->IsActive()) << "passed islands are hidden again";
  EXPECT_FALSE(rule->IsActive());
  EXPECT_NEAR(rig->LocalPosition().z, player->Position().z + scene->islandCameraPushOffset, 0.5F)
      << "the camera ends at the player's island";
}

TEST(RaceScene, ThePlayersPopupLaysOutOneSetOfCardsHoweverOftenItsCloseIsPressed) {
  ErrorTrap log;
  TempFolder data;
  SceneRun run(data, Saved(24, ""));
  ASSERT_TRUE(run.SettleUntil([&] { return run.IsOpen("BRRaceStartPopup"); }));
  run.Tap("Start");
  ASSERT_TRUE(run.ArriveInTheRace());
  run.Seconds(3);
  ASSERT_TRUE(run.IsOpen("BRRaceFindingPlayersPopup"));
  // The point is kept because the button may be gone once the popup starts to close; the later
  // taps still land on the same place.
  const Vec2 go = CentreOf(run.game.Ui().Node("Let's Go!"));
  run.Tap(go);
  run.Tap(go);
  run.Seconds(0.1);
  run.Tap(go);
  run.Seconds(1);
  EXPECT_FALSE(run.IsOpen("BRRaceFindingPlayersPopup"));
  // A close that ran twice would lay out a second set and give more than ten.
  EXPECT_EQ(SceneRun::Scene()->currentCardCanvasas.size(), 10U);
}

TEST(RaceScene, AWonLevelMovesThePlayerOnAndSinksThreeOpponentsAndTheIslandBehind) {
  ErrorTrap log;
  TempFolder data;
  SceneRun run(data, Saved(30, Running(4, 60, R"(, "isFinishedTutorial": true, "queuedWin": true)")));
  ASSERT_TRUE(run.ArriveInTheRace());
  const Ref<BRRaceSceneManager> scene = SceneRun::Scene();
  ASSERT_TRUE(scene);
  // On race level 4 the player stands on island 3, and the queued win leads to island 4. The
  // height is read before the step has played, because the island sinks during it.
  const Ref<Node> behind = scene->allIslands.at(3);
  const float behindHeight = behind->Position().y;
  run.Seconds(5);
  const Ref<BRRaceIslandManager> next = scene->IslandAt(4);
  ASSERT_TRUE(next);
  // The first marker of an island is the player's place.
  EXPECT_EQ(PlayerCard()->Parent(), next->Markers().front()) << "the player's card on the next island";
  int sunk = 0;
  for (const Ref<Node>& card : scene->currentCardCanvasas) sunk += IsSinking(card) ? 1 : 0;
  // Four players leave the field, 60 to 56, but a step sinks at most three opponents' cards.
  EXPECT_EQ(sunk, 3);
  EXPECT_LT(behind->Position().y, behindHeight - 0.5F) << "the island left behind goes under";
  EXPECT_TRUE(run.HasText("4/25"));
  EXPECT_TRUE(run.HasText("56/100"));
  run.TapTheSea();
  run.Seconds(3);
  EXPECT_EQ(run.game.Ui().scene, "MainMenu");
}

TEST(RaceScene, ALossSinksThePlayersCardEvenWhenTheFieldLostNoOneAndHidesTheTimer) {
  ErrorTrap log;
  TempFolder data;
  // At the smallest field a step removes no one: the others all move on, and the player's card goes down.
  SceneRun run(data, Saved(30, Running(22, 10, R"(, "isFinishedTutorial": true, "queuedLose": true)")));
  ASSERT_TRUE(run.ArriveInTheRace());
  run.Seconds(5);
  const Ref<BRRaceSceneManager> scene = SceneRun::Scene();
  ASSERT_TRUE(scene);
  EXPECT_TRUE(IsSinking(PlayerCard()));
  const Ref<BRRaceIslandManager> next = scene->IslandAt(22);
  ASSERT_TRUE(next);
  // The loop starts at 1 because card 0 is the player's, the one card that sinks here.
  for (size_t i = 1; i < scene->currentCardCanvasas.size(); ++i) {
    EXPECT_FALSE(IsSinking(scene->currentCardCanvasas[i])) << "card " << i;
    // A card hangs on a marker and the marker on positionsParent, so two parents up tell which
    // island the card stands on.
    EXPECT_EQ(scene->currentCardCanvasas[i]->Parent()->Parent(), next->positionsParent) << "card " << i;
  }
  EXPECT_TRUE(run.HasText("You are out of this race! Tap to go home."));
  EXPECT_FALSE(run.IsShown("Timer"));
}

TEST(RaceScene, AnEscapeSailsThePlayerAwayWithTheBoostersThePopupShowed) {
  ErrorTrap log;
  TempFolder data;
  SceneRun run(data, Saved(30, Running(7, 60, R"(, "isFinishedTutorial": true, "queuedWin": true)")));
  ASSERT_TRUE(run.ArriveInTheRace());
  run.Seconds(6);
  ASSERT_TRUE(run.IsOpen("BRRaceEscapePopup"));
  // The first escape island offers boosters 1 and 2, one each; booster 3 stays hidden.
  EXPECT_EQ(run.CountText("x1"), 2);
  const Ref<BoostersManager> boosters = SceneRun::Boosters();
  ASSERT_TRUE(boosters);
  // The counts are read before the tap, so the checks below compare what the escape added and need
  // no fixed starting stock.
  const int before[] = {boosters->GetBoosterCount(InGameBooster::booster1),
                        boosters->GetBoosterCount(InGameBooster::booster2),
                        boosters->GetBoosterCount(InGameBooster::booster3)};

  run.Tap("Escape");
  run.Seconds(3);
  const Ref<BRRaceIslandManager> island = SceneRun::Scene()->IslandAt(7);
  ASSERT_TRUE(island);
  // The boat may lie on either side of the island; the active one is the one that sails.
  const Ref<Node> boat = island->leftBoat->IsActiveSelf() ? island->leftBoat : island->rightBoat;
  EXPECT_EQ(PlayerCard()->Parent()->Parent()->Parent(), boat) << "the player's card is on the boat";
  // A boat still under the island's node would not have left it, whatever its position.
  EXPECT_NE(boat->Parent(), island->node) << "the boat has left its island";
  EXPECT_TRUE(run.HasText("You are out of this race! Tap to go home."));
  EXPECT_EQ(boosters->GetBoosterCount(InGameBooster::booster1), before[0] + 1);
  EXPECT_EQ(boosters->GetBoosterCount(InGameBooster::booster2), before[1] + 1);
  EXPECT_EQ(boosters->GetBoosterCount(InGameBooster::booster3), before[2]);
  run.TapTheSea();
  run.Seconds(3);
  EXPECT_EQ(run.game.Ui().scene, "MainMenu");
}

TEST(RaceScene, TheWinScreenShowsTheShareThatWasPaidAndItsClaimOnlyLeaves) {
  ErrorTrap log;
  TempFolder data;
  SceneRun run(data, Saved(40, Running(25, 17, R"(, "isFinishedTutorial": true, "queuedWin": true)")));
  ASSERT_TRUE(run.ArriveInTheRace());
  run.Seconds(7);
  ASSERT_TRUE(run.IsOpen("BRRaceWinScreen"));
  // The last step takes 4 from 17 and leaves 13 winners: 12 others, and a share of 5000 / 13,
  // rounded up to 385.
  EXPECT_TRUE(run.HasText("You are sharing the reward\nwith 12 other winners!"));
  // The flag is needed because the loop alone would pass if no such event had been sent.
  bool isWinSent = false;
  for (const Json::Value& design : run.Designs()) {
    if (design.value("name", "") == std::string(kTitle) + " Win Event") {
      isWinSent = true;
      EXPECT_EQ(design.value("value", 0.0F), 385);
    }
  }
  EXPECT_TRUE(isWinSent);
  // The save starts with 0 coins, so the share is already paid before Claim is pressed.
  EXPECT_EQ(SceneRun::Saved()->coins, 385);
  run.Seconds(2);
  EXPECT_TRUE(run.HasText("385")) << "the share counted up";
  // The co-winners' row fits the popup: no card sticks out over its frame.
  const PlaytestUi ui = run.game.Ui();
  // The rectangle of the sharing text serves as the limit for the row of cards.
  UI::InspectedElement sharing;
  for (const UI::InspectedElement& node : ui.nodes) {
    if (node.text.starts_with("You are sharing")) sharing = node;
  }
  int cards = 0;
  for (const UI::InspectedElement& node : ui.nodes) {
    // The cards are found by their one-letter texts, on this screen and no higher than the top of
    // the sharing text.
    if (node.screen != "Race Won" || node.text.size() != 1 || node.rect.y < sharing.rect.y) continue;
    ++cards;
    EXPECT_GE(node.rect.x, sharing.rect.x) << node.text;
    // In a rect, x is the left edge and z the width, so x + z is the right edge.
    EXPECT_LE(node.rect.x + node.rect.z, sharing.rect.x + sharing.rect.z) << node.text;
  }
  // The row shows nine cards although there are 12 other winners. The count also makes sure that
  // the loop above checked something.
  EXPECT_EQ(cards, 9);
  run.Tap("Claim");
  run.Seconds(3);
  EXPECT_EQ(run.game.Ui().scene, "MainMenu");
  EXPECT_EQ(SceneRun::Saved()->coins, 385) << "the claim pays nothing more";
}

TEST(RaceScene, TheFreeWinButtonsShowOnlyToDevelopers) {
  // Each pass has its own folder and its own game, so the debug entry of one cannot reach the
  // other.
  for (const bool isDebugging : {false, true}) {
    ErrorTrap log;
    TempFolder data;
    std::vector<Store::Entry> debug;
    if (isDebugging) debug.push_back({"DebugMode", 1});
    SceneRun run(data, Saved(30, Running(5, 60, R"(, "isFinishedTutorial": true)")), debug);
    ASSERT_TRUE(run.SettleUntil([&] { return run.IsShown("BRRaceIndicatorButton"); }));
    run.Tap("BRRaceIndicatorButton");
    ASSERT_TRUE(run.ArriveInTheRace());
    run.Seconds(1);
    // Comparing with the flag checks both directions: shown with the debug entry, hidden without
    // it.
    EXPECT_EQ(run.IsShown("Skip Level"), isDebugging);
    EXPECT_EQ(run.IsShown("Win Race"), isDebugging);
  }
}

}  // namespace
}  // namespace popcomb
