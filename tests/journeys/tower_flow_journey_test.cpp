// The tower minigame's flow played by touch from the home tab: a win with its stars, reports, reward, experience
// and progress, the doubled reward; a revive through the shared out-of-moves offer and a loss when it is refused.
// Taps are timed against the turn, as a player times them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "levels/level_file.h"
#include "levels/level_lists.h"
#include "minigames/tower/tower_bubble_manager.h"
#include "minigames/tower/tower_cannon_manager.h"
#include "minigames/tower/tower_floor.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_grid_manager.h"
#include "minigames/tower/tower_in_game_ui_manager.h"
#include "minigames/tower/tower_manager.h"
#include "ports/weekly_quests.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

using enum BubbleType;

// Game frames in one second. Waits are written as multiples of it, and TimedShot uses it to turn
// an angle per frame into an angle per second, so it has to agree with the driver's frame rate.
constexpr int kSecond = 60;
// The economy reports' number of the tower's placement.
constexpr int kTowerMinigamePlacement = 15;
// Half a turn in radians: the limit to which Wrap folds angles, and, halved, the side position
// that TimedShot aims for when it should miss.
constexpr float kPi = 3.14159265F;
// Tiles must hold Grid_Width times Grid_Height numbers, here 9 times 1.
constexpr std::string_view kOneRow = R"({ "shotsCount": 20, "avgMovesUsed": 15, "Grid_Width": 9, "Grid_Height": 1,
    "startingBubbles": [1], "Tiles": [0, 0, 0, 0, 1, 1, 0, 0, 0] })";
// The tower has to be switched on for its button to be there, and "complete" lets the reward
// popup's video run to its end and pay. The delay of 0 keeps the loading scene from waiting.
constexpr std::string_view kTowerOn = R"({"Platform": {"rewardedVideo": "complete", "startDelay": 0},
    "TowerMinigameConfig": {"isUseTowerMinigame": true}, "QuestsConfig": {"WeeklyQuests": false}})";
// Differs from kTowerOn in WeeklyQuests alone, so that the flow reports to the quests port.
constexpr std::string_view kTowerAndQuestsOn = R"({"Platform": {"rewardedVideo": "complete", "startDelay": 0},
    "TowerMinigameConfig": {"isUseTowerMinigame": true}, "QuestsConfig": {"WeeklyQuests": true}})";

// Stands in for the week's quests in the tower scene: it records what the flow counts and resets, and holds the
// wins-in-a-row quest at a chosen value.
class RecordingQuests final : public Component, public IWeeklyQuests {
 public:
  int winsInARow = 0;
  std::vector<int> added;
  std::vector<int> reset;

  // Only the quest's number is kept, not the amount, so the tests can tell which quest was counted
  // but not by how much.
  void AddQuestValue(int questIndex, int /*value*/) override { added.push_back(questIndex); }
  // Quests other than the wins in a row read as 0.
  int GetQuestValue(int questIndex) const override { return questIndex == kQuestWinStreak ? winsInARow : 0; }
  // Only records the call: winsInARow keeps its value, so a later read still gives what Install
  // set.
  void ResetQuest(int questIndex) override { reset.push_back(questIndex); }

  // Creates the component in the running game and points the shared port at it. Call it after the
  // TowerFlowRun is built, so that the game and its tower scene exist, and before the shots whose
  // outcome it should record.
  static Ref<RecordingQuests> Install(int winsInARow) {
    const Ref<RecordingQuests> quests = NewNode("RecordingQuests")->Add<RecordingQuests>();
    quests->winsInARow = winsInARow;
    // The port holds a Ref to the interface, so one is made from the component's plain pointer.
    Ports::WeeklyQuests() = Ref<IWeeklyQuests>(quests.operator->());
    return quests;
  }
};

// One still tower of 2 floors of 8 slots, empty but for slot 6: yellow on top, red under it.
std::shared_ptr<TowerLevelInfo> YellowOverRed(int budget, std::vector<BubbleType> balls) {
  auto level = std::make_shared<TowerLevelInfo>();
  // The number of misses allowed: with 3, one miss leaves 2; with 1, the first miss brings the
  // offer.
  level->maxWrongeMoves = budget;
  // The balls come up in this order. Once they run out the game chooses the next ones itself.
  level->startingBubbles = std::move(balls);
  TowerData& tower = level->Towers.emplace_back();
  // Must equal the number of tiles assigned to each floor below, just as towerHeight must equal
  // the number of floors added.
  tower.towerFloorRadiusCount = 8;
  tower.towerHeight = 2;
  tower.wholeTowerRotationSpeed = 40;
  // Floors are listed from the top down, so RED, added last, is the one the cannon meets first.
  for (const BubbleType kind : {YELLOW, RED}) {
    TowerFloorData& floor = tower.towerFloorsData.emplace_back();
    floor.tilesPerFloorData.assign(8, TowerTileData{});
    // TowerFlowRun::Angle looks for its bubble in slot 6 as well; move the two together.
    floor.tilesPerFloorData[6].BubbleType = kind;
  }
  return level;
}

// The tower's economy reports among `events`, in order: the item's number (coins 5, boosters 0 to 2), the units and
// the sub-placement.
std::vector<std::string> TowerTransactions(const std::vector<Json::Value>& events) {
  std::vector<std::string> reports;
  for (const Json::Value& event : events) {
    // The fallbacks let events without these fields pass through the filter unharmed: they match
    // neither the type nor the placement and are skipped.
    if (event.value("type", "") != "transaction" || event.value("placement", -1) != kTowerMinigamePlacement) continue;
    // Fifty coins with an empty sub-placement give "5 50 ", with the blank at the end; the same
    // from the video gives "5 50 RV".
    reports.push_back(fmt::format("{} {} {}", event["item"].value("itemName", -1), event.value("nbUnits", -1),
                                  event.value("subPlacement", "")));
  }
  return reports;
}

// One whole game per object: it starts with a remote file, puts the given level in place of the
// tower levels and walks from the home tab into the tower. Tests then alternate WaitForBall, which
// returns once a new ball is loaded and the field is at rest, with TimedShot, which fires it to
// hit or to miss, and afterwards read the save record, the events and the open screens.
class TowerFlowRun {
 public:
  explicit TowerFlowRun(std::shared_ptr<TowerLevelInfo> level, std::string_view remote = kTowerOn)
      : game({.game = {.engine = {.dataFolder = data.Path()},
                       .remoteFile = data.Write("remote.json", std::string(remote)),
                       .lv5Levels = LevelList{ReadLevel(kOneRow).record, ReadLevel(kOneRow).record}},
              .canDraw = false}) {
    // The main menu has to be up before the level list can be exchanged and its buttons tapped.
    game.Step(2 * kSecond);
    *LevelsLibraryManager::Instance->towerLevels = {std::move(level)};
    // Read before the level is entered, so that the tests can state the coins paid as a
    // difference.
    startCoins = game.SaveRecord().value("coins", -1);
    Tap("PlayLevel");
    Tap("PlayTower", 3 * kSecond);
  }

  void Tap(std::string_view name, int framesAfter = kSecond) { game.Tap(name, framesAfter); }
  // A tap on the field, away from the display.
  void TapField() { TapAt({270, 560}); }
  void TapAt(Vec2 at) {
    // Press and release fall in separate frames, so the game sees the finger down for one whole
    // frame.
    game.Touch(TouchPhase::Down, at);
    game.Step();
    game.Touch(TouchPhase::Up, at);
    game.Step();
  }
  // Returns false when the time runs out, so callers wrap it in ASSERT_TRUE; TimedShot uses the
  // cannon without checking for it.
  bool WaitForBall(int seconds) {
    for (int frame = 0; frame < seconds * kSecond; ++frame) {
      const Ref<TowerCannonManager> cannon = TowerCannonManager::Instance;
      // The cannon may not exist yet while the scene loads. After a shot it may still hold the
      // ball just fired, and comparing with _fired keeps that one from passing as the next.
      if (cannon && cannon->currentBubbleToShoot && cannon->currentBubbleToShoot != _fired && IsSettled()) return true;
      game.Step();
    }
    return false;
  }
  // Waits until the lowest bubble of slot 6 will meet the ball if fired now (or, with `isMiss`, until it stands
  // to the side, so the ball passes it), then fires.
  void TimedShot(bool isMiss) {
    const Ref<TowerCannonManager> cannon = TowerCannonManager::Instance;
    const Ref<TowerManager> tower = TowerGridManager::Instance->towersList.at(0);
    // Angle 0 faces the cannon. A quarter turn away the bubble is at the tower's side, out of the
    // ball's line.
    const float target = isMiss ? kPi / 2 : 0;
    float last = Angle(tower);
    for (int frame = 0; frame < 20 * kSecond; ++frame) {
      game.Step();
      const float now = Angle(tower);
      // Wrapping matters where the angle jumps: from 3.13 to -3.13 the plain difference is -6.26,
      // nearly a full turn, while the wrapped one is about 0.02, the real step.
      const float turn = Wrap(now - last) * kSecond;
      last = now;
      const Vec3 centre = tower->node->Position();
      // Seconds until the ball reaches the near side of the tower: the distance along z from the
      // muzzle to the axis, less the radius, over the ball's speed.
      const float flight = (centre.z - tower->radius - cannon->cannonSpawnPoint->Position().z) / cannon->shootPower;
      // Looks at where the bubble will be on the ball's arrival, not where it is now. The window
      // is 0.1 radians wide in all, so a tower that turned further than that in one frame could
      // skip past it. After 20 seconds without a match the shot is fired anyway.
      if (std::abs(Wrap(now + turn * flight - target)) < 0.05F) break;
    }
    // Noted before the tap, because afterwards the cannon may already hold another ball.
    _fired = cannon->currentBubbleToShoot;
    TapField();
    // Past the wall behind the towers, and half a second more for the offer.
    game.Step(3 * kSecond);
  }
  bool IsOpen(std::string_view screen) const { return game.Ui().IsOpen(screen); }
  std::string Text(std::string_view screen, std::string_view name) const { return game.Ui().Text(screen, name); }
  static int MovesLeft() { return TowerGameManager::Instance->GetCurrentWrongMovesLeft(); }

  ErrorTrap log;
  // Has to stand before game: members are initialised in the order of their declaration, and the
  // driver's settings call data.Path() and data.Write().
  TempFolder data;
  PlaytestDriver game;
  int startCoins = 0;

 private:
  // The angle of slot 6's lowest bubble about the tower's axis, 0 where it faces the cannon.
  static float Angle(const Ref<TowerManager>& tower) {
    Ref<TowerBubbleManager> bubble;
    for (const Ref<TowerFloor>& floor : tower->towerFloors) {
      // Floors are searched from the bottom, so the first filled slot 6 is the lowest. The size is
      // checked first because a floor may hold fewer bubbles.
      if (floor->myBubbles.size() > 6 && floor->myBubbles[6]) {
        bubble = floor->myBubbles[6];
        break;
      }
    }
    // With slot 6 empty on every floor the tower reads as facing the cannon and not turning: a
    // shot meant to hit goes at once, while one meant to miss waits out its 20 seconds.
    if (!bubble) return 0;
    const Vec3 offset = bubble->node->Position() - tower->node->Position();
    // The cannon lies towards negative z, hence the minus sign: an offset of (0, y, -2) gives 0,
    // and (2, y, 0) gives a quarter turn.
    return std::atan2(offset.x, -offset.z);
  }
  // Folds an angle into the range from -kPi to kPi by whole turns: 4 becomes 4 - 6.28 = -2.28.
  static float Wrap(float angle) {
    while (angle > kPi) angle -= 2 * kPi;
    while (angle < -kPi) angle += 2 * kPi;
    return angle;
  }
  // Zero means that no action counted by the grid is still running on the field.
  static bool IsSettled() { return TowerGridManager::Instance->actionHappeningCounter == 0; }
  // Null until the first shot, so the first ball always counts as new.
  Ref<Node> _fired;
};

// The values of all design events with exactly this name, in order. An event without a value still
// adds a 0, so the size of the result is the number of such events.
std::vector<float> Design(const std::vector<Json::Value>& events, const std::string& name) {
  std::vector<float> values;
  for (const Json::Value& event : events) {
    if (event.value("type", "") == "design" && event.value("name", "") == name) {
      values.push_back(event.value("value", 0.0F));
    }
  }
  return values;
}

TEST(TowerFlowJourney, AWonTowerPaysItsStarsRewardAndProgressAndTheVideoDoublesTheReward) {
  TowerFlowRun run(YellowOverRed(3, {GREEN, RED}));
  ASSERT_EQ(run.game.Ui().scene, "Tower Minigame");
  // Entering the tower has cost one life; the win gives it back, as the 5 further down shows.
  EXPECT_EQ(run.game.SaveRecord().value("currentLives", -1), 4);
  ASSERT_TRUE(run.WaitForBall(12));
  // Taking the events also empties the list, so the next call returns only what the shots and the
  // win report.
  run.game.TakeEvents();

  run.TimedShot(true);
  EXPECT_EQ(TowerFlowRun::MovesLeft(), 2);
  EXPECT_EQ(run.Text("", "Moves"), "2");
  ASSERT_TRUE(run.WaitForBall(5));
  run.TimedShot(false);
  ASSERT_TRUE(run.WaitForBall(5));
  // The level listed only GREEN and RED, so this third ball is the game's own choice, and it has
  // to fit the yellow bubble that is left.
  EXPECT_EQ(TowerCannonManager::Instance->currentBubbleToShoot->Get<TowerBubbleManager>()->myBubbleType, YELLOW);
  run.TimedShot(false);
  run.game.Step(3 * kSecond);

  const std::vector<Json::Value> events = run.game.TakeEvents();
  EXPECT_EQ(TowerGameManager::Instance->gameState, GameState::Win);
  EXPECT_EQ(TowerGameManager::Instance->myStars, 3);
  // Three moves: the miss and the two hits. The miss does not cost a star.
  EXPECT_EQ(Design(events, "Moves Used Tower:Level 1"), std::vector<float>{3});
  EXPECT_EQ(Design(events, "Attempts Tower:Level 1"), std::vector<float>{1});
  // The time varies with the wait for the tower to turn, so only the presence of one report is
  // checked.
  EXPECT_EQ(Design(events, "Level Time Tower:Level 1").size(), 1U);
  // The reward is reported whole, the boosters it holds none of included.
  const std::vector<std::string> paid = TowerTransactions(events);
  EXPECT_EQ(paid, (std::vector<std::string>{"5 50 ", "0 0 ", "1 0 ", "2 0 "}));
  int finished = 0;
  for (const Json::Value& event : events) {
    if (event.value("type", "") != "gameFinished") continue;
    ++finished;
    EXPECT_EQ(event.value("level", ""), "Tower 1");
  }
  EXPECT_EQ(finished, 1);
  const Json::Value saved = run.game.SaveRecord();
  EXPECT_EQ(saved.value("coins", -1), run.startCoins + 50);
  EXPECT_EQ(saved["playerData"].value("ExperiencePoints", -1), 10);
  EXPECT_EQ(saved.value("currentLives", -1), 5);
  // The tower has its own level number: it goes from 1 to 2 while the ordinary level stays at 1.
  EXPECT_EQ(saved.value("currentTowerlevel", -1), 2);
  EXPECT_EQ(saved.value("currentlevel", -1), 1);
  EXPECT_TRUE(saved.value("isFinishedTowerMinigame", false));
  ASSERT_TRUE(run.IsOpen("LevelPass"));
  ASSERT_TRUE(run.IsOpen("TowerMinigameRewardPopup"));
  EXPECT_EQ(run.Text("Tower Reward", "CoinsCount"), "50");

  run.Tap("Double", 4 * kSecond);
  EXPECT_EQ(TowerTransactions(run.game.TakeEvents()),
            (std::vector<std::string>{"5 50 RV", "0 0 RV", "1 0 RV", "2 0 RV"}));
  // The video pays the same reward a second time, under the sub-placement RV: 50 and 50 make 100
  // above the start.
  EXPECT_EQ(run.game.SaveRecord().value("coins", -1), run.startCoins + 100);
  EXPECT_FALSE(run.IsOpen("TowerMinigameRewardPopup"));
}

TEST(TowerFlowJourney, TheRewardPopupIgnoresPressesOnceItCloses) {
  TowerFlowRun run(YellowOverRed(3, {RED, YELLOW}));
  ASSERT_TRUE(run.WaitForBall(12));
  run.TimedShot(false);
  ASSERT_TRUE(run.WaitForBall(5));
  run.TimedShot(false);
  run.game.Step(3 * kSecond);
  ASSERT_TRUE(run.IsOpen("TowerMinigameRewardPopup"));
  const int paid = run.game.SaveRecord().value("coins", -1);
  EXPECT_EQ(paid, run.startCoins + 50);
  // Claim, then the video while the popup fades: the video pays nothing more.
  run.Tap("Claim", 2);
  // Two frames, not the usual sixty, lie between the presses, so this one still finds the popup
  // fading.
  run.Tap("Double", 4 * kSecond);
  EXPECT_EQ(run.game.SaveRecord().value("coins", -1), paid);
  EXPECT_FALSE(run.IsOpen("TowerMinigameRewardPopup"));
  EXPECT_TRUE(run.IsOpen("LevelPass"));
}

TEST(TowerFlowJourney, TheSettingsStayShutOnceTheTowerIsWon) {
  TowerFlowRun run(YellowOverRed(3, {RED, YELLOW}));
  ASSERT_TRUE(run.WaitForBall(12));
  run.TimedShot(false);
  ASSERT_TRUE(run.WaitForBall(5));
  // Noted while the level is still being played, so that the later tap can go to the point itself
  // without looking the button up again.
  const Vec2 settings = CentreOf(run.game.Ui().Node("Settings"));
  run.TimedShot(false);
  // TimedShot has already run three seconds, so the loop often has little left to do; it stops on
  // the very frame that shows the win.
  for (int frame = 0; frame < 5 * kSecond && TowerGameManager::Instance->gameState != GameState::Win; ++frame) {
    run.game.Step();
  }
  ASSERT_EQ(TowerGameManager::Instance->gameState, GameState::Win);
  // A tap on the settings as the win comes: their restart would play the next tower and skip the level's end.
  run.TapAt(settings);
  run.game.Step(2 * kSecond);
  EXPECT_FALSE(run.IsOpen("SettingsNavBarScreenInGame"));
  EXPECT_TRUE(run.IsOpen("LevelPass"));
}

TEST(TowerFlowJourney, AWinShowsAndPaysOnlyTheRewardsAboveZero) {
  struct Case {
    std::string_view rewards;
    bool isPopup;
    // Units of the third booster that the win should add, once before the video and once more
    // after it.
    int booster2;
  };
  const Case cases[] = {
      {R"("coinReward": 0)", false, 0},
      {R"("coinReward": 0, "booster2Reward": 2)", true, 2},
  };
  for (const Case& c : cases) {
    // fmt reads doubled braces as single ones, so the lone {} is the only place filled in, with
    // the case's rewards.
    const std::string remote = fmt::format(R"({{"Platform": {{"rewardedVideo": "complete", "startDelay": 0}},
        "TowerMinigameConfig": {{"isUseTowerMinigame": true, {}}}, "QuestsConfig": {{"WeeklyQuests": false}}}})",
                                           c.rewards);
    TowerFlowRun run(YellowOverRed(3, {RED, YELLOW}), remote);
    const int boosters = run.game.SaveRecord().value("booster2Count", -1);
    ASSERT_TRUE(run.WaitForBall(12));
    run.TimedShot(false);
    ASSERT_TRUE(run.WaitForBall(5));
    run.TimedShot(false);
    run.game.Step(3 * kSecond);
    ASSERT_EQ(TowerGameManager::Instance->gameState, GameState::Win) << c.rewards;
    EXPECT_TRUE(run.IsOpen("LevelPass"));
    EXPECT_EQ(run.IsOpen("TowerMinigameRewardPopup"), c.isPopup) << c.rewards;
    EXPECT_EQ(run.game.SaveRecord().value("coins", -1), run.startCoins) << c.rewards;
    EXPECT_EQ(run.game.SaveRecord().value("booster2Count", -1), boosters + c.booster2) << c.rewards;
    if (!c.isPopup) continue;
    EXPECT_EQ(run.Text("Tower Reward", "Booster2Count"), "x2");
    EXPECT_EQ(run.Text("Tower Reward", "CoinsCount"), "(none)");
    EXPECT_EQ(run.Text("Tower Reward", "Booster1Count"), "(none)");
    run.Tap("Double", 2 * kSecond);
    // Two seconds after the press the popup still shows, now with the doubled count: 2 and 2 make
    // 4, in the label as in the save record.
    EXPECT_EQ(run.Text("Tower Reward", "Booster2Count"), "x4");
    EXPECT_EQ(run.game.SaveRecord().value("booster2Count", -1), boosters + 2 * c.booster2);
  }
}

TEST(TowerFlowJourney, OutOfMissesTheOfferRevivesAtItsStepsAndRefusingItLosesOnce) {
  TowerFlowRun run(YellowOverRed(1, {GREEN, GREEN, GREEN}));
  ASSERT_TRUE(run.WaitForBall(12));
  run.TimedShot(true);
  EXPECT_EQ(TowerFlowRun::MovesLeft(), 0);
  // Shooting has to stop as the offer opens, or a further ball could be fired with no moves left.
  EXPECT_FALSE(TowerCannonManager::Instance->isCanShoot);
  ASSERT_TRUE(run.IsOpen("MoreMovesPopup"));
  EXPECT_EQ(TowerInGameUIManager::Instance->currentMoreMovesOpenedCount, 1);
  const std::vector<Json::Value> opened = run.game.TakeEvents();
  // The index counts the earlier offers of this level: 0 for the first, 1 for the one after the
  // revive.
  EXPECT_EQ(Design(opened, "Revive Open Tower:Level 1:index:0").size(), 1U);

  // A tap beside the offer while it is open fires nothing.
  const int shots = TowerCannonManager::Instance->shotsDone;
  run.TapAt({40, 900});
  EXPECT_EQ(TowerCannonManager::Instance->shotsDone, shots);

  // The first revive is free: its moves, and shooting again.
  run.Tap("Play On");
  EXPECT_GT(TowerFlowRun::MovesLeft(), 0);
  EXPECT_TRUE(TowerCannonManager::Instance->isCanShoot);
  EXPECT_EQ(TowerGameManager::Instance->gameState, GameState::InGame);
  EXPECT_EQ(run.Text("", "Moves"), std::to_string(TowerFlowRun::MovesLeft()));

  // Uses up whatever number of moves the revive gave, so the test does not depend on that number.
  // The shots miss by their timing, whatever the ball's colour.
  while (TowerFlowRun::MovesLeft() > 0) {
    ASSERT_TRUE(run.WaitForBall(5));
    run.TimedShot(true);
  }
  ASSERT_TRUE(run.IsOpen("MoreMovesPopup"));
  EXPECT_EQ(Design(run.game.TakeEvents(), "Revive Open Tower:Level 1:index:1").size(), 1U);
  run.Tap("Close", 2 * kSecond);
  EXPECT_EQ(TowerGameManager::Instance->gameState, GameState::Lose);
  EXPECT_TRUE(run.IsOpen("LevelFailPopUp"));
  // A second call must have no effect: the count of gameFinished events below stays at 1.
  TowerGameManager::Instance->Lose();
  int finished = 0;
  // The comparison yields 0 or 1, so the sum is the number of such events.
  for (const Json::Value& event : run.game.TakeEvents()) finished += event.value("type", "") == "gameFinished";
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(run.game.SaveRecord().value("currentTowerlevel", -1), 1);
}

TEST(TowerFlowJourney, AWinCountsALevelWonButNotTheWinsInARowAndALossResetsThemWhileTheyAreFew) {
  {
    TowerFlowRun run(YellowOverRed(3, {RED, YELLOW}), kTowerAndQuestsOn);
    // A value other than 0, so that a reset or a count of the wins in a row would have something
    // to act on.
    const Ref<RecordingQuests> quests = RecordingQuests::Install(4);
    ASSERT_TRUE(run.WaitForBall(12));
    run.TimedShot(false);
    ASSERT_TRUE(run.WaitForBall(5));
    run.TimedShot(false);
    run.game.Step(3 * kSecond);
    ASSERT_EQ(TowerGameManager::Instance->gameState, GameState::Win);
    EXPECT_NE(std::find(quests->added.begin(), quests->added.end(), kQuestLevelsWon), quests->added.end());
    EXPECT_EQ(std::find(quests->added.begin(), quests->added.end(), kQuestWinStreak), quests->added.end());
    EXPECT_TRUE(quests->reset.empty());
    EXPECT_EQ(Store::GetInt(TowerGameManager::kIsLastGameWonKey), 1);
  }
  // The two sides of the limit: 9 wins in a row are lost with the level, 10 are kept.
  for (const int winsInARow : {9, 10}) {
    TowerFlowRun run(YellowOverRed(1, {GREEN}), kTowerAndQuestsOn);
    const Ref<RecordingQuests> quests = RecordingQuests::Install(winsInARow);
    ASSERT_TRUE(run.WaitForBall(12));
    run.TimedShot(true);
    ASSERT_TRUE(run.IsOpen("MoreMovesPopup"));
    run.Tap("Close", 2 * kSecond);
    ASSERT_EQ(TowerGameManager::Instance->gameState, GameState::Lose);
    // Compares the whole list, so a loss that reset a further quest, or the same one twice, fails
    // as well.
    EXPECT_EQ(quests->reset, winsInARow == 9 ? std::vector<int>{kQuestWinStreak} : std::vector<int>{}) << winsInARow;
    EXPECT_EQ(Store::GetInt(TowerGameManager::kIsLastGameWonKey), 0);
  }
}

}  // namespace
}  // namespace popcomb
