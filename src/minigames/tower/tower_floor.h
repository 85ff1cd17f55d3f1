// One floor of a tower: a ring of bubble slots. It seats bubbles in slots, lays them round the ring and resolves
// a ball that lands on one of its bubbles.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "levels/tower_level_info.h"

namespace popcomb {

class Body3D;
class TowerBubbleManager;
class TowerManager;

class TowerFloor final : public Component {
 public:
  // Its local origin is the ring's centre.
  Ref<Node> bubblesParent;
  Ref<TowerManager> currentConnectedTowerManager;
  // One entry a slot, slot 0 first; an empty slot holds none.
  std::vector<Ref<TowerBubbleManager>> myBubbles;
  std::vector<BubbleType> bubbleTypes;
  int initialCountOfEmptySpots = 0;
  // Its order among its tower's floors, 0 the lowest.
  int heightIndex = 0;
  // Kept with the floor; play reads neither.
  Ref<Body3D> myRb;
  bool isKeepUpdatingOrder = false;

  // Places the floor at its height, reads its slots and makes their bubbles; a spawn delay of -1 places them at
  // once, any other grows them in after it.
  void InitFloor(Ref<TowerManager> tower, const std::vector<TowerTileData>& tiles, int heightIndex, float spawnDelay);
  void LoadBubbles(float spawnDelay);
  void ReOrderBubbles(bool isByTween, float animationDelay);
  Vec3 GetPositionByIndex(int index) const;

  // Resolves the ball's landing on `hitBubble`: a chain pop for the same kind, a wrong shot otherwise.
  void PopABubble(Ref<TowerBubbleManager> ball, Ref<TowerBubbleManager> hitBubble, bool isLoadBall);
  RoutineHandle InsertABubble(Ref<TowerBubbleManager> bubble, int index, bool isLoadBall, bool isPlaySFX,
                              bool BubbleFromAbove, bool isReplaceInList, bool isReorderBubbles, float animationDelay,
                              bool isBubbleShift);
  // The first slot that holds it, or -1.
  int GetBubbleIndexInList(Ref<TowerBubbleManager> bubble) const;
  void RemoveABubbleFromList(Ref<TowerBubbleManager> bubble);
  // Whether a bubble of this tower lies just under the point `bubbleAboveDistance` below `bubble`.
  bool isThereBubbleBelowMe(Ref<TowerBubbleManager> bubble) const;

 private:
  Routine InsertRoutine(Ref<TowerBubbleManager> bubble, int index, bool isLoadBall, bool isPlaySFX,
                        bool BubbleFromAbove, bool isReplaceInList, bool isReorderBubbles, float animationDelay,
                        bool isBubbleShift);
};

}  // namespace popcomb
