/*
 * Copies the state of a running pool match into one plain value, taking the turn and scores from
 * the shared match state, and the rounds, timer, balls and holes from the scene's flow object.
 */
#include "tools/playtest/playtest_pool.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "minigames/pool/ball_controller.h"
#include "minigames/pool/game_manager_vozoz_azur.h"

namespace popcomb {

std::optional<PlaytestPool> ReadPoolMatch() {
  const Ref<GameManagerVozozAzur> flow = GameManagerVozozAzur::Instance;
  if (!flow) return std::nullopt;
  const PoolMatchState& match = GameManagerVozozAzur::Shared();
  PlaytestPool pool{.isTutorial = match.IsTutorialLevel,
                    .isPlaying = match.IsPlaying,
                    .isPlayerTurn = match.IsPlayerTurn,
                    .isSettling = match.TurnEnded,
                    .isCameraMoving = match.IsCameraTransitioning,
                    .playerScore = match.PlayerScore,
                    .opponentScore = match.OpponentScore,
                    .targetScore = match.TargetScore,
                    .winner = match.WinnerIndex,
                    .playerRounds = flow->PlayerWonRounds,
                    .opponentRounds = flow->OpponentWonRounds,
                    .round = flow->RoundIndex,
                    .timer = flow->gamePlayMaxTimer,
                    .isFinished = flow->GameFinished};
  // Without a camera the balls are still listed, with their pixel at {0, 0}.
  const Ref<Camera> camera = flow->CameraNode ? flow->CameraNode->Get<Camera>() : Ref<Camera>();
  // The player's balls come first, then the opponent's.
  for (const bool isPlayers : {true, false}) {
    for (const Ref<BallController>& ball : isPlayers ? flow->PlayerBalls : flow->OpponentBalls) {
      if (!ball || ball->IsDoomed()) continue;
      const Vec3 at = ball->node->Position();
      const Vec2 pixel = camera ? Screen::ToWindow(Vec2(camera->WorldToScreen(at))) : Vec2(0);
      // The table lies in x and z, with y as height: a ball at (1, 0.5, 2) gives height 0.5 and
      // table {1, 2}.
      pool.balls.push_back({.isPlayers = isPlayers, .pixel = pixel, .height = at.y, .table = {at.x, at.z}});
    }
  }
  for (const Ref<Node>& hole : flow->Holes) {
    // Empty entries are dropped, so an index here can differ from the one in flow->Holes.
    if (hole) pool.holes.push_back({hole->Position().x, hole->Position().z});
  }
  return pool;
}

}  // namespace popcomb
