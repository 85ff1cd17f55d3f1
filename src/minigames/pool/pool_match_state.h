// What a pool match shares between its flow and its balls: whose turn it is, the round's scores and the few
// flags a ball's contacts raise between frames. Every scene start sets it again, but for ContinueFlag, which
// lasts the run.
#pragma once

#include "engine/core/ref.h"

namespace popcomb {

class CheeringWordController;

struct PoolMatchState {
  bool IsTutorialLevel = false;
  bool IsPlaying = false;
  bool IsPlayerTurn = true;
  bool TurnEnded = false;
  bool FirstPlayerInteraction = false;
  bool IsCameraTransitioning = false;
  bool ControlledOpponentBallScored = false;
  int PlayerScore = 0;
  int OpponentScore = 0;
  int TargetScore = 0;
  // -1 none yet, 0 the player, 1 the opponent.
  int WinnerIndex = -1;
  // 0 normal board, 1 soccer board.
  int BoardType = 0;
  bool TutorialEnded = false;
  float FlashCooldown = 0;
  // Reads as none once the word is gone.
  Ref<CheeringWordController> PreviousCheeringWord;
  bool ContinueFlag = false;
  // Balls of an older board than this stop scoring: the round they belonged to is over.
  int ScoringBoard = 0;
};

}  // namespace popcomb
