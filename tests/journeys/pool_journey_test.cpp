// The pool duel from the home tab: the lobby's play leads to the match, which a player plays by dragging balls,
// leaves alone, or gives up.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "minigames/pool/game_manager_vozoz_azur.h"
#include "minigames/pool/table_pieces.h"
#include "tests/economy/piggy_bank_settled.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_pool.h"

namespace popcomb {
namespace {

constexpr double kFrame = 1.0 / 60;

class PoolJourney : public testing::Test {
 protected:
  PoolJourney() : game(Options()) {}

  PlaytestOptions Options() const {
    PlaytestOptions options;
    options.game.engine.dataFolder = data.Path();
    options.canDraw = false;
    options.store = {{"GameData",
                      R"({"currentlevel": 31, "playerData": {"NameIntroductionPanelShown": true},
                          "_PvPMetaData": {"vozozAzurtutorialDone": true, "PvPTrophies": 20, "vozozAzurAILevel": 20}})"},
                     {"SessionRemoveAdsCounter", 0}};
    for (Store::Entry& entry : PiggyBankSettled()) options.store.push_back(std::move(entry));
    return options;
  }
  // The duel's record as saved.
  Json::Value Duel() const {
    for (const Store::Entry& entry : game.StoreValues()) {
      if (entry.key == "GameData") return Json::Parse(std::get<std::string>(entry.value), "GameData")["_PvPMetaData"];
    }
    return {};
  }

  void Tap(Vec2 at) {
    game.Touch(TouchPhase::Down, at);
    game.Step(2);
    game.Touch(TouchPhase::Up, at);
    game.Step(2);
  }
  bool HasNode(std::string_view name) const {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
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
  // Closes whatever the home tab queues on arrival, then opens the lobby and starts a match.
  void StartMatch() {
    game.Step(240);
    for (int i = 0; i < 10 && !HasNode("PvPMetaButton"); ++i) {
      if (HasNode("Close")) {
        Tap(CentreOf(game.Ui().Node("Close")));
      }
      game.Step(60);
    }
    Tap(CentreOf(game.Ui().Node("PvPMetaButton")));
    game.Step(90);
    Tap(CentreOf(game.Ui().Node("Play")));
    for (int i = 0; i < 60 * 15 && !ReadPoolMatch(); ++i) game.Step();
    ASSERT_TRUE(ReadPoolMatch()) << "the match scene loads";
  }
  // Steps frames until the match says so, up to a limit; the seconds it took.
  template <class Check>
  std::optional<double> Until(const Check& check, double limit) {
    for (double t = 0; t < limit; t += kFrame) {
      const std::optional<PlaytestPool> pool = ReadPoolMatch();
      if (pool && check(*pool)) return t;
      game.Step();
    }
    return std::nullopt;
  }
  int FinishedGames() {
    int finished = 0;
    for (const Json::Value& event : game.TakeEvents()) {
      if (event["type"] == "gameFinished") ++finished;
    }
    return finished;
  }
  // A careful player's shot: the straightest pot of one of the player's balls, dragged back at full strength.
  void ShootBest(const PlaytestPool& pool) {
    float best = -1e9F;
    Vec2 from{0};
    Vec2 direction{0};
    for (const Vec2& hole : pool.holes) {
      for (const PlaytestPoolBall& own : pool.balls) {
        if (!own.isPlayers || own.height < Pool::kOnTableHeight) continue;
        for (const PlaytestPoolBall& target : pool.balls) {
          if (target.isPlayers || target.height < Pool::kOnTableHeight) continue;
          const Vec2 toHole = hole - target.table;
          const Vec2 toOwn = own.table - target.table;
          const float angle = glm::degrees(std::acos(glm::dot(glm::normalize(toHole), glm::normalize(toOwn))));
          const float score = angle - 2 * glm::length(toHole) - glm::length(toOwn);
          if (score <= best) continue;
          best = score;
          from = own.pixel;
          direction = glm::normalize(target.table - glm::normalize(toHole) - own.table);
        }
      }
    }
    // Screen up is the table's far end; a full-strength drag is a quarter of the window's width.
    const Vec2 back = from + Vec2(-direction.x, direction.y) * 135.0F;
    game.Touch(TouchPhase::Down, from);
    game.Step(2);
    for (int i = 1; i <= 8; ++i) {
      game.Touch(TouchPhase::Move, from + (back - from) * (static_cast<float>(i) / 8));
      game.Step();
    }
    game.Touch(TouchPhase::Up, back);
    game.Step();
  }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
};

TEST_F(PoolJourney, AMatchLeftAloneRunsOnItsClockAndEnds) {
  StartMatch();
  const std::optional<double> intro = Until([](const PlaytestPool& pool) { return pool.isPlaying; }, 5);
  ASSERT_TRUE(intro);
  EXPECT_NEAR(*intro, 1.75, 0.25) << "play starts after the versus intro";
  const std::optional<double> timeout = Until([](const PlaytestPool& pool) { return pool.isSettling; }, 20);
  ASSERT_TRUE(timeout);
  EXPECT_NEAR(*timeout, 14.9, 0.1);
  const std::optional<double> announced = Until([](const PlaytestPool& pool) { return !pool.isPlayerTurn; }, 5);
  ASSERT_TRUE(announced);
  EXPECT_NEAR(*announced, 2, 0.1) << "the turn settles for 4 game seconds";
  const std::optional<double> shot = Until([](const PlaytestPool& pool) { return pool.isSettling; }, 5);
  ASSERT_TRUE(shot);
  EXPECT_GE(*shot, 1.5 - 0.05);
  EXPECT_LE(*shot, 2.5 + 0.05);

  // Nobody touches the table: the opponent plays on until it has won the match.
  for (int i = 0; i < 60 * 600; i += 6) {
    game.Step(6, 0.05);
    if (!ReadPoolMatch() || ReadPoolMatch()->opponentRounds == 2) break;
  }
  ASSERT_TRUE(ReadPoolMatch());
  ASSERT_EQ(ReadPoolMatch()->opponentRounds, 2);
  // During the winner banner the flag does nothing: the result is already on its way.
  Tap(CentreOf(game.Ui().Node("Flag")));
  game.Step(30);
  std::vector<std::string> opened = game.Ui().screens;
  EXPECT_EQ(std::find(opened.begin(), opened.end(), "PvPGiveUpPopUp"), opened.end());
  EXPECT_TRUE(Until([](const PlaytestPool& pool) { return pool.isFinished; }, 10)) << "the end screen books the loss";
  EXPECT_TRUE(ReadPoolMatch()->isFinished);
  EXPECT_EQ(ReadPoolMatch()->opponentRounds, 2);
  game.Step(10);
  EXPECT_EQ(FinishedGames(), 1);
  const std::vector<std::string> screens = game.Ui().screens;
  EXPECT_NE(std::find(screens.begin(), screens.end(), "PvPMatchEndScreenManager"), screens.end());
}

TEST_F(PoolJourney, APlayerWinsARoundByDraggingThenGivesUp) {
  StartMatch();
  // Asked during the intro, "Play On" hands back the intro, which then starts play as ever.
  game.Step(6);
  Tap(CentreOf(game.Ui().Node("Flag")));
  game.Step(30);
  Tap(CentreOf(game.Ui().Node("Play On")));
  EXPECT_FALSE(ReadPoolMatch()->isPlaying);
  ASSERT_TRUE(Until([](const PlaytestPool& pool) { return pool.isPlaying; }, 5));
  // The player plays every turn until a round is won.
  for (int turn = 0; turn < 40; ++turn) {
    const std::optional<double> mine = Until(
        [](const PlaytestPool& pool) {
          return pool.playerRounds > 0 ||
                 (pool.isPlayerTurn && !pool.isSettling && !pool.isCameraMoving && pool.isPlaying && pool.winner == -1);
        },
        40);
    ASSERT_TRUE(mine);
    if (ReadPoolMatch()->playerRounds > 0) break;
    ShootBest(*ReadPoolMatch());
    game.Step(30);
  }
  const PlaytestPool won = *ReadPoolMatch();
  if (won.playerRounds == 0) GTEST_SKIP() << "the player could not pot every ball in forty turns";
  // The next board is built at once, and the camera flies there.
  ASSERT_TRUE(Until([](const PlaytestPool& pool) { return pool.isCameraMoving; }, 2));
  const Ref<GameManagerVozozAzur> flow = GameManagerVozozAzur::Instance;
  EXPECT_EQ(flow->RoundWinnerText->text, "You win the round!");
  ASSERT_TRUE(Until([](const PlaytestPool& pool) { return !pool.isCameraMoving; }, 10));
  EXPECT_NEAR(flow->Board->node->Position().z, 32 * flow->RoundIndex, 1e-3);
  EXPECT_EQ(ReadPoolMatch()->playerScore, 0);
  EXPECT_EQ(ReadPoolMatch()->opponentScore, 0);
  EXPECT_EQ(ReadPoolMatch()->isPlayerTurn, !flow->LastShotByPlayer) << "the side that did not shoot last starts";
  game.TakeEvents();

  // Give up, think it over for twenty seconds, and play on: nothing moved meanwhile.
  ASSERT_TRUE(Until([](const PlaytestPool& pool) { return pool.isPlaying && !pool.isSettling; }, 30));
  const float timer = ReadPoolMatch()->timer;
  Tap(CentreOf(game.Ui().Node("Flag")));
  game.Step(60 * 20);
  EXPECT_FALSE(ReadPoolMatch()->isPlaying);
  Tap(CentreOf(game.Ui().Node("Play On")));
  EXPECT_TRUE(ReadPoolMatch()->isPlaying);
  EXPECT_NEAR(ReadPoolMatch()->timer, timer, 0.2F) << "it stood still meanwhile";
  game.Step(60);

  // Give up for good: one result, a loss, and back to the lobby.
  Tap(CentreOf(game.Ui().Node("Flag")));
  game.Step(30);
  ASSERT_NO_THROW(game.Ui().Node("Give Up")) << testing::PrintToString(game.Ui().screens);
  Tap(CentreOf(game.Ui().Node("Give Up")));
  for (int i = 0; i < 60 * 8 && game.Ui().scene != "MainMenu"; ++i) game.Step();
  game.Step(120);
  int finished = 0;
  for (const Json::Value& event : game.TakeEvents()) {
    if (event["type"] != "gameFinished") continue;
    ++finished;
    EXPECT_FALSE(event["won"].get<bool>());
  }
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Duel()["PvPTrophies"].get<int>(), 16);
  EXPECT_EQ(Duel()["vozozAzurAILevel"].get<float>(), 18);
  const std::vector<std::string> screens = game.Ui().screens;
  EXPECT_NE(std::find(screens.begin(), screens.end(), "PvPScreenManager"), screens.end()) << "the lobby reopens";
}

}  // namespace
}  // namespace popcomb
