// The words the grid speaks besides the kinds: a bubble's state, the six hex directions, a cell address, the goal
// and the difficulty label of a level, and the booster slots a level may grant. Level files store these by number.
//
//   const GridSpot spot = NeighbourSpot({.row = 2, .col = 4}, GridDirection::BOTTOM_RIGHT);  // row 3, col 5
#pragma once

#include <cstdint>

namespace popcomb {

enum class GridBubbleState : int32_t { IDLE = 0, POP = 1, FALL = 2 };

// Odd rows sit half a cell to the right, so a direction names a different column step on odd and even rows.
enum class GridDirection : int32_t {
  RIGHT = 0,
  BOTTOM_RIGHT = 1,
  BOTTOM_LEFT = 2,
  LEFT = 3,
  TOP_LEFT = 4,
  TOP_RIGHT = 5,
};
inline constexpr int32_t kLastGridDirection = static_cast<int32_t>(GridDirection::TOP_RIGHT);

// A cell: `row` is the row index counted down from the top here.
struct GridSpot {
  int32_t row = 0;
  int32_t col = 0;
  bool operator==(const GridSpot&) const = default;
};

// The cell one step from `from` in `direction`.
GridSpot NeighbourSpot(GridSpot from, GridDirection direction);

enum class GameMode : int32_t { CLEAR_THE_BUBBLES = 0, FREE_THE_BIRDS = 1, LEAD_THE_GHOST = 2 };

enum class LevelDifficultyTypes : int32_t { Normal = 0, Hard = 1, SuperHard = 2 };

// The five booster slots. A level names one to grant without limit.
enum class InGameBooster : int32_t { booster1 = 0, booster2 = 1, booster3 = 2, booster4 = 3, booster5 = 4 };
inline constexpr int32_t kInGameBoosterCount = 5;

}  // namespace popcomb
