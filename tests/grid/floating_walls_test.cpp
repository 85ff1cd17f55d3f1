// A floating grid in the real level scene: the floating walls keep it in view however hard the shots push it.
#include <gtest/gtest.h>

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "grid/grid_manager.h"
#include "levels/level_lists.h"
#include "tests/play/level_scene.h"

namespace popcomb {
namespace {

// Loads a level whose small grid floats freely, pushes it up and then down for 240 frames each,
// and compares the outer edges of its bubbles with the inner faces of the two floating walls. The
// edges are measured anew from the bubbles after each push, as the whole grid has moved by then.
class FloatingLevel : public LevelScene {
 protected:
  FloatingLevel()
      : LevelScene([] {
          auto level = PlainLevel();
          level->isLevelPhysicsFloating = true;
          level->Grid_Height = 2;
          // Two rows of nine make 18 tiles. Index 4, the middle of the first row, becomes the
          // rotator, and index 17, the last of the second row, a dummy, as an odd row has no ninth
          // cell.
          level->Tiles.assign(2 * 9, TileData{.BubbleType = BubbleType::BLUE});
          level->Tiles[4].BubbleType = BubbleType::ROTATOR_CENTER;
          level->Tiles[2 * 9 - 1].BubbleType = BubbleType::DUMMY;
          *LevelsLibraryManager::Instance->LV5Levels = {level, PlainLevel()};
        }) {}

  // The highest and the lowest edge of the grid's bubbles.
  std::pair<float, float> GridSpan() const {
    const Ref<GridManager> grid = GridManager::Instance;
    float top = -1e9F;
    float bottom = 1e9F;
    for (int c = 0; c < grid->columns; ++c) {
      for (int r = 0; r < grid->rows; ++r) {
        const Ref<Node> bubble = grid->GetBubbleAtSpot(c, r);
        if (!bubble) continue;
        const float radius = bubble->Get<CircleCollider2D>()->Radius();
        top = std::max(top, bubble->Position().y + radius);
        bottom = std::min(bottom, bubble->Position().y - radius);
      }
    }
    return {top, bottom};
  }

  // A side of 1 gives the upper face and -1 the lower: a wall at y 5 with height 2 has them at 6
  // and 4.
  static float Face(const Ref<Node>& wall, float side) {
    return wall->Position().y + side * wall->Get<BoxCollider2D>()->Size().y / 2;
  }
};

TEST_F(FloatingLevel, TheFloatingWallsStopTheGridAtTheHeadAndAboveTheBarrel) {
  const Ref<GridManager> grid = GridManager::Instance;
  ASSERT_TRUE(grid->physicsLevelCenterRb);
  ASSERT_TRUE(grid->topfloatingWall->IsActive());
  const Vec2 centre = grid->physicsLevelCenterRb->node->Position2D();
  // The downward push starts from wherever the upward one left the grid.
  for (const float push : {1.0F, -1.0F}) {
    for (int frame = 0; frame < 240; ++frame) {
      grid->RotateFloatingGridByForce({0, push * 10}, centre);
      game.Step();
    }
    const auto [top, bottom] = GridSpan();
    if (push > 0) {
      EXPECT_LT(top, Face(grid->topfloatingWall, -1) + 0.05F);
    } else {
      EXPECT_GT(bottom, Face(grid->bottomfloatingWall, 1) - 0.05F);
    }
  }
}

}  // namespace
}  // namespace popcomb
