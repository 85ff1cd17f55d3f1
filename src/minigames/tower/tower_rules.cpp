/*
 * Answers the tower minigame's questions from plain vectors, without touching the scene or keeping
 * state between calls. Spawn timing comes from the level record; falls and cannon kinds come from
 * the towers' current slots. KindFromLowestFloor and LowestFloorBubbleCount share one helper, so a
 * pick drawn below the count lands on the same list of kinds, as long as the towers do not change
 * between the two calls.
 */
#include "minigames/tower/tower_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace popcomb {
namespace {

// No bounds check: the callers keep floor and slot inside the column, and every floor needs as
// many slots as the first.
bool IsTaken(const TowerColumns& columns, int floor, int slot) {
  return columns[static_cast<size_t>(floor)][static_cast<size_t>(slot)] != BubbleType::EMPTY;
}

// Searches from the last tower backward. When no tower holds a bubble it falls back to the last
// index, which is -1 for an empty list, so callers must test for a negative result.
int LastTowerWithBubbles(const std::vector<TowerColumns>& towers) {
  for (int t = static_cast<int>(towers.size()) - 1; t >= 0; --t) {
    for (const std::vector<BubbleType>& floor : towers[static_cast<size_t>(t)]) {
      if (std::ranges::any_of(floor, [](BubbleType kind) { return kind != BubbleType::EMPTY; })) return t;
    }
  }
  return static_cast<int>(towers.size()) - 1;
}

std::vector<BubbleType> LowestFloorKinds(const std::vector<TowerColumns>& towers) {
  std::vector<BubbleType> kinds;
  const int tower = LastTowerWithBubbles(towers);
  // Covers both the -1 of an empty tower list and a tower without floors, where front() would be
  // undefined.
  if (tower < 0 || towers[static_cast<size_t>(tower)].empty()) return kinds;
  for (const BubbleType kind : towers[static_cast<size_t>(tower)].front()) {
    if (kind != BubbleType::EMPTY) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace

Vec3 TowerSlotPosition(int index, int slotCount, float radius) {
  if (slotCount <= 0) return {0, 0, 0};
  // Worked in double and narrowed at the end. Slot 1 of 4 gives pi / 2, so it lies at about {0, 0,
  // radius}; slot 0 lies on the positive x axis.
  const double angle = index * 2 * std::numbers::pi / slotCount;
  return {static_cast<float>(radius * std::cos(angle)), 0, static_cast<float>(radius * std::sin(angle))};
}

TowerSpawnPlan PlanTowerSpawn(const TowerLevelInfo& record, float spawnTimeBetweenbubbles) {
  TowerSpawnPlan plan;
  float delay = 0;
  for (size_t t = 0; t < record.Towers.size(); ++t) {
    const TowerData& tower = record.Towers[t];
    std::vector<float>& delays = plan.floorDelays.emplace_back();
    // The record lists floors from the top down, so the walk runs backward to fill the delays from
    // the lowest floor up. With a height of 3, entry 2 becomes height 0 and entry 0 becomes height
    // 2.
    for (int entry = tower.towerHeight - 1; entry >= 0; --entry) {
      delays.push_back(delay);
      const bool isVeryLast = t + 1 == record.Towers.size() && entry == 0;
      // A height with no recorded floor still gets its delay entry, which keeps the indices
      // aligned, but adds no time.
      if (isVeryLast || entry >= static_cast<int>(tower.towerFloorsData.size())) continue;
      const std::vector<TowerTileData>& tiles = tower.towerFloorsData[static_cast<size_t>(entry)].tilesPerFloorData;
      // Tiles beyond the ring's slot count are not counted, and a negative count is treated as 0.
      const size_t slots = std::min(tiles.size(), static_cast<size_t>(std::max(0, tower.towerFloorRadiusCount)));
      const auto taken = std::count_if(tiles.begin(), tiles.begin() + static_cast<std::ptrdiff_t>(slots),
                                       [](const TowerTileData& tile) { return tile.BubbleType != BubbleType::EMPTY; });
      delay += spawnTimeBetweenbubbles * static_cast<float>(taken);
    }
  }
  plan.totalDelay = delay;
  return plan;
}

std::vector<TowerColumnFall> PlanColumnFalls(const std::vector<TowerColumns>& towers,
                                             const std::vector<TowerSlotRef>& popped) {
  // All pops are cleared in a copy first, so a popped bubble is neither a support nor a faller, in
  // whatever order the pops are listed.
  std::vector<TowerColumns> after = towers;
  for (const TowerSlotRef& slot : popped) {
    after[static_cast<size_t>(slot.tower)][static_cast<size_t>(slot.floor)][static_cast<size_t>(slot.slot)] =
        BubbleType::EMPTY;
  }
  std::vector<TowerColumnFall> columns;
  for (int t = 0; t < static_cast<int>(towers.size()); ++t) {
    TowerColumns& column = after[static_cast<size_t>(t)];
    const int floors = static_cast<int>(column.size());
    const int slots = floors == 0 ? 0 : static_cast<int>(column.front().size());
    for (int s = 0; s < slots; ++s) {
      std::vector<int> poppedFloors;
      for (const TowerSlotRef& slot : popped) {
        if (slot.tower == t && slot.slot == s) poppedFloors.push_back(slot.floor);
      }
      if (poppedFloors.empty()) continue;
      // The binary search below needs the floors in order.
      std::ranges::sort(poppedFloors);
      // The lowest bubble left standing straight on a popped one; all above it come down with it.
      int lowest = -1;
      // Only a bubble directly above a popped floor starts a fall. With floor 0 popped, floor 1
      // already free and floor 2 taken, nothing moves.
      for (int h = 1; h < floors && lowest < 0; ++h) {
        if (IsTaken(column, h, s) && std::ranges::binary_search(poppedFloors, h - 1)) lowest = h;
      }
      if (lowest < 0) continue;
      TowerColumnFall fall{.tower = t, .slot = s, .falls = {}, .poppedFloors = poppedFloors};
      // Moves are made in the copy from the bottom up, so each bubble sees the new places of those
      // below. With floors 0 and 1 popped and 2 and 3 taken, 2 lands on 0, then 3 stops on it at
      // 1.
      for (int h = lowest; h < floors; ++h) {
        if (!IsTaken(column, h, s)) continue;
        int target = h;
        while (target > 0 && !IsTaken(column, target - 1, s)) --target;
        if (target == h) continue;
        column[static_cast<size_t>(target)][static_cast<size_t>(s)] =
            column[static_cast<size_t>(h)][static_cast<size_t>(s)];
        column[static_cast<size_t>(h)][static_cast<size_t>(s)] = BubbleType::EMPTY;
        fall.falls.push_back({h, target});
      }
      columns.push_back(std::move(fall));
    }
  }
  return columns;
}

BubbleType KindFromLowestFloor(const std::vector<TowerColumns>& towers, int pick) {
  const std::vector<BubbleType> kinds = LowestFloorKinds(towers);
  if (kinds.empty()) return BubbleType::BLUE;
  const int count = static_cast<int>(kinds.size());
  // The second modulo turns a negative remainder into a valid index: with 3 kinds, a pick of -1
  // gives -1, then 2.
  return kinds[static_cast<size_t>(((pick % count) + count) % count)];
}

int LowestFloorBubbleCount(const std::vector<TowerColumns>& towers) {
  return static_cast<int>(LowestFloorKinds(towers).size());
}

// A turn of -25 with an increment of 0.5 becomes -25.5. A speed of 0 counts as positive and starts
// turning that way.
float SpedUpTurn(float speed, float increment) { return speed >= 0 ? speed + increment : speed - increment; }

}  // namespace popcomb
