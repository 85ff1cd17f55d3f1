// The grid as the real game plays it from the home screen: balls stacked straight down the first column, past the
// grid's last spare row, with the cannon climbing down after the stack.
#include <algorithm>
#include <vector>

#include "levels/level_file.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

using enum BubbleType;

constexpr int kStartFrames = 240;
constexpr int kPlayButtonFrames = 2;
constexpr int kIntroFrames = 5 * 60;
constexpr int kShotFrames = 150;

// A 9 by 1 record: green, with a red corner on the left and a blue one on the right; the first balls alternate.
constexpr std::string_view kStackRecord = R"({ "shotsCount": 50, "avgMovesUsed": 45, "Grid_Width": 9,
    "Grid_Height": 1, "startingBubbles": [1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2],
    "Tiles": [1, 3, 3, 3, 3, 3, 3, 3, 2] })";

class GridJourney : public testing::Test {
 protected:
  GridJourney()
      : game({.game = {.engine = {.dataFolder = data.Path()}, .lv5Levels = LevelList{ReadLevel(kStackRecord).record}},
              .canDraw = false}) {
    game.Step(kStartFrames);
    const Vec2 play = CentreOf(game.Ui().Node("PlayLevel"));
    game.Touch(TouchPhase::Down, play);
    game.Step(kPlayButtonFrames);
    game.Touch(TouchPhase::Up, play);
    game.Step(kIntroFrames);
  }

  PlaytestLevel Level() const { return game.Level().value(); }

  const PlaytestCell* Find(int c, int r) const {
    const auto found = std::find_if(level.cells.begin(), level.cells.end(),
                                    [c, r](const PlaytestCell& cell) { return cell.c == c && cell.r == r; });
    return found == level.cells.end() ? nullptr : &*found;
  }

  // Held on the point for two frames, then lifted there, and the shot left to land and settle.
  void Fire(Vec2 at) {
    game.Touch(TouchPhase::Down, at);
    game.Step();
    game.Touch(TouchPhase::Move, at);
    game.Step(2);
    game.Touch(TouchPhase::Up, at);
    game.Step(kShotFrames);
  }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
  PlaytestLevel level;
};

TEST_F(GridJourney, BallsStackedDownTheFirstColumnFillTheSpareRowsAndTheEleventhVanishes) {
  level = Level();
  ASSERT_EQ(level.state, GameState::InGame);
  // Window pixels of one column pitch and one row pitch, from the first row.
  const Vec2 corner = Find(0, 0)->pixel;
  const float column = Find(1, 0)->pixel.x - corner.x;
  const float row = column * 0.5F / 0.56F;
  for (int shot = 1; shot <= 11; ++shot) {
    level = Level();
    // The empty cell just below the stack: odd rows sit half a column to the right.
    int lowest = 0;
    for (const PlaytestCell& cell : level.cells) {
      if (cell.c == 0) lowest = std::max(lowest, cell.r);
    }
    const float x = corner.x + (shot % 2 != 0 ? column / 2 : 0);
    Fire({x, Find(0, lowest)->pixel.y + row});
    level = Level();
    if (shot <= 10) {
      ASSERT_TRUE(Find(0, shot)) << "shot " << shot;
    }
  }

  level = Level();
  EXPECT_EQ(level.cells.size(), 19U);
  for (int r = 1; r <= 10; ++r) {
    ASSERT_TRUE(Find(0, r)) << r;
    EXPECT_EQ(Find(0, r)->kind, r % 2 != 0 ? RED : BLUE) << r;
  }
  EXPECT_EQ(level.moves, 39);
  EXPECT_NE(level.loaded, EMPTY);
  EXPECT_TRUE(level.ready);
}

}  // namespace
}  // namespace popcomb
