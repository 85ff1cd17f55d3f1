#include "app/game_scene.h"

#include "app/installers.h"
#include "engine/scene/node.h"
#include "play/fake_collider_detector.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager_view.h"
#include "play/tutorials.h"
#include "services/settings/settings_screens.h"

namespace popcomb {

Ombrelix::UISettings LevelUISettings() {
  Ombrelix::UISettings settings;
  settings.layers.Add({"Panels", Ombrelix::LayerType::Panel});
  Ombrelix::LayerInfo& popups = settings.layers.Add({"Popups", Ombrelix::LayerType::Popup});
  popups.Screens.Add(
      {.Template = SettingsNavBarScreenInGameTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  return settings;
}

void BuildGameScene() {
  const Ref<GameInstaller> installer = NewNode("GameInstaller")->Add<GameInstaller>();
  installer->_UISettings = LevelUISettings();
  installer->_NewArtUISettings = LevelUISettings();

  const Ref<Node> level = NewNode("Level");
  BuildInGameUI(NewNode("InGameUI"), level);

  const Ref<Node> tutorials = NewNode("Tutorials", level);
  NewNode("NeroOrbTutorial", tutorials)->Add<NeroOrbTutorialManager>();
  NewNode("SwapBallTutorial", tutorials)->Add<SwapBallTutorialManager>();
  NewNode("PlacementTutorial", tutorials)->Add<PlacementTutorialManager>();

  NewNode("GameManager")->Add<GameManager>();
}

}  // namespace popcomb
