#include "tools/soak/soak_pool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "tests/economy/piggy_bank_settled.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"

namespace popcomb {
namespace {

constexpr int kSecond = 60;

// The tutorial's second board as the driver reads it: the player's ball in front, two reds beyond the middle holes.
PlaytestPool SecondTutorialBoard() {
  PlaytestPool pool;
  pool.isTutorial = true;
  pool.isPlaying = true;
  pool.balls = {{.isPlayers = true, .pixel = {270, 600.6F}, .table = {0, 28}},
                {.isPlayers = false, .pixel = {199.4F, 375.9F}, .table = {-2.2F, 35}},
                {.isPlayers = false, .pixel = {340.6F, 375.9F}, .table = {2.2F, 35}}};
  pool.holes = {{-4.35F, 24.15F}, {4.35F, 24.15F}, {-4.35F, 39.85F}, {4.35F, 39.85F}, {-4.35F, 32}, {4.35F, 32}};
  return pool;
}

TEST(SoakPoolShots, TheStraightestPotComesFirstAndOneBehindTheBallComesLast) {
  const std::vector<PoolShot> shots = PoolShots(SecondTutorialBoard());
  ASSERT_EQ(shots.size(), 12U);
  // Into a far corner: the player's ball meets the red on its near side, a little towards the middle.
  EXPECT_GT(shots.front().straightness, 0.95F);
  EXPECT_LT(shots.front().aim.y, 600);
  EXPECT_GT(shots.front().aim.y, 375.9F);
  EXPECT_EQ(shots.front().from, Vec2(270, 600.6F));
  // A near corner lies behind the reds, seen from the player's ball.
  EXPECT_LT(shots.back().straightness, -0.9F);
}

TEST(SoakPoolShots, ABallInLineWithThePlayersIsAimedAtAndNoTargetGivesNoShot) {
  PlaytestPool pool = SecondTutorialBoard();
  pool.balls[1].table = {0, 35};
  pool.balls[1].pixel = {270, 375.9F};
  pool.balls.pop_back();
  const std::vector<PoolShot> shots = PoolShots(pool);
  ASSERT_EQ(shots.size(), 1U);
  EXPECT_EQ(shots.front().aim, Vec2(270, 375.9F));

  pool.balls.pop_back();
  EXPECT_TRUE(PoolShots(pool).empty());
}

// The pool tutorial has no button: it is left by potting its reds. A board comes back as it was after a miss, so a
// shot that misses once misses for ever; the straightest pot at full strength clears each of the three boards.
TEST(SoakPoolShots, TheStraightestPotsPlayTheTutorialOut) {
  ErrorTrap log;
  TempFolder data;
  PlaytestOptions options{.game = {.engine = {.dataFolder = data.Path()}},
                          .now = DateTime(2030, 1, 7, 12, 0, 0),
                          .store = {{"GameData", R"({"currentlevel": 31, "playerData": {"PlayerName": "Ann",
                                                    "NameIntroductionPanelShown": true}})"},
                                    {"SessionRemoveAdsCounter", 0},
                                    {"PlayerDataInitialized", 1}},
                          .canDraw = false};
  for (Store::Entry& entry : PiggyBankSettled()) options.store.push_back(std::move(entry));
  PlaytestDriver game(options);
  game.Step(4 * kSecond);
  for (int i = 0; i < 10 && !game.Ui().CanTouch("PvPMetaButton"); ++i) {
    if (game.Ui().CanTouch("Close")) game.Tap("Close", 2);
    game.Step(kSecond);
  }
  game.Tap("PvPMetaButton", 2);
  game.Step(90);
  game.Tap("Play", 2);
  for (int i = 0; i < 15 * kSecond && !ReadPoolMatch(); ++i) game.Step();
  ASSERT_TRUE(ReadPoolMatch() && ReadPoolMatch()->isTutorial);

  int shots = 0;
  for (int frame = 0; frame < 90 * kSecond && ReadPoolMatch() && ReadPoolMatch()->isTutorial; ++frame) {
    const PlaytestPool pool = *ReadPoolMatch();
    const std::vector<PoolShot> best = PoolShots(pool);
    // Between boards the last one is empty for a moment.
    if (!pool.isPlaying || !pool.isPlayerTurn || pool.isSettling || pool.isCameraMoving || best.empty()) {
      game.Step();
      continue;
    }
    const PoolShot& shot = best.front();
    const Vec2 back = shot.from - Normalized(shot.aim - shot.from) * kPoolDragPixels;
    game.Touch(TouchPhase::Down, shot.from);
    game.Step(2);
    game.Touch(TouchPhase::Move, back);
    game.Step(3);
    game.Touch(TouchPhase::Up, back);
    game.Step(2);
    ++shots;
  }
  EXPECT_EQ(game.Ui().scene, "Vozoz Azur Game Scene");
  // One pot for the first board, two and three for the next: six shots, and a few more for the ones that miss.
  EXPECT_LE(shots, 9);
}

}  // namespace
}  // namespace popcomb
