// The pool duel's rules as plain data: which board and which formation a round gets, the turn timer, who takes a
// settled round, where a touch lies on the table, how hard a drag shoots, and how the opponent picks its shot.
// The match flow and the balls call these; none of them touches a scene object.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace popcomb::Pool {

inline constexpr float kShootingPower = 384.0F;
inline constexpr float kOpponentErrorSpan = 2.0F;
// Game levels below it are onboarding levels with simpler boards.
inline constexpr int kMaxBoardingLevel = 5;
// Every round's board stands this far along the scene from the one before.
inline constexpr float kBoardSpacing = 32;
inline constexpr float kTurnSeconds = 15;
// A drag shorter than this shoots nothing; one longer than the cap shoots no harder.
inline constexpr float kMinLaunchLength = 0.5F;
inline constexpr float kMaxLaunchLength = 2;
// A ball whose centre is this high or higher still lies on the table.
inline constexpr float kOnTableHeight = 0.5F;
// Half the screen's width is this many table units.
inline constexpr float kHalfScreenUnits = 4;

// The lists a round's board is drawn from.
enum class BoardList { Boards, SoccerBoards, FourBallsPremadeBoards };

struct BoardPick {
  BoardList list = BoardList::Boards;
  int index = 0;
  // 0 normal, 1 soccer (the balls take the soccer look).
  int boardType = 0;
  // The board brings its own balls; otherwise a formation lays them out.
  bool isPremade = false;
};

struct BoardCounts {
  int boards = 0;
  int soccerBoards = 0;
  int fourBallsPremadeBoards = 0;
};

// `decidedRounds` counts the rounds decided so far, the one just decided included; 0 picks the first board.
// A soccer board always clears the premade flag: a soccer board with no formation would have nothing to play.
BoardPick ChooseBoard(int gameLevel, int decidedRounds, const BoardCounts& counts, RandomStream& random);

// The formation of a board that is not premade, out of `formations` ordered easy to hard.
int ChooseFormation(int gameLevel, int decidedRounds, int formations, RandomStream& random);

// One frame of the turn timer, in real seconds: the frame's game time over the time scale. True when the turn has
// run out, which also puts the timer back to a full turn. A paused game (scale 0) leaves it where it is.
bool StepTurnTimer(float& remaining, float frameTime, float timeScale);

enum class RoundOutcome { Open, PlayerWins, OpponentWins };
// A settled turn's scores against the round's target; a round finished for both sides goes to the player.
RoundOutcome SettleRound(int playerScore, int opponentScore, int targetScore);

// The pointer (screen pixels, y up from the bottom) on the table plane: half the screen's width is 4 units.
Vec3 WorldMousePosition(Vec3 pointer, Vec2 screenSize);

// The force a drag's launch vector applies to the ball for one step, on the table's x and z.
Vec3 PlayerShotForce(Vec2 launch);
// The launch vector's aim line: no longer than the cap, then doubled.
Vec2 AimLineEnd(Vec2 launch);

// One ball the opponent may shoot with or at; a destroyed one is left out of the lists or marked as gone.
struct TableBall {
  Vec3 position{0, 0, 0};
  bool exists = true;
};

struct OpponentShot {
  // Into the opponent's list; empty when no ball could be chosen.
  std::optional<int> ball;
  // A unit vector from the ball toward its aim point.
  Vec3 launch{0, 0, 0};
  // The angle in degrees at the target between the hole and the shooting ball: 180 is a straight pot.
  float angle = 0;
};

// Whether the line from the shooting ball toward the target first meets one of the player's balls.
using ClearShot = std::function<bool(Vec3 from, Vec3 toward)>;

// The straightest pot among holes, own balls and targets, in list order, spoiled by an error that shrinks as the
// skill grows. The first pass wants an own ball still on the table and a clear line; the second takes any.
OpponentShot ChooseOpponentShot(const std::vector<Vec3>& holes, const std::vector<TableBall>& ownBalls,
                                const std::vector<TableBall>& targets, const ClearShot& isClear, float skill,
                                RandomStream& random);

// The angle in degrees at `target` between `hole` and `shooter`; 0 when either lies on the target.
float PotAngle(Vec3 hole, Vec3 target, Vec3 shooter);

// The force of the opponent's full-strength shot along its launch vector.
Vec3 OpponentShotForce(Vec3 launch);

// A random camera yaw after a shot: -10 to 10 degrees in steps of 5; and a field of view of 60, 65 or 70.
float DrawCameraAngle(RandomStream& random);
float DrawCameraZoom(RandomStream& random);

// Fills "{0}" with the text as it stands, so that a name is never read as a format.
std::string FillName(std::string_view pattern, std::string_view name);

}  // namespace popcomb::Pool
