// The driver inside a level: what the level request reads, the bot's aim against the game's own aim line, and the
// bot playing a level to its end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "shooting/projectile_reflection_emitter.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_requests.h"

namespace popcomb {
namespace {

using testing::Contains;

// Nine wide, with only two reds in the middle of its one row; the first balls are red.
constexpr std::string_view kOneShot = R"([{"shotsCount": 20, "avgMovesUsed": 15, "Grid_Width": 9, "Grid_Height": 1,
  "startingBubbles": [1, 1, 2], "Tiles": [0, 0, 0, 0, 1, 1, 0, 0, 0]}])";

// Four rows of green and yellow that no blue ball matches, and blue balls to fire at them.
constexpr std::string_view kNoMatch = R"([{"shotsCount": 20, "avgMovesUsed": 15, "Grid_Width": 9, "Grid_Height": 4,
  "startingBubbles": [2, 2, 2, 2, 2, 2, 2, 2],
  "Tiles": [3, 3, 4, 4, 3, 3, 4, 4, 3,
            4, 4, 3, 3, 4, 4, 3, 3, 7,
            3, 3, 4, 4, 3, 3, 4, 4, 3,
            4, 0, 0, 0, 0, 0, 0, 4, 7]}])";

// Three colours to clear in a handful of shots.
constexpr std::string_view kThreeColours = R"([{"shotsCount": 30, "avgMovesUsed": 20, "Grid_Width": 9,
  "Grid_Height": 4, "startingBubbles": [1, 2, 3],
  "Tiles": [1, 1, 1, 2, 2, 2, 3, 3, 3,
            1, 1, 2, 2, 2, 2, 3, 3, 7,
            3, 3, 3, 1, 1, 1, 2, 2, 2,
            3, 3, 1, 1, 1, 1, 2, 2, 7]}])";

// All red, and a blue ball loaded before the red ones: only a swap pops anything.
constexpr std::string_view kSwapFirst = R"([{"shotsCount": 20, "avgMovesUsed": 15, "Grid_Width": 9,
  "Grid_Height": 3, "startingBubbles": [2, 1, 1],
  "Tiles": [1, 1, 1, 1, 1, 1, 1, 1, 1,
            1, 1, 1, 1, 1, 1, 1, 1, 7,
            1, 1, 1, 1, 1, 1, 1, 1, 1]}])";

constexpr double kLongestStart = 20;

// The home screen's play button: with the level on it while the diorama is on, plain otherwise.
UI::InspectedElement PlayButton(const PlaytestUi& ui) {
  for (const UI::InspectedElement& node : ui.nodes) {
    if (node.name == "PlayLevel" || node.name == "Play") return node;
  }
  throw std::runtime_error("No play button on the home screen");
}

class PlaytestLevelTest : public testing::Test {
 protected:
  // Starts a fresh game with these records in place of LV5 and plays the first from the home screen.
  void Play(std::string_view levels) {
    PlaytestOptions options{.canDraw = false};
    options.game.engine.dataFolder = data.Path();
    options.game.lv5Levels = ReadLevelsFile(folder.Write("levels.json", levels));
    game.emplace(options);
    game->Step(kSettleFrames);
    const Vec2 play = CentreOf(PlayButton(game->Ui()));
    game->Touch(TouchPhase::Down, play);
    game->Step();
    game->Touch(TouchPhase::Up, play);
    WaitUntilSettled();
  }

  // Until a shot would fire and the cannon stands still.
  void WaitUntilSettled() {
    std::optional<Vec2> barrel;
    for (int frame = 0; frame * PlaytestDriver::kFrameSeconds < kLongestStart; ++frame) {
      const std::optional<PlaytestLevel> level = game->Level();
      if (level && level->ready && barrel && BarrelPosition() == barrel) return;
      barrel = BarrelPosition();
      game->Step();
    }
    FAIL() << "The level never became ready to shoot";
  }

  Json::Value Ask(std::string_view line) { return Json::Parse(AnswerRequest(*game, line), "the reply"); }

  static constexpr int kSettleFrames = 90;
  static constexpr int kNudgeFrames = 60;

  ErrorTrap log;
  TempFolder folder;
  TempFolder data;
  std::optional<PlaytestDriver> game;
};

TEST_F(PlaytestLevelTest, TheLevelRequestReadsTheGridAndTheCannon) {
  PlaytestOptions options{.canDraw = false};
  options.game.engine.dataFolder = data.Path();
  {
    PlaytestDriver menu(options);
    menu.Step(kSettleFrames);
    const Json::Value outside = Json::Parse(AnswerRequest(menu, R"({"do": "level"})"), "the reply");
    EXPECT_EQ(outside["ok"], false);
    EXPECT_EQ(Json::Parse(AnswerRequest(menu, R"({"do": "autoplay"})"), "the reply")["ok"], false);
  }

  Play(kOneShot);
  const Json::Value level = Ask(R"({"do": "level"})");
  ASSERT_EQ(level["ok"], true) << Json::Dump(level);
  EXPECT_EQ(level["state"], "InGame");
  EXPECT_EQ(level["ready"], true);
  EXPECT_EQ(level["moves"].get<int>(), game->Level()->moves);
  EXPECT_GT(level["moves"].get<int>(), 0);
  EXPECT_EQ(level["loaded"], 1);
  EXPECT_EQ(level["next"], 1);
  ASSERT_EQ(level["cells"].size(), 2U);
  const Json::Value& left = level["cells"][0];
  const Json::Value& right = level["cells"][1];
  EXPECT_EQ(left["c"], 4);
  EXPECT_EQ(left["r"], 0);
  EXPECT_EQ(left["kind"], 1);
  EXPECT_EQ(right["c"], 5);
  // Neighbours in a row stand side by side on screen, above the barrel.
  EXPECT_NEAR(left["y"].get<double>(), right["y"].get<double>(), 0.5);
  EXPECT_LT(left["x"].get<double>(), right["x"].get<double>());
  EXPECT_LT(left["y"].get<double>(), level["barrel"][1].get<double>());
  EXPECT_EQ(level["falling"], 0);
}

TEST_F(PlaytestLevelTest, TheBotsAimAndLandingAgreeWithTheGame) {
  Play(kNoMatch);
  // Straight up, to either side, and off each wall.
  for (const float angle : {0.0F, 12.5F, -20.0F, 31.0F, -38.0F}) {
    SCOPED_TRACE(angle);
    const std::optional<BotView> view = ReadBotView();
    ASSERT_TRUE(view);
    const bot::AimPath path = bot::TraceAim(view->grid, view->cannon.barrel, angle, view->cannon.maxCasts);
    const bot::Landing landing = bot::PredictLanding(view->grid, path);
    const size_t before = game->Level()->cells.size();
    const int moves = game->Level()->moves;

    const std::optional<Vec2> down = PixelToAim(angle, 1.5F);
    const std::optional<Vec2> aim = PixelToAim(angle, 4);
    ASSERT_TRUE(down && aim);
    game->Touch(TouchPhase::Down, *down);
    game->Step();
    game->Touch(TouchPhase::Move, *aim);
    game->Step(2);
    ASSERT_TRUE(BarrelAngle());
    EXPECT_NEAR(*BarrelAngle(), angle, 0.05F);
    const Vec3 target = ProjectileReflectionEmitter::Instance->lastLinePoint;
    EXPECT_NEAR(target.x, path.end.x, 0.02F);
    EXPECT_NEAR(target.y, path.end.y, 0.02F);
    game->Touch(TouchPhase::Up, *aim);

    game->Step();
    ASSERT_EQ(game->Level()->moves, moves - 1);
    WaitUntilSettled();
    // The landing nudges its neighbours; the next aim waits until they are back in their cells.
    game->Step(kNudgeFrames);
    const std::vector<PlaytestCell> cells = game->Level()->cells;
    // A ball the bot expects to lose, or to fall as it hangs from nothing, goes in the game too.
    const bool isKept = landing.isPlaced && bot::ResolveShot(view->grid, landing.cell, BubbleType::BLUE).isBallKept;
    ASSERT_EQ(cells.size(), before + (isKept ? 1 : 0));
    if (!isKept) continue;
    EXPECT_THAT(cells, Contains(testing::AllOf(testing::Field(&PlaytestCell::c, landing.cell.col),
                                               testing::Field(&PlaytestCell::r, landing.cell.row),
                                               testing::Field(&PlaytestCell::kind, BubbleType::BLUE))));
  }
}

TEST_F(PlaytestLevelTest, TheBotPlaysALevelToAWin) {
  Play(kThreeColours);
  const Json::Value outcome = Ask(R"({"do": "autoplay"})");
  ASSERT_EQ(outcome["ok"], true) << Json::Dump(outcome);
  EXPECT_EQ(outcome["result"], "won");
  EXPECT_GE(outcome["shots"].get<int>(), 3);
  EXPECT_LE(outcome["shots"].get<int>(), 15);
  EXPECT_EQ(game->Level()->state, GameState::Win);
}

TEST_F(PlaytestLevelTest, TheBotSwapsByTappingTheSwapButton) {
  Play(kSwapFirst);
  ASSERT_EQ(game->Level()->loaded, BubbleType::BLUE);
  game->TakeEvents();
  const AutoplayOutcome outcome = game->Autoplay();
  EXPECT_EQ(outcome.result, "won");
  EXPECT_EQ(outcome.shots, 1);
  std::vector<std::string> sounds;
  for (const Json::Value& event : game->TakeEvents()) {
    if (event["type"] == "sound") sounds.push_back(event["name"].get<std::string>());
  }
  ASSERT_GE(sounds.size(), 2U);
  EXPECT_EQ(sounds[0], "switch");
  EXPECT_EQ(sounds[1], "shoot");
}

TEST_F(PlaytestLevelTest, TheBotStopsWhenTheMovesRunOut) {
  // Two moves cannot clear three colours.
  std::string levels(kThreeColours);
  const std::string_view moves30 = R"("shotsCount": 30, "avgMovesUsed": 20)";
  levels.replace(levels.find(moves30), moves30.size(), R"("shotsCount": 2, "avgMovesUsed": 2)");
  Play(levels);
  const int moves = game->Level()->moves;
  const AutoplayOutcome outcome = game->Autoplay();
  EXPECT_EQ(outcome.result, "outOfMoves");
  EXPECT_EQ(outcome.shots, moves);
  EXPECT_THAT(game->Ui().screens, Contains("MoreMovesPopup"));
}

}  // namespace
}  // namespace popcomb
