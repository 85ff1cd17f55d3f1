// The floor under the field: every bubble that falls onto it earns its star, wherever across the field it falls.
#include <memory>

#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "levels/level_lists.h"
#include "tests/play/level_scene.h"

namespace popcomb {
namespace {

constexpr int kColumns = 9;
constexpr int kFallFrames = 4 * 60;

// A full top row of colours that match nothing beside them.
std::shared_ptr<LevelInfo> FullRowLevel() {
  auto level = PlainLevel();
  for (int c = 0; c < kColumns; ++c) level->Tiles[c].BubbleType = c % 2 == 0 ? BubbleType::RED : BubbleType::BLUE;
  return level;
}

class FloorUnderTheField : public LevelScene {
 protected:
  FloorUnderTheField()
      : LevelScene([] {
          *LevelsLibraryManager::Instance->LV5Levels = {FullRowLevel(), FullRowLevel()};
        }) {}
};

TEST_F(FloorUnderTheField, ABubbleDroppedFromAnyColumnLandsOnTheFloorAndEarnsOneStar) {
  const Ref<GridManager> grid = GridManager::Instance;
  ASSERT_TRUE(grid);
  const int before = flow->myStars;
  // The last column stays, so the grid is not cleared and the level plays on.
  for (int c = 0; c < kColumns - 1; ++c) {
    const Ref<Node> bubble = grid->GetBubbleAtSpot(c, 0);
    ASSERT_TRUE(bubble) << c;
    bubble->Get<GridMember>()->Explode(0, true);
  }
  game.Step(kFallFrames);
  EXPECT_EQ(flow->myStars - before, kColumns - 1);
}

}  // namespace
}  // namespace popcomb
