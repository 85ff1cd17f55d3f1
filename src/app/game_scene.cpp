#include "app/game_scene.h"

#include "app/installers.h"
#include "economy/effects_panel_view.h"
#include "economy/more_lives_popup_view.h"
#include "engine/scene/node.h"
#include "play/fake_collider_detector.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager_view.h"
#include "play/tutorials.h"
#include "services/localization/language_popup_view.h"
#include "services/settings/settings_screens.h"

namespace popcomb {

Ombrelix::UISettings LevelUISettings() {
  Ombrelix::UISettings settings;
  Ombrelix::LayerInfo& popups = settings.layers.Add({"Popups", Ombrelix::LayerType::Popup});
  popups.Screens.Add(
      {.Template = SettingsNavBarScreenInGameTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  popups.Screens.Add({.Template = LanguagePopupTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  popups.Screens.Add({.Template = MoreLivesNavBarScreenTemplate(), .CloseWithEscape = true, .CloseWithBgClick = true});
  // Over everything else: fly-ins and toasts show above popups too.
  settings.layers.Add({"Effects", Ombrelix::LayerType::Panel}).Screens.Add({.Template = EffectsPanelTemplate()});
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
