// Builds a tower level in the scene: its towers, floors and bubbles, grown in floor by floor from the lowest of
// the first tower to the highest of the last, and says when the level is ready to be shot at.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "levels/tower_level_info.h"

namespace popcomb {

class TowerLevelLoader final : public Component {
 public:
  static inline Ref<TowerLevelLoader> Instance;

  Template floorTemplate;
  // Where a record is previewed at once, without growing in.
  Ref<Node> editorTowersParent;
  // False from the start of a load until the level has grown in; the cannon waits for it.
  bool isLevelLoaded = false;
  std::shared_ptr<const TowerLevelInfo> currentTowerLevelInfo;
  float levelDisappearX = 10;
  float levelDisappearTime = 1;

  TowerLevelLoader();

  void LoadLevel(std::shared_ptr<const TowerLevelInfo> level, bool isEditor);
  // Destroys the children last first: at once in the editor preview, at the end of the frame otherwise.
  static void DestroyAllChildren(Ref<Node> parent, bool isEditor);
  RoutineHandle WaitForSpawnToFinish(float totalTime);

 private:
  Routine WaitForSpawn(float totalTime);
  // The record being grown in; its parent pose is given once the wait ends.
  std::shared_ptr<const TowerLevelInfo> _loading;
};

}  // namespace popcomb
