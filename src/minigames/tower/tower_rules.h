// The tower minigame's rules over plain data: where a slot lies on its ring, how long a level takes to grow in,
// which bubbles fall down a column after a pop and where they land, the cannon's kind once its queue is empty,
// and how a turn speeds up.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "levels/bubble_type.h"
#include "levels/tower_level_info.h"

namespace popcomb {

// Slot `index` of a ring of `slotCount` slots and radius `radius`, about the ring's centre.
Vec3 TowerSlotPosition(int index, int slotCount, float radius);

// When each floor of a record starts to grow in, tower by tower, lowest floor first, and when the level is ready:
// the last floor adds nothing, so the level is ready as that floor begins.
struct TowerSpawnPlan {
  // [tower][height index, 0 the lowest].
  std::vector<std::vector<float>> floorDelays;
  float totalDelay = 0;
};
TowerSpawnPlan PlanTowerSpawn(const TowerLevelInfo& record, float spawnTimeBetweenbubbles);

// One tower's slots as their kinds: [height index, 0 the lowest][slot]; EMPTY is a free slot.
using TowerColumns = std::vector<std::vector<BubbleType>>;

struct TowerSlotRef {
  int tower = 0;
  int floor = 0;
  int slot = 0;
  bool operator==(const TowerSlotRef&) const = default;
};

// One bubble of a falling column: from its floor to the floor it lands on.
struct TowerFall {
  int from = 0;
  int to = 0;
  bool operator==(const TowerFall&) const = default;
};

// The column of one slot of one tower that falls after a pop, lowest bubble first.
struct TowerColumnFall {
  int tower = 0;
  int slot = 0;
  std::vector<TowerFall> falls;
  // The popped floors of the column, whose bubbles must be gone before it falls.
  std::vector<int> poppedFloors;
};

// The falls a pop starts. `towers` holds every slot as it was before the pop and `popped` the chain's seated
// bubbles. A bubble that stays, standing in the same tower and slot one floor above a popped one, falls; so does
// every bubble above it in that column. Each lands on the lowest floor of the free run straight under it, the
// lower ones first, so the column closes up with no slot left free under a bubble. Columns come in tower and
// slot order.
std::vector<TowerColumnFall> PlanColumnFalls(const std::vector<TowerColumns>& towers,
                                             const std::vector<TowerSlotRef>& popped);

// The cannon's kind from the lowest floor of the last tower that still has bubbles (or the last tower): BLUE for a
// floor with none, else the kind at `pick` among its bubbles, so kinds weigh by their count. `pick` is taken
// modulo that count.
BubbleType KindFromLowestFloor(const std::vector<TowerColumns>& towers, int pick);
// How many bubbles that floor holds, for the draw.
int LowestFloorBubbleCount(const std::vector<TowerColumns>& towers);

// A turn a little faster in its own direction.
float SpedUpTurn(float speed, float increment);

}  // namespace popcomb
