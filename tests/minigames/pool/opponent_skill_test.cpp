#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/random.h"
#include "engine/physics3d/physics3d.h"
#include "minigames/pool/ball_controller.h"
#include "minigames/pool/game_manager_vozoz_azur.h"
#include "minigames/pool/pool_table_parts.h"
#include "minigames/pool/pool_table_view.h"
#include "minigames/pool/table_pieces.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// Seeded tables of three balls a side: the opponent takes one shot at each, and a pot is any of the player's balls
// that falls. Its skill should show.
class OpponentSkillTest : public EngineTest {
 protected:
  // How many of `tables` seeded tables the opponent's one shot pots a ball on, at this skill.
  int Pots(float skill, int tables) {
    int pots = 0;
    for (int table = 0; table < tables; ++table) {
      Restart();
      Random::Seed(1000 + table);
      PoolMatchState& match = GameManagerVozozAzur::Shared();
      match = {};
      match.IsPlaying = true;
      match.TargetScore = 3;
      const Ref<Node> board = Instantiate([](Ref<Node> root) { BuildPoolBoard(root, {}); });
      // The flow, held off the frames: only its choice of shot is wanted.
      const Ref<Node> holder = NewNode("Game Manager");
      holder->SetActive(false);
      const Ref<GameManagerVozozAzur> flow = holder->Add<GameManagerVozozAzur>();
      flow->aILevel = skill;
      for (const Ref<Node>& hole : board->Get<BoardController>()->Holes) flow->Holes.push_back(hole);
      RandomStream layout(77 + table);
      std::vector<Vec3> placed;
      for (int i = 0; i < 6; ++i) {
        Vec3 at;
        do {
          at = {layout.Range(-3.2F, 3.2F), 0.53F, layout.Range(-6.5F, 6.5F)};
        } while (
            std::any_of(placed.begin(), placed.end(), [&](Vec3 other) { return glm::distance(at, other) < 1.3F; }));
        placed.push_back(at);
        const Ref<BallController> ball = Instantiate(PoolBallTemplate, at)->Get<BallController>();
        ball->IsPlayerBall = i < 3;
        (ball->IsPlayerBall ? flow->PlayerBalls : flow->OpponentBalls).push_back(ball);
      }
      StepSeconds(0.3);
      flow->SetupOpponentShot();
      if (!flow->ControlledOpponentBall) continue;
      flow->ControlledOpponentBall->node->Get<Body3D>()->AddForce(Pool::OpponentShotForce(flow->OpponentLaunchVector));
      StepSeconds(4);
      if (match.OpponentScore > 0) ++pots;
    }
    return pots;
  }
};

TEST_F(OpponentSkillTest, ASkilledOpponentPotsClearlyMoreOftenThanANovice) {
  constexpr int kTables = 60;
  const int novice = Pots(1, kTables);
  const int skilled = Pots(40, kTables);
  std::printf("Opponent pots on %d seeded tables: skill 1 %d, skill 40 %d\n", kTables, novice, skilled);
  EXPECT_GE(skilled, novice + kTables / 6);
}

}  // namespace
}  // namespace popcomb
