#include "app/tower_scene.h"

#include "app/installers.h"
#include "engine/scene/node.h"
#include "minigames/tower/tower_flow_view.h"
#include "minigames/tower/tower_view.h"

namespace popcomb {

void BuildTowerScene() {
  // The level's installer serves the tower too: its wallet, its purchases and its screen frame.
  const Ref<GameInstaller> installer = NewNode("GameInstaller")->Add<GameInstaller>();
  installer->_UISettings = TowerUISettings();
  installer->_NewArtUISettings = TowerUISettings();
  BuildTowerRig(NewNode("Tower Minigame"));
  BuildTowerFlow(NewNode("TowerFlow"));
}

}  // namespace popcomb
