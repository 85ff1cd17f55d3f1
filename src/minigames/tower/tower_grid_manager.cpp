/*
 * Sets up the tower grid and answers questions about its contents. Setting up builds the table
 * from bubble kind to template; the look-ups then walk the towers, floors and slots, passing over
 * missing ones. The end check starts the bonus stage when all slots are empty, and the choice of a
 * kind reads the tower nearest the cannon that still has bubbles.
 */
#include "minigames/tower/tower_grid_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics3d/physics3d.h"
#include "minigames/tower/tower_bubble_manager.h"
#include "minigames/tower/tower_floor.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_manager.h"
#include "minigames/tower/tower_rules.h"

namespace popcomb {

// The instance is claimed on construction, so others can find the grid before any component wakes.
TowerGridManager::TowerGridManager() {
  if (!Instance) Instance = Ref(this);
}

void TowerGridManager::InitTowerGridManager(bool isEditor) {
  // Gravity is set for the whole physics world, so the editor leaves it alone.
  if (!isEditor) Physics3D::SetGravity(gridGravity);
  bubblesDictionary.clear();
  // The two lists are paired by index; entries beyond the shorter one are ignored.
  const size_t count = std::min(bubblesAvailableToSpawnTypes.size(), bubblesAvailableToSpawnObjs.size());
  for (size_t i = 0; i < count; ++i) {
    const bool isNew =
        bubblesDictionary.emplace(bubblesAvailableToSpawnTypes[i], bubblesAvailableToSpawnObjs[i]).second;
    if (!isNew)
      Log::Warning("The tower's kind table holds kind {} twice; the first stays",
                   static_cast<int>(bubblesAvailableToSpawnTypes[i]));
  }
}

// The pointer leads into the dictionary and is valid only until `InitTowerGridManager` clears it,
// so callers should not keep it.
const Template* TowerGridManager::TemplateOf(BubbleType kind) const {
  const auto found = bubblesDictionary.find(kind);
  return found == bubblesDictionary.end() ? nullptr : &found->second;
}

bool TowerGridManager::AreTowersEmpty() const {
  for (const Ref<TowerManager>& tower : towersList) {
    if (!tower) continue;
    for (const Ref<TowerFloor>& floor : tower->towerFloors) {
      if (!floor) continue;
      for (const Ref<TowerBubbleManager>& bubble : floor->myBubbles) {
        if (bubble) return false;
      }
    }
  }
  return true;
}

// Bubbles still falling count as present, since they already sit in their target slots.
void TowerGridManager::CheckGameEnd() {
  const Ref<TowerGameManager> flow = TowerGameManager::Instance;
  if (!flow || flow->gameState != GameState::InGame) return;
  Log::Info(" Check game end ");
  if (AreTowersEmpty()) {
    StartBonusStage();
  } else {
    Log::Info(" Check game still ongoing ");
  }
}

BubbleType TowerGridManager::GetRandomBubbleFromNearLevel() {
  Ref<TowerManager> chosen;
  // Walks from the back because the last tower stands nearest the cannon.
  for (auto tower = towersList.rbegin(); tower != towersList.rend() && !chosen; ++tower) {
    if (*tower && (*tower)->isHasAnyBubble()) chosen = *tower;
  }
  // With all towers empty the last one is used, so the rule below still receives its floors.
  if (!chosen && !towersList.empty()) chosen = towersList.back();
  // The chosen tower's slots, lowest floor first, for the rule that draws from its lowest floor.
  std::vector<TowerColumns> slots(1);
  if (chosen) {
    for (const Ref<TowerFloor>& floor : chosen->towerFloors) {
      std::vector<BubbleType>& kinds = slots.front().emplace_back();
      if (!floor) continue;
      for (const Ref<TowerBubbleManager>& bubble : floor->myBubbles) {
        kinds.push_back(bubble ? bubble->myBubbleType : BubbleType::EMPTY);
      }
    }
  }
  const int count = LowestFloorBubbleCount(slots);
  // No random draw is made for a count of 0, as the range would be empty.
  return KindFromLowestFloor(slots, count == 0 ? 0 : Random::Range(0, count));
}

// Casts a ray straight down and looks for a bubble other than this one, whose own collider may be
// hit as well. It runs through all the hits so that each can be logged.
bool TowerGridManager::isThereBubbleBelowMe(Ref<TowerBubbleManager> bubble) const {
  if (!bubble) return false;
  if (isPrintWhichBubbleBelowMe) Log::Info("{} is waiting for below to move:", bubble->node->Name());
  bool isBelow = false;
  for (const RaycastHit3D& hit :
       Physics3D::RaycastAll(bubble->node->Position(), {0, -1, 0}, bubbleAboveDistance, gridBubblesLayermask)) {
    const Ref<TowerBubbleManager> other = hit.collider->node->GetInParents<TowerBubbleManager>();
    if (!other || other == bubble) continue;
    if (isPrintWhichBubbleBelowMe) Log::Info("{} is below", other->node->Name());
    isBelow = true;
  }
  return isBelow;
}

}  // namespace popcomb
