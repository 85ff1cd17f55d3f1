#include "app/tower_scene.h"

#include <utility>

#include "app/installers.h"
#include "debug/cheat_popups.h"
#include "debug/cpi_manager.h"
#include "debug/fps_pop.h"
#include "debug/in_game_cheats_manager_view.h"
#include "engine/scene/node.h"
#include "minigames/tower/tower_flow_view.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_in_game_ui_manager.h"
#include "minigames/tower/tower_view.h"

namespace popcomb {

namespace {

// Capture mode for promotional footage: switch on in a recording build, and the tower level is restyled as it is
// made.
constexpr bool kIsCaptureMode = false;

// The tower's screens with the level's debug tools: the cheat popup, and the frame rate under the popups.
Ombrelix::UISettings TowerSceneUISettings() {
  Ombrelix::UISettings settings = TowerUISettings();
  for (Ombrelix::LayerInfo& layer : settings.layers.array) {
    if (layer.LayerType != Ombrelix::LayerType::Popup) continue;
    layer.Screens.Add({.Template = InGameCheatsPopUpTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
    break;
  }
  Ombrelix::LayerInfo debug{"Debug", Ombrelix::LayerType::Panel};
  debug.Screens.Add({.Template = FPSPopTemplate()});
  settings.layers.array.insert(settings.layers.array.begin(), std::move(debug));
  return settings;
}

}  // namespace

void BuildTowerScene() {
  // The level's installer serves the tower too: its wallet, its purchases and its screen frame.
  const Ref<GameInstaller> installer = NewNode("GameInstaller")->Add<GameInstaller>();
  installer->_UISettings = TowerSceneUISettings();
  installer->_NewArtUISettings = TowerSceneUISettings();
  BuildTowerRig(NewNode("Tower Minigame"));
  // Wakes before the tower flow, which clears the capture switch as it starts.
  NewNode("TowerGridCPIManager")->Add<TowerGridCPIManager>();
  const Ref<Node> flow = NewNode("TowerFlow");
  BuildTowerFlow(flow)->isCPIMODE = kIsCaptureMode;
  // The hand that capture mode shows follows the pointer; hidden, it does nothing.
  if (const Ref<TowerInGameUIManager> display = flow->GetInChildren<TowerInGameUIManager>(Hidden::Include);
      display && display->handUI) {
    display->handUI->Add<FollowMouse>()->recttransform = display->handUI->Get<RectTransform>();
  }
  BuildInGameCheatsManager();
}

}  // namespace popcomb
