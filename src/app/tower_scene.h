// The tower minigame's scene "Tower Minigame": the level's installer and screen frame, its 3D rig and its light.
#pragma once

namespace popcomb {

void BuildTowerScene();

}  // namespace popcomb
