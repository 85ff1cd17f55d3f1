// The tower minigame's grid: it knows every tower of the level and the kinds its bubbles are made from, pops a
// chain where a ball lands, drops the columns that stood on the chain, counts what is still pending, and runs
// the bonus stage once the towers are empty. The loader, the floors and the cannon reach it through `Instance`.
//
// One header, a source per concern: set-up and look-ups (tower_grid_manager.cpp), the chain and its falls
// (tower_grid_chain.cpp), the bonus stage (tower_grid_bonus.cpp).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/motion/ease.h"
#include "engine/motion/routine.h"
#include "engine/physics3d/physics_material3d.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "levels/bubble_type.h"

namespace popcomb {

class Mesh;
class TowerBubbleManager;
class TowerManager;

// The bubbles of one slot column of one tower that fall together, lowest first, and the popped bubbles of that
// column whose going they wait for.
struct TowerFallGroup {
  Ref<TowerManager> tower;
  int slot = 0;
  std::vector<Ref<TowerBubbleManager>> bubbles;
  std::vector<Ref<TowerBubbleManager>> poppedBelow;
};

class TowerGridManager final : public Component {
 public:
  // The first grid made; a later one neither replaces it nor removes itself.
  static inline Ref<TowerGridManager> Instance;

  Ref<Node> towersParent;
  // In row order; the last stands nearest the cannon.
  std::vector<Ref<TowerManager>> towersList;
  Template towerTemplate;
  std::vector<BubbleType> bubblesAvailableToSpawnTypes;
  std::vector<Template> bubblesAvailableToSpawnObjs;
  std::map<BubbleType, Template> bubblesDictionary;
  // Its first kind fills an insert that is given no bubble.
  std::vector<BubbleType> bubblesAvailableForCannon;
  // Searched around each chain bubble; with the collider's radius it must reach the next floor straight up but
  // not the slot beside that.
  float matchByDistanceRadiusRange = 1;
  LayerMask gridBubblesLayermask = kAllLayers;
  float bubbleAboveDistance = 0.5F;
  float differenceBetweenTowerLevels = 0.5F;
  float spawnTimeBetweenbubbles = 0.1F;
  float gridBubbleLerpToSpotTime = 0.2F;
  float gridbubblesShiftDelta = 0.018F;
  float gridbubbleShiftTime = 1;
  popcomb::Ease gridBubbleShiftEase = popcomb::Ease::OutBack;
  float delayBetweenPopping = 0.018F;
  bool isUseIncrementalPoppingSpeedInPopByDistance = false;
  // Pops a second by position in the chain.
  Curve incrementalPopSpeedCurve1{{0, 1, 0}, {100, 100, 0}};
  bool isMakeMagicEffectOnDestroy = true;
  bool isMakeDestructionEffectOnDestroy = false;
  bool isDestructOnWrongShot = true;
  bool isMakeCannonBubbleUseGravity = false;
  Vec3 gridGravity{0, -9.81F, 0};
  // Delayed pops and column falls still running; no ball loads until it is 0.
  int actionHappeningCounter = 0;
  bool isPrintWhichBubbleBelowMe = false;
  // Moved behind the deepest tower at load; it carries the wall that a missing ball meets.
  Ref<Node> bubbleDestroyer;
  // Kept with the grid's settings; play reads neither.
  float gridWrongShotLerpTime = 0.2F;
  PhysicsMaterial3D bounceMaterial;

  TowerGridManager();

  void InitTowerGridManager(bool isEditor);
  void DestroyChainByDistance(Ref<TowerBubbleManager> hitBubble);
  void CheckGameEnd();
  RoutineHandle StartBonusStage();
  BubbleType GetRandomBubbleFromNearLevel();
  bool isThereBubbleBelowMe(Ref<TowerBubbleManager> bubble) const;
  RoutineHandle WaitBeforeFallingNew(const TowerFallGroup& group);

  // The template of a kind, or none.
  const Template* TemplateOf(BubbleType kind) const;
  // True when no slot of any floor of any tower holds a bubble.
  bool AreTowersEmpty() const;

 private:
  Routine BonusStage();
  Routine FallRoutine(Ref<TowerManager> tower, int slot, std::vector<Ref<TowerBubbleManager>> bubbles,
                      std::vector<Ref<TowerBubbleManager>> poppedBelow);
};

}  // namespace popcomb
