// What the driver reads of a pool match, without changing it: whose turn it is, the round's scores and every ball
// on the table in window pixels, so that a script can drag a ball as a player would.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace popcomb {

struct PlaytestPoolBall {
  bool isPlayers = true;
  // Window pixels, and the height of its centre above the felt.
  Vec2 pixel{0};
  float height = 0;
  // On the table: its x and z.
  Vec2 table{0};
};

struct PlaytestPool {
  bool isTutorial = false;
  bool isPlaying = false;
  bool isPlayerTurn = true;
  bool isSettling = false;
  bool isCameraMoving = false;
  int playerScore = 0;
  int opponentScore = 0;
  int targetScore = 0;
  int winner = -1;
  int playerRounds = 0;
  int opponentRounds = 0;
  int round = 0;
  float timer = 0;
  bool isFinished = false;
  std::vector<PlaytestPoolBall> balls;
  // The current board's holes on the table.
  std::vector<Vec2> holes;
};

// Empty when no pool match is being played.
std::optional<PlaytestPool> ReadPoolMatch();

}  // namespace popcomb
