// The tower minigame's look: the six bubble templates, the tower and floor templates, the finer ball mesh, the
// pop effects, and the rig of grid, loader and cannon with its spawn point, reference ball, wall and confetti.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "levels/bubble_type.h"

namespace popcomb {

class Mesh;
class TowerCannonManager;
class TowerGridManager;
class TowerLevelLoader;

// The physics layer of the towers' bubbles and the ball.
inline constexpr int kTowerBubblesLayer = 9;

// A bubble of one of the six colours, at scale 1.
Template TowerBubbleTemplate(BubbleType kind);
Template TowerTemplate();
Template TowerFloorTemplate();
std::shared_ptr<const Mesh> TowerBallMesh();

struct TowerRig {
  Ref<TowerGridManager> grid;
  Ref<TowerLevelLoader> loader;
  Ref<TowerCannonManager> cannon;
  // Looks at the towers from behind the cannon.
  Ref<Node> camera;
};

// The grid with its templates and settings, the loader and the cannon, under `parent`.
TowerRig BuildTowerRig(Ref<Node> parent);

}  // namespace popcomb
