// The scenery of the level kinds and control modes: placement markers, snap spots, the ghost's plane and sky,
// the zone lock, the zone pictures, the phase bar, and the themes' sky effects.
//
//   BuildModesRig(level, grid, flow);
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

class GameManager;
class GridManager;

Template PlacementSpotTemplate();
Template GenericSpotTemplate();
Template ZoningLockTemplate();
// The plane, the clouds, the zone pictures, tap control and the themes, under `level`; templates on the grid and
// the flow. `display` is the in-level interface, for the phase bar.
void BuildModesRig(Ref<Node> level, Ref<GridManager> grid, Ref<GameManager> flow, Ref<Node> display);

}  // namespace popcomb
