// The looks of the aimed booster balls in the level scene: the magic beam's rockets and the shooting star's lines.
#include "shooting/aimed_balls.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "tests/play/level_scene.h"

namespace popcomb {
namespace {

using AimedBallLooks = LevelScene;

std::vector<Ref<Node>> StarLines() {
  std::vector<Ref<Node>> lines;
  for (const Ref<SpriteRenderer>& sprite : FindComponents<SpriteRenderer>()) {
    if (sprite->sprite == Sprite("boosters/star_line")) lines.push_back(sprite->node);
  }
  return lines;
}

TEST_F(AimedBallLooks, TheBeamsRocketsWaitOnTheBallAndFlyFiftyUnitsAheadOfItOneAfterAnother) {
  const Ref<Node> ball = Instantiate(BubbleTemplate(BubbleType::MAGIC_BEAM), Vec3(0, 1, 0));
  const Ref<FireworkRockets> beam = ball->Get<FireworkRockets>();
  ASSERT_TRUE(beam && beam->rocketsParent);
  ASSERT_EQ(beam->rockets.size(), 3U);
  game.Step(2);
  EXPECT_TRUE(beam->rocketSparks.front()->IsActiveSelf());
  EXPECT_FALSE(beam->rocketTrails.front()->IsActiveSelf());
  const Vec3 up = beam->rocketsParent->Up();
  std::vector<Vec3> starts;
  for (const Ref<Node>& rocket : beam->rockets) starts.push_back(rocket->Position());
  beam->BallShot();
  EXPECT_FALSE(beam->rocketSparks.front()->IsActiveSelf());
  EXPECT_TRUE(beam->rocketTrails.front()->IsActiveSelf());
  // The first rocket is on its way while the last still waits its turn.
  game.Step(4);
  EXPECT_GT(glm::dot(beam->rockets[0]->Position() - starts[0], up), 0.01F);
  EXPECT_NEAR(glm::length(beam->rockets[2]->Position() - starts[2]), 0, 1e-3F);
  game.Step(90);
  for (size_t i = 0; i < starts.size(); ++i) {
    EXPECT_NEAR(glm::length(beam->rockets[i]->Position() - (starts[i] + up * FireworkRockets::kRocketFlight)), 0, 0.05F)
        << i;
  }
  CannonManager::Instance->ResetCannonSpeed();
}

TEST_F(AimedBallLooks, TheStarDrawsALineToTheCellOfEveryBubbleOfItsChainAndGoesWithThem) {
  const Ref<GridManager> grid = GridManager::Instance;
  std::vector<Ref<GridMember>> chain;
  for (int r = 0; r < grid->rows && chain.size() < 3; ++r) {
    for (int c = 0; c < grid->columns && chain.size() < 3; ++c) {
      if (const Ref<Node> bubble = grid->GetBubbleAtSpot(c, r)) chain.push_back(bubble->Get<GridMember>());
    }
  }
  ASSERT_GE(chain.size(), 2U);
  std::vector<Vec3> cells;
  for (const Ref<GridMember>& member : chain)
    cells.push_back(grid->GetPositionAtSpot(member->column, member->RowIndex()));
  const Ref<Node> ball = Instantiate(BubbleTemplate(BubbleType::SHOOTING_STAR), Vec3(0, -1, 0));
  const Ref<DiscoBall> star = ball->Get<DiscoBall>();
  ASSERT_TRUE(star);
  game.Step(1);
  star->listOfBubblesToDestroy = {chain.front()};
  star->listOfBubblesToDestroyActual = chain;
  star->BallDestroyed();
  game.Step(1);
  const std::vector<Ref<Node>> lines = StarLines();
  ASSERT_EQ(lines.size(), chain.size());
  // A line reaches along its right axis as far as it is scaled: each ends on its bubble's cell.
  game.Step(12);
  for (size_t i = 0; i < lines.size(); ++i) {
    const Vec3 end = lines[i]->Position() + lines[i]->Right() * lines[i]->LocalScale().x;
    EXPECT_NEAR(glm::length(Vec2(end) - Vec2(cells[i])), 0, 0.02F) << i;
  }
  // The lines and the star are gone within a second.
  game.Step(60);
  EXPECT_TRUE(StarLines().empty());
  EXPECT_FALSE(ball);
}

}  // namespace
}  // namespace popcomb
