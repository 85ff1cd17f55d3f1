/*
 * Builds the towers of a level record under a parent node and tracks when they are ready.
 * LoadLevel empties the shared grid's tower list, then makes each tower and its floors with start
 * delays that PlanTowerSpawn has worked out beforehand. In play, a routine then waits for the
 * plan's total time, raises isLevelLoaded and poses the towers' parent from the record held in
 * _loading. An editor preview skips that wait and is posed at once.
 */
#include "minigames/tower/tower_level_loader.h"

#include "minigames/tower/tower_floor.h"
#include "minigames/tower/tower_grid_manager.h"
#include "minigames/tower/tower_manager.h"
#include "minigames/tower/tower_rules.h"

namespace popcomb {
namespace {

constexpr float kEditorSpawnDelay = -1;

// Missing numbers stay 0 and extra ones are ignored: {1, 2} gives (1, 2, 0), and an empty list
// gives the origin.
Vec3 Triple(const std::vector<float>& values) {
  Vec3 triple{0, 0, 0};
  for (size_t i = 0; i < 3 && i < values.size(); ++i) triple[static_cast<int>(i)] = values[i];
  return triple;
}

}  // namespace

TowerLevelLoader::TowerLevelLoader() {
  if (!Instance) Instance = Ref(this);
}

void TowerLevelLoader::DestroyAllChildren(Ref<Node> parent, bool isEditor) {
  if (!parent) return;
  // The list is a copy, so destroying a node cannot disturb the loop that walks it.
  const std::vector<Ref<Node>> children = parent->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (isEditor) {
      DestroyNow(*child);
    } else {
      Destroy(*child);
    }
  }
}

void TowerLevelLoader::LoadLevel(std::shared_ptr<const TowerLevelInfo> level, bool isEditor) {
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  if (!level || !grid) return;
  isLevelLoaded = false;
  if (editorTowersParent) DestroyAllChildren(editorTowersParent, true);
  grid->towersList.clear();
  const Ref<Node> parent = isEditor && editorTowersParent ? editorTowersParent : grid->towersParent;
  const TowerSpawnPlan plan = PlanTowerSpawn(*level, grid->spawnTimeBetweenbubbles);
  float deepest = 0;
  for (size_t t = 0; t < level->Towers.size(); ++t) {
    const TowerData& data = level->Towers[t];
    const Ref<TowerManager> tower = Instantiate(grid->towerTemplate, parent)->Get<TowerManager>();
    grid->towersList.push_back(tower);
    // This has to come before the floors are made, because it sizes towerFloors, which the loop
    // below fills by index. The radius grows with the slot count: a factor of 0.075 and 22 slots
    // give 1.65.
    tower->InitTowerManager(data.radiusFactor * static_cast<float>(data.towerFloorRadiusCount),
                            data.towerFloorRadiusCount, data.towerHeight, data.wholeTowerRotationSpeed,
                            data.incrementalSpeedVal, data.zPos);
    for (int h = 0; h < data.towerHeight; ++h) {
      // Records list floors from the top down, while h counts from the lowest up. In a tower of 5
      // floors, h 0 reads entry 4 and h 4 reads entry 0.
      const size_t entry = static_cast<size_t>(data.towerHeight - 1 - h);
      const Ref<TowerFloor> floor = Instantiate(floorTemplate, tower->floorsParent)->Get<TowerFloor>();
      const float delay = isEditor ? kEditorSpawnDelay : plan.floorDelays[t][static_cast<size_t>(h)];
      floor->InitFloor(tower, data.towerFloorsData[entry].tilesPerFloorData, h, delay);
      tower->towerFloors[static_cast<size_t>(h)] = floor;
    }
    tower->node->SetRotation(Euler({0, data.initialTowerRotation, 0}));
    deepest = std::max(deepest, data.zPos);
  }
  if (isEditor) {
    if (editorTowersParent) {
      editorTowersParent->SetLocalPosition(Triple(level->towerParentLocalPosition));
      editorTowersParent->SetLocalAngles(Triple(level->towerParentLocalEuler));
    }
    // A preview leaves isLevelLoaded false, since only the wait below raises it.
    return;
  }
  if (grid->bubbleDestroyer) grid->bubbleDestroyer->Translate({0, 0, deepest});
  // Set before the wait starts: the routine reads the pose from here when it resumes, and the
  // shared pointer keeps the record alive until then.
  _loading = level;
  WaitForSpawnToFinish(plan.totalDelay);
}

RoutineHandle TowerLevelLoader::WaitForSpawnToFinish(float totalTime) { return StartRoutine(WaitForSpawn(totalTime)); }

Routine TowerLevelLoader::WaitForSpawn(float totalTime) {
  co_await Seconds(totalTime);
  isLevelLoaded = true;
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  if (!grid || !grid->towersParent || !_loading) co_return;
  grid->towersParent->SetLocalPosition(Triple(_loading->towerParentLocalPosition));
  grid->towersParent->SetLocalAngles(Triple(_loading->towerParentLocalEuler));
}

}  // namespace popcomb
