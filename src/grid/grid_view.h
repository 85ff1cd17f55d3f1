// The grid's rig in the level scene: the grid and bubbles parents, the ceiling line, the lines under the grid, the
// walls and the finish word, on the field's layers and with the field's tags.
//
//   const Ref<GridManager> grid = BuildGridRig(levelRoot);
#pragma once

#include "engine/scene/node.h"
#include "grid/grid_manager.h"

namespace popcomb {

// The scene values of the grid: pitches that let a 9-wide grid fill the view, the cannon-climbs play style.
struct GridRigValues {
  float gapBetweenBallsX = 0.56F;
  float gapBetweenBallsY = 0.5F;
  // The minimum line's height; the lines below it follow at these distances.
  float minYLineY = 0;
  float countAsDestroyedBelowMinLine = 1.5F;
  float starFloorBelowMinLine = 3;
  // The kill line lies this far below the cannon.
  float initialKillBubbleY = 6;
  // The walls: tall enough for the longest level, and reaching below the lowest place the cannon climbs down to
  // (the cannon starts under the minimum line, and a stack in the ten spare rows takes it five units lower).
  float wallHeight = 92;
  float wallBottomBelowMinLine = 15;
};

// Builds the rig under `parent` and returns its grid manager, not yet set up for a level.
Ref<GridManager> BuildGridRig(Ref<Node> parent, const GridRigValues& values = {});

}  // namespace popcomb
