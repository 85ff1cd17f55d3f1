/*
 * Binds the services that each scene's components are given, with one Setup per installer. The
 * project installer makes the run's long-lived services and copies templates into nodes that
 * survive scene loads. The menu, level and pool installers then each make a fresh inventory,
 * purchases, screen queue and screen frame for their own scene. Settings and templates are plain
 * members, so whoever creates an installer has to fill them before its Setup reads them.
 */
#include "app/installers.h"

#include "app/main_menu_view.h"
#include "debug/cheat_popups.h"
#include "debug/data_inspector.h"
#include "debug/fps_pop.h"
#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "economy/purchase_manager.h"
#include "engine/core/log.h"
#include "events/leagues/country_handler.h"
#include "framework/audio/audio_component.h"
#include "framework/data/data_manager.h"
#include "framework/data/settings_store_data_handler.h"
#include "framework/screens/screen_queue_manager.h"
#include "framework/signals/signal_hub.h"
#include "framework/ui/ui_frame.h"
#include "home/avatar_view.h"
#include "home/gift_manager.h"
#include "levels/difficulty_adapter.h"
#include "levels/level_manager.h"
#include "ports/seeded_avatar.h"
#include "services/backend/backend_manager.h"
#include "services/localization/game_loc_service.h"
#include "services/localization/localization.h"
#include "services/notifications/mobile_notification_manager.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "services/sdk/orvane.h"
#include "services/settings/settings_manager.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {

template <class T>
Ref<T> ProjectInstaller::BindTemplateCopy(const Template& source) {
  // The copy is made persistent before its component is bound; without that, the next scene load
  // would take the node away and leave the binding pointing at nothing usable.
  const Ref<Node> copy = Instantiate(source);
  copy->MakePersistent();
  // Searches the root as well as its children, hidden nodes included: Localization sits right on
  // the root, and another template may keep its component on a node that starts switched off.
  const Ref<T> component = copy->GetInChildren<T>(Hidden::Include);
  BindObject(component);
  return component;
}

void ProjectInstaller::Setup() {
  FromNew<SettingsManager>();
  FromNew<Ombrelix::DataManager>();
  FromNew<Ombrelix::SettingsStoreDataHandler>();
  // The bound record and the one handed to Orvane are the same object, so both sides see one set
  // of saved data.
  Orvane::UseGameData(FromNew<GameData>());
  FromNew<DifficultyAdapter>();
  BindTemplateCopy<Localization>(LocalizationManagerTemplate);
  FromNew<BoostersManager>();
  // Every main menu and both settings screens reach the backend, so its copy must outlive "Loading" too.
  BindTemplateCopy<BackendManager>(BackendTemplate);
  FromNew<LevelManager>();
  // The save record tells it of every load and save.
  FromNew<DataInspector>();
  FromNewComponent<Ombrelix::AudioManager>();
  FromNewComponent<LivesManager>();
  FromNew<Ombrelix::SignalHub>();
  BindTemplateCopy<BlackoutFader>(BlackoutFaderTemplate);
  BindTemplateCopy<CountryHandler>(CountryHandlerTemplate);
  Ports::SeededAvatar() = DrawSeededAvatar;
  Ports::SeededAvatarBadgeHider() = HideSeededAvatarBadge;
}

void MainInstaller::Setup() {
  FromNew<InventoryManager>();
  FromNew<UpgradeManager>();
  FromNew<GameLocService>();
  FromNew<MobileNotificationManager>();
  FromNew<PurchaseManager>();
  FromNew<Ombrelix::ScreenQueueManager>();
  // Both operands are members of one type, so the reference picks one without copying it. With
  // NewArtStyle on, the frame is built from _NewArtUISettings and the other set is left unused.
  const Ombrelix::UISettings& settings =
      ABManager::RemoteSettingsConfig().NewArtStyle ? _NewArtUISettings : _UISettings;
  const Ref<Ombrelix::UIFrame> frame = settings.BuildUIFrame();
  // Ties the frame to the installer's own scene, whichever scene it was built in, so that it
  // leaves together with the services bound here.
  frame->node->MoveToScene(node->GetScene());
  BindObject(frame);
  const Ref<GiftManager> giftManager = FromNewComponent<GiftManager>();
  Log::Info("finished binding {}", giftManager->node->Name());
  FromNew<CheatPopupsOpener>();
  // Stores only the screen's type, not a screen; nothing is opened here.
  Ports::FrameRateScreen() = typeid(FPSPop);
}

void GameInstaller::Setup() {
  FromNew<InventoryManager>();
  FromNew<Ombrelix::ScreenQueueManager>();
  FromNew<PurchaseManager>();
  // The tower scene uses this installer too and fills both sets, so either value of the switch
  // finds its screens.
  const Ombrelix::UISettings& settings =
      ABManager::RemoteSettingsConfig().NewArtStyle ? _NewArtUISettings : _UISettings;
  const Ref<Ombrelix::UIFrame> frame = settings.BuildUIFrame();
  frame->node->MoveToScene(node->GetScene());
  BindObject(frame);
  FromNew<CheatPopupsOpener>();
  Ports::FrameRateScreen() = typeid(FPSPop);
}

void PoolInstaller::Setup() {
  FromNew<InventoryManager>();
  FromNew<Ombrelix::ScreenQueueManager>();
  FromNew<PurchaseManager>();
  const Ref<Ombrelix::UIFrame> frame = _UISettings.BuildUIFrame();
  frame->node->MoveToScene(node->GetScene());
  BindObject(frame);
}

void ProjectInstallerTemplate(Ref<Node> root) {
  root->SetName("ProjectInstaller");
  const Ref<ProjectInstaller> installer = root->Add<ProjectInstaller>();
  installer->LocalizationManagerTemplate = [](Ref<Node> copy) {
    copy->SetName("LocalizationManager");
    copy->Add<Localization>(LocalizationPool::Default());
  };
  installer->BackendTemplate = popcomb::BackendTemplate;
  installer->BlackoutFaderTemplate = popcomb::BlackoutFaderTemplate;
}

}  // namespace popcomb
