// The chain a landing ball pops, and the columns that fall onto the floors it emptied.
#include <deque>

#include "engine/core/log.h"
#include "engine/physics3d/physics3d.h"
#include "levels/bubble_type.h"
#include "minigames/tower/tower_bubble_manager.h"
#include "minigames/tower/tower_floor.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_grid_manager.h"
#include "minigames/tower/tower_manager.h"
#include "minigames/tower/tower_rules.h"

namespace popcomb {
namespace {

// Whether the search may step from b to c: within one tower, or through the ball, which belongs to none.
bool MayChain(const TowerBubbleManager& b, const TowerBubbleManager& c) {
  if (!b.currentConnectedFloor || !c.currentConnectedFloor) return true;
  return b.currentConnectedFloor->currentConnectedTowerManager == c.currentConnectedFloor->currentConnectedTowerManager;
}

}  // namespace

// Spreads out from the landed ball breadth first, taking in touching bubbles of the same kind,
// then plans the falls, schedules the pops and moves the columns. The order matters: the plan
// needs the slot lists as they were before the popped bubbles are removed from them.
void TowerGridManager::DestroyChainByDistance(Ref<TowerBubbleManager> hitBubble) {
  if (!hitBubble) return;
  const BubbleType kind = hitBubble->myBubbleType;
  hitBubble->isMarkedToBePopped = true;
  std::deque<Ref<TowerBubbleManager>> queue{hitBubble};
  std::vector<Ref<TowerBubbleManager>> chain{hitBubble};
  Log::Info("DestroyChainByDistance {}", BubbleTypeName(kind));
  while (!queue.empty()) {
    const Ref<TowerBubbleManager> b = queue.front();
    queue.pop_front();
    if (!b) continue;
    for (const Ref<Collider3D>& collider :
         Physics3D::OverlapSphere(b->node->Position(), matchByDistanceRadiusRange, gridBubblesLayermask)) {
      const Ref<TowerBubbleManager> c = collider->node->GetInParents<TowerBubbleManager>();
      if (!c || c == b || c->isMarkedToBePopped || c->myBubbleType != kind || !MayChain(*b, *c)) continue;
      // Marked when queued, not when visited, so a bubble reached from two neighbours, or through
      // several colliders, enters the chain once.
      c->isMarkedToBePopped = true;
      queue.push_back(c);
      chain.push_back(c);
    }
  }

  // The falls come from the slot lists, not from the search: only a bubble standing straight on a popped one in
  // the same tower falls, with the column above it, so a column never waits on a bubble that stays.
  std::vector<TowerColumns> columns;
  for (const Ref<TowerManager>& tower : towersList) {
    // An entry is added even for a missing tower or floor, so that the indexes match `towersList`
    // and `towerFloors`. Read it as columns[tower][floor][slot].
    TowerColumns& slots = columns.emplace_back();
    if (!tower) continue;
    for (const Ref<TowerFloor>& floor : tower->towerFloors) {
      std::vector<BubbleType>& kinds = slots.emplace_back();
      if (!floor) continue;
      for (const Ref<TowerBubbleManager>& bubble : floor->myBubbles) {
        kinds.push_back(bubble ? bubble->myBubbleType : BubbleType::EMPTY);
      }
    }
  }
  // These two lists run in parallel: entry p of both describes the same bubble, which the grouping
  // of falls below relies on.
  std::vector<TowerSlotRef> popped;
  std::vector<Ref<TowerBubbleManager>> poppedBubbles;
  for (const Ref<TowerBubbleManager>& bubble : chain) {
    const Ref<TowerFloor> floor = bubble->currentConnectedFloor;
    // The ball that started the chain may belong to no floor. It still pops, but leaves no slot
    // for a column to fall into.
    if (!floor) continue;
    const int slot = floor->GetBubbleIndexInList(bubble);
    const auto tower = std::ranges::find(towersList, floor->currentConnectedTowerManager);
    if (slot < 0 || tower == towersList.end()) continue;
    popped.push_back({static_cast<int>(tower - towersList.begin()), bubble->currentFloorIndex, slot});
    poppedBubbles.push_back(bubble);
  }
  const std::vector<TowerColumnFall> falls = PlanColumnFalls(columns, popped);
  Log::Info("bubblesDetected length {}", chain.size());
  Log::Info("bubblesToFallDown length {}", falls.size());

  float delay = 0;
  for (size_t j = 0; j < chain.size(); ++j) {
    const Ref<TowerBubbleManager>& bubble = chain[j];
    if (bubble->currentConnectedFloor) bubble->currentConnectedFloor->RemoveABubbleFromList(bubble);
    if (isUseIncrementalPoppingSpeedInPopByDistance) {
      // `delay` adds up the gaps between pops: at a speed of 10 pops a second the next bubble
      // waits 0.1 seconds longer. The lower bound on the speed prevents a division by zero.
      bubble->DelayedDestroy(delay, j != 0);
      delay += 1 / std::max(1e-3F, incrementalPopSpeedCurve1.At(static_cast<float>(j)));
    } else {
      // Even spacing: at 0.018 seconds the third bubble pops after 0.036.
      bubble->DelayedDestroy(delayBetweenPopping * static_cast<float>(j), true);
    }
  }
  if (isUseIncrementalPoppingSpeedInPopByDistance) {
    // Copied now, because the last bubble may already be gone when the star is given. By then
    // `delay` also includes the gap after the last pop, so the star follows it.
    const Vec3 lastPosition = chain.back()->node->Position();
    After(delay, [lastPosition] {
      if (const Ref<TowerGameManager> flow = TowerGameManager::Instance) flow->AddStars(1, lastPosition, true, true);
    });
  }

  for (const TowerColumnFall& fall : falls) {
    const Ref<TowerManager> tower = towersList[static_cast<size_t>(fall.tower)];
    TowerFallGroup group{.tower = tower, .slot = fall.slot, .bubbles = {}, .poppedBelow = {}};
    for (size_t p = 0; p < popped.size(); ++p) {
      // A column waits just for the popped bubbles of its own tower and slot.
      if (popped[p].tower == fall.tower && popped[p].slot == fall.slot) group.poppedBelow.push_back(poppedBubbles[p]);
    }
    for (const TowerFall& step : fall.falls) {
      const Ref<TowerFloor> from = tower->towerFloors[static_cast<size_t>(step.from)];
      const Ref<TowerFloor> to = tower->towerFloors[static_cast<size_t>(step.to)];
      const Ref<TowerBubbleManager> bubble = from->myBubbles[static_cast<size_t>(fall.slot)];
      if (!bubble) continue;
      bubble->isGoingToFallDownInGrid = true;
      bubble->targetNextFloorIndex = step.to;
      // The slot lists take their final layout at once, before anything moves on screen, so
      // look-ups such as `AreTowersEmpty` already see it. Steps go lowest first: with 1 to 0 and
      // then 2 to 1, floor 1 is vacated before the next bubble is written there.
      from->myBubbles[static_cast<size_t>(fall.slot)] = {};
      bubble->currentFloorIndex = step.to;
      to->myBubbles[static_cast<size_t>(fall.slot)] = bubble;
      group.bubbles.push_back(bubble);
    }
    WaitBeforeFallingNew(group);
  }
}

RoutineHandle TowerGridManager::WaitBeforeFallingNew(const TowerFallGroup& group) {
  return StartRoutine(FallRoutine(group.tower, group.slot, group.bubbles, group.poppedBelow));
}

// The lists are taken by value because the routine outlives the group it was started from.
Routine TowerGridManager::FallRoutine(Ref<TowerManager> tower, int slot, std::vector<Ref<TowerBubbleManager>> bubbles,
                                      std::vector<Ref<TowerBubbleManager>> poppedBelow) {
  // Held above zero until the whole column has been sent to its floors, which keeps a new ball
  // from loading meanwhile.
  ++actionHappeningCounter;
  // Only the popped bubbles of this column hold it up: nothing else can stand in its way.
  co_await Until([&poppedBelow] {
    // A reference turns false once its bubble is destroyed, so the wait ends when the last popped
    // bubble is gone.
    return std::ranges::none_of(poppedBelow, [](const Ref<TowerBubbleManager>& bubble) { return bool(bubble); });
  });
  // One shift delay before the column and one more before each bubble: at 0.018 seconds the lowest
  // starts after 0.036 and the next after 0.054.
  co_await Seconds(gridbubblesShiftDelta);
  for (const Ref<TowerBubbleManager>& bubble : bubbles) {
    co_await Seconds(gridbubblesShiftDelta);
    // Skips instead of leaving, so that the counter below is still lowered when a bubble or the
    // tower has vanished.
    if (!bubble || !tower) continue;
    // `currentFloorIndex` is already the target floor, set when the fall was planned.
    const Ref<TowerFloor> floor = tower->towerFloors[static_cast<size_t>(bubble->currentFloorIndex)];
    floor->InsertABubble(bubble, slot, false, false, false, true, false, 0, true);
  }
  --actionHappeningCounter;
}

}  // namespace popcomb
