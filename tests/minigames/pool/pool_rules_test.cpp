#include "minigames/pool/pool_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace popcomb::Pool {
namespace {

constexpr BoardCounts kCounts{.boards = 5, .soccerBoards = 1, .fourBallsPremadeBoards = 1};

TEST(PoolBoards, EachLevelBandDrawsFromItsListsAndASoccerBoardTakesAFormation) {
  RandomStream random(7);
  struct Case {
    int level;
    int decided;
    int lowest;
    int highest;
  };
  // The normal boards each band may draw (soccer draws aside).
  for (const Case& c : {Case{1, 0, 0, 2}, Case{6, 1, 0, 2}, Case{6, 2, 3, 3}, Case{10, 0, 2, 2}, Case{11, 1, 0, 1},
                        Case{11, 2, 3, 4}, Case{12, 0, 0, 4}, Case{20, 3, 0, 4}}) {
    for (int i = 0; i < 200; ++i) {
      const BoardPick pick = ChooseBoard(c.level, c.decided, kCounts, random);
      if (pick.list == BoardList::SoccerBoards) {
        EXPECT_NE(c.decided, 0) << "the first board is never a soccer board";
        EXPECT_EQ(pick.boardType, 1);
        EXPECT_FALSE(pick.isPremade) << "a soccer board needs its formation";
        continue;
      }
      ASSERT_EQ(pick.list, BoardList::Boards) << c.level;
      EXPECT_EQ(pick.boardType, 0);
      EXPECT_GE(pick.index, c.lowest) << c.level << " " << c.decided;
      EXPECT_LE(pick.index, c.highest) << c.level << " " << c.decided;
    }
  }
}

TEST(PoolBoards, AnEarlyThirdRoundIsMostlyAPremadeFourBallBoard) {
  RandomStream random(3);
  std::map<BoardList, int> seen;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    const BoardPick pick = ChooseBoard(3, 2, kCounts, random);
    ++seen[pick.list];
    if (pick.list == BoardList::FourBallsPremadeBoards) {
      EXPECT_TRUE(pick.isPremade);
    }
  }
  EXPECT_NEAR(seen[BoardList::FourBallsPremadeBoards] / static_cast<double>(kDraws), 0.75, 0.03);
  EXPECT_NEAR(seen[BoardList::SoccerBoards] / static_cast<double>(kDraws), 0.25, 0.03);
}

TEST(PoolBoards, FormationsGrowHarderWithLevelAndRound) {
  RandomStream random(5);
  struct Case {
    int level;
    int decided;
    int lowest;
    int highest;
  };
  for (const Case& c : {Case{1, 0, 0, 1}, Case{3, 1, 0, 3}, Case{3, 2, 0, 0}, Case{7, 0, 0, 1}, Case{7, 1, 2, 3},
                        Case{10, 0, 2, 3}, Case{11, 1, 4, 4}, Case{15, 1, 0, 4}}) {
    for (int i = 0; i < 100; ++i) {
      const int formation = ChooseFormation(c.level, c.decided, 5, random);
      EXPECT_GE(formation, c.lowest) << c.level << " " << c.decided;
      EXPECT_LE(formation, c.highest) << c.level << " " << c.decided;
    }
  }
}

TEST(PoolTurnTimer, RunsOnRealTimeAndTimesOutOnceAtTheEnd) {
  // Fifteen real seconds at double speed: game frames of 1/30 s count 1/60 s each.
  float remaining = kTurnSeconds;
  int frames = 0;
  while (!StepTurnTimer(remaining, 2.0F / 60, 2)) ++frames;
  EXPECT_NEAR((frames + 1) / 60.0, 14.9, 1.5 / 60) << "times out at 14.9 s";
  EXPECT_EQ(remaining, kTurnSeconds) << "and starts over";

  // A long frame that jumps past the end still times out; the timer never goes below zero.
  remaining = 0.15F;
  EXPECT_TRUE(StepTurnTimer(remaining, 0.4F, 2));
  remaining = 0.105F;
  EXPECT_TRUE(StepTurnTimer(remaining, 0.01F, 1));
  remaining = 0.12F;
  EXPECT_FALSE(StepTurnTimer(remaining, 0.01F, 1));

  // Paused: nothing moves, and nothing is divided by zero.
  remaining = 5;
  EXPECT_FALSE(StepTurnTimer(remaining, 0, 0));
  EXPECT_EQ(remaining, 5);
}

TEST(PoolRounds, ASettledTurnGoesToWhoeverReachedTheTargetThePlayerOnTies) {
  EXPECT_EQ(SettleRound(0, 0, 3), RoundOutcome::Open);
  EXPECT_EQ(SettleRound(3, 1, 3), RoundOutcome::PlayerWins);
  EXPECT_EQ(SettleRound(1, 3, 3), RoundOutcome::OpponentWins);
  EXPECT_EQ(SettleRound(3, 3, 3), RoundOutcome::PlayerWins);
  // A score past the target still settles the round.
  EXPECT_EQ(SettleRound(4, 0, 3), RoundOutcome::PlayerWins);
  EXPECT_EQ(SettleRound(0, 5, 3), RoundOutcome::OpponentWins);
}

TEST(PoolShots, ADragShootsOppositeAndNoHarderThanTheCap) {
  EXPECT_EQ(WorldMousePosition({540, 960, 0}, {1080, 1920}), Vec3(0));
  EXPECT_EQ(WorldMousePosition({1080, 960, 0}, {1080, 1920}), Vec3(4, 0, 0));
  EXPECT_EQ(WorldMousePosition({540, 0, 0}, {1080, 1920}), Vec3(0, -960.0F / 540 * 4, 0));

  EXPECT_EQ(PlayerShotForce({1, 0}), Vec3(384, 0, 0));
  const Vec3 capped = PlayerShotForce({0, 5});
  EXPECT_FLOAT_EQ(capped.z, 768);
  EXPECT_FLOAT_EQ(capped.x, 0);
  EXPECT_EQ(PlayerShotForce({0, 0}), Vec3(0));
  // At mass 1 over a step of 0.02 s, a full shot leaves at 15.36 units a second.
  EXPECT_FLOAT_EQ(capped.z * 0.02F, 15.36F);
  EXPECT_EQ(AimLineEnd({3, 4}), Vec2(2.4F, 3.2F));
  EXPECT_EQ(AimLineEnd({0.5F, 0}), Vec2(1, 0));
}

TEST(PoolWords, ANameFillsEverySlotAsPlainText) {
  EXPECT_EQ(FillName("It's {0}'s turn!", "Ann"), "It's Ann's turn!");
  EXPECT_EQ(FillName("{0} wins!", "{1}{0}%s"), "{1}{0}%s wins!");
  EXPECT_EQ(FillName("{0}-{0}", "x"), "x-x");
  EXPECT_EQ(FillName("Level {0}", ""), "Level ");
}

// The opponent's choice over a plain table: holes, its balls and the player's, and a line test.
class OpponentAim : public testing::Test {
 protected:
  static bool AlwaysClear(Vec3 /*from*/, Vec3 /*toward*/) { return true; }
  RandomStream random{11};
};

TEST_F(OpponentAim, TakesTheStraightPotAndAimsOneUnitBehindTheTarget) {
  const std::vector<Vec3> holes{{5, 0.5F, 5}, {0, 0.5F, 8}};
  // Ball 1, target and the second hole on one line along z.
  const std::vector<TableBall> own{{{3, 0.5F, -2}}, {{0, 0.5F, -4}}};
  const std::vector<TableBall> targets{{{0, 0.5F, 2}}};
  for (const float skill : {1.0F, 10.0F, 40.0F}) {
    const OpponentShot shot = ChooseOpponentShot(holes, own, targets, AlwaysClear, skill, random);
    ASSERT_EQ(shot.ball, 1);
    EXPECT_NEAR(shot.angle, 180, 1e-3);
    // Aim point: (0, 0.5, 1) plus an error in [0, 2 / skill) on x and z, never negative.
    const Vec3 aim = own[1].position + shot.launch * glm::length(Vec3(0, 0, 5));
    const Vec3 ideal{0, 0.5F, 1};
    const float bound = kOpponentErrorSpan / skill;
    EXPECT_NEAR(glm::length(shot.launch), 1, 1e-5);
    EXPECT_GE(shot.launch.x, 0);
    EXPECT_LT(std::abs(aim.x - ideal.x), bound + 0.01F) << skill;
    EXPECT_EQ(shot.launch.y, 0);
  }
}

TEST_F(OpponentAim, ErrorsStayWithinTwoOverTheSkill) {
  const std::vector<Vec3> holes{{0, 0.5F, 8}};
  const std::vector<TableBall> own{{{0, 0.5F, -4}}};
  const std::vector<TableBall> targets{{{0, 0.5F, 2}}};
  for (const float skill : {10.0F, 40.0F}) {
    float largest = 0;
    for (int i = 0; i < 500; ++i) {
      const OpponentShot shot = ChooseOpponentShot(holes, own, targets, AlwaysClear, skill, random);
      // The line from the ball through the aim point crosses z = 1 at the aim point's x.
      const float x = shot.launch.x / shot.launch.z * 5;
      largest = std::max(largest, x);
      EXPECT_GE(x, 0);
    }
    EXPECT_LT(largest, 2 / skill) << skill;
    EXPECT_GT(largest, 1 / skill) << "the error is there at all";
  }
}

TEST_F(OpponentAim, ABlockedTableFallsBackToTheStraightestGeometryAndTiesKeepTheFirst) {
  const std::vector<Vec3> holes{{0, 0.5F, 8}, {0, 0.5F, 8}};
  // Two own balls on the same line: equal angles, the first wins; one of them sunk below the table.
  const std::vector<TableBall> own{{{0, 0.5F, -4}}, {{0, 0.5F, -4}}, {{0, -1, -6}}};
  const std::vector<TableBall> targets{{{0, 0.5F, 2}}, {{0, 0.5F, 0}, false}};
  const auto blocked = [](Vec3, Vec3) { return false; };
  const OpponentShot shot = ChooseOpponentShot(holes, own, targets, blocked, 40, random);
  ASSERT_EQ(shot.ball, 0);
  EXPECT_GT(shot.launch.z, 0.99F);

  // The first pass skips a ball that is falling; with a clear line it is never chosen.
  const std::vector<TableBall> falling{{{0, 0.4F, -4}}, {{3, 0.5F, -4}}};
  EXPECT_EQ(ChooseOpponentShot(holes, falling, targets, AlwaysClear, 40, random).ball, 1);
  // With every line blocked the second pass may take it after all.
  EXPECT_EQ(ChooseOpponentShot(holes, falling, targets, blocked, 40, random).ball, 0);
}

TEST_F(OpponentAim, NoCandidateWithAnAngleChoosesNothing) {
  // The target lies on the hole: every angle is 0.
  const std::vector<Vec3> holes{{0, 0.5F, 2}};
  const std::vector<TableBall> own{{{0, 0.5F, -4}}};
  const std::vector<TableBall> targets{{{0, 0.5F, 2}}};
  EXPECT_FALSE(ChooseOpponentShot(holes, own, targets, AlwaysClear, 10, random).ball);
  EXPECT_FALSE(ChooseOpponentShot(holes, {}, targets, AlwaysClear, 10, random).ball);
  EXPECT_FALSE(ChooseOpponentShot(holes, own, {}, AlwaysClear, 10, random).ball);
}

}  // namespace
}  // namespace popcomb::Pool
