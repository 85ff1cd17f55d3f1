// Turns the random tiles of a level record into colours while the grid is laid out, deciding how often a tile
// matches the bubbles already placed above and beside it. One per level scene, reached through `Instance`.
#pragma once

#include "engine/scene/component.h"
#include "levels/level_info.h"

namespace popcomb {

class BubbleManager;

class GridRandomizationSystem final : public Component {
 public:
  static inline Ref<GridRandomizationSystem> Instance;

  // Tiles of this row that were given a colour other than their neighbour's.
  int currentUnmatchCount = 0;
  // Bubbles laid out since the scene started; never reset.
  int currentBubblesPassedCount = 0;

  void OnWake() override;
  void OnDestroy() override;

  // The tile to lay out at column `col`, row index `row`, in place of a random one.
  TileData RandomizeATile(const TileData& tile, int col, int row);
  void IncrementBubblesPassed() { ++currentBubblesPassedCount; }
  void ResetUnmatch() { currentUnmatchCount = 0; }

  static bool IsSpecialBubble(Ref<BubbleManager> bubble);
  // None for the kinds that do not count as neighbours.
  static Ref<BubbleManager> ValidateBubbleCanBeInRandomization(Ref<BubbleManager> bubble);
  static bool CheckIfConnectedToSpecial(Ref<BubbleManager> bubble);
  static BubbleType GetRandomColor(BubbleType toExclude);
};

}  // namespace popcomb
