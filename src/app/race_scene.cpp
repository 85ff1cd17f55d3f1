/*
 * Puts the elimination race's scene together: an installer with the race's services and screens,
 * the world of islands, and a banner button. RaceUISettings lists the screens, BuildRaceScene
 * hands them to the installer, and Setup turns them into the frame, so the settings must be in
 * place before Setup runs.
 */
#include "app/race_scene.h"

#include "economy/effects_panel_view.h"
#include "economy/inventory_manager.h"
#include "economy/purchase_manager.h"
#include "economy/remove_banner_manager_view.h"
#include "engine/ui/build.h"
#include "events/race/race_popups_view.h"
#include "events/race/race_scene_view.h"
#include "framework/screens/screen_queue_manager.h"
#include "framework/ui/ui_frame.h"

namespace popcomb {
namespace {

// Over the overlay, under the popups' dim.
constexpr int kBannerCanvasOrder = 7;

}  // namespace

void BRRaceInstaller::Setup() {
  FromNew<InventoryManager>();
  FromNew<Ombrelix::ScreenQueueManager>();
  FromNew<PurchaseManager>();
  const Ref<Ombrelix::UIFrame> frame = _UISettings.BuildUIFrame();
  // Keeps the frame in the race's scene, so that it goes when the race is left.
  frame->node->MoveToScene(node->GetScene());
  BindObject(frame);
}

Ombrelix::UISettings RaceUISettings() {
  Ombrelix::UISettings settings;
  settings.layers.Add({"Panels", Ombrelix::LayerType::Panel})
      .Screens.Add({.Template = BRRaceScreenUIManagerTemplate()});
  Ombrelix::LayerInfo& popups = settings.layers.Add({"Popups", Ombrelix::LayerType::Popup});
  popups.Screens.Add({.Template = BRRaceFindingPlayersPopupTemplate()});
  popups.Screens.Add({.Template = BRRaceTutorialPopupTemplate(), .CloseWithEscape = true});
  // The escape's choice and the won race are made and left only by their own buttons.
  popups.Screens.Add({.Template = BRRaceEscapePopupTemplate()});
  popups.Screens.Add({.Template = BRRaceWinScreenTemplate()});
  settings.layers.Add({"Effects", Ombrelix::LayerType::Panel}).Screens.Add({.Template = EffectsPanelTemplate()});
  return settings;
}

void BuildRaceScene() {
  const Ref<BRRaceInstaller> installer = NewNode("BRRaceInstaller")->Add<BRRaceInstaller>();
  installer->_UISettings = RaceUISettings();
  BuildRaceWorld(NewNode("BRRaceSceneManager"));
  // The button hangs on a canvas of its own, outside the frame's layers, because it has to sort
  // between two of them.
  BuildRemoveBannerButton(NewCanvas("Banner", kBannerCanvasOrder)->node);
}

}  // namespace popcomb
