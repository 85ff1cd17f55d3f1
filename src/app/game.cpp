#include "app/game.h"

#include <filesystem>
#include <memory>

#include "app/game_scene.h"
#include "app/installers.h"
#include "app/main_menu_view.h"
#include "app/pool_scenes.h"
#include "app/race_scene.h"
#include "app/tower_scene.h"
#include "economy/effects_panel.h"
#include "economy/energy_view.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/per_run.h"
#include "engine/core/version.h"
#include "engine/scene/scenes.h"
#include "events/race/br_race_view.h"
#include "framework/core/resources.h"
#include "framework/injection/installer.h"
#include "framework/injection/project_context.h"
#include "home/diorama_system_manager_view.h"
#include "home/inventory_panel.h"
#include "home/popup_list_system.h"
#include "levels/level_lists.h"
#include "minigames/pool/pool_meta_view.h"
#include "platform/platform_settings.h"
#include "platform/remote_settings_file.h"
#include "platform/stand_ins.h"
#include "rewards/away_bonus_view.h"
#include "rewards/calendar_view.h"
#include "rewards/quests_utils.h"
#include "services/audio/audio_custom_manager.h"
#include "services/audio/event_audio_dictionary.h"
#include "services/audio/event_audio_manager.h"
#include "services/fps/adaptive_fps_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/names/randomize_pseudo.h"
#include "services/notifications/notifications_manager.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/startup/initial_scene.h"
#include "services/startup/loading_canvas.h"
#include "services/startup/loading_scene.h"
#include "services/startup/main_scene.h"
#include "services/startup/scene_type.h"
#include "services/tracking/tracking_economy_manager.h"

namespace popcomb {
namespace {

// What the build bakes beside the program; without these the game has nothing to show.
constexpr const char* kAtlasTable = "art/atlas.txt";
constexpr const char* kContentFolder = "content";

// The remote settings of this run: the file stands in for the publisher's service.
struct RunRemote {
  std::unique_ptr<RemoteSettingsFile> file;
};

// The level lists of this run; no scene owns them.
struct RunLevels {
  std::unique_ptr<LevelsLibraryManager> library;
  std::optional<LevelList> lv5Levels;
};

Ref<RemoteSettingsFile> Remote() { return PerRun<RunRemote>().file.get(); }

// The managers that serve the whole run, each on its own node, which it keeps beyond every scene load. None of
// them saves anything before the saved records are loaded.
void AddRunManagers() {
  NewNode("TrackingEconomyManager")->Add<TrackingEconomyManager>();
  SetUpGameSounds(*NewNode("AudioCustomManager")->Add<AudioCustomManager>());
  NewNode("EventAudioManager")->Add<EventAudioManager>(GameEventAudioDictionary());
  NewNode("HapticManager")->Add<HapticManager>();
  NewNode("NotificationsManager")->Add<NotificationsManager>();
  NewNode("AdaptiveFPSManager")->Add<AdaptiveFPSManager>();
  const Ref<Node> names = NewNode("RandomizePseudo");
  names->Add<RandomizePseudo>();
  names->MakePersistent();
  // The level lists are read once a run, before the main menu can ask the level manager for them.
  std::unique_ptr<LevelsLibraryManager>& library = PerRun<RunLevels>().library;
  if (!library) {
    library = std::make_unique<LevelsLibraryManager>();
    library->LoadContent();
    if (PerRun<RunLevels>().lv5Levels) *library->LV5Levels = *PerRun<RunLevels>().lv5Levels;
  }
}

void BuildLoadingScene() {
  NewNode("LoadingInstaller")->Add<LoadingInstaller>();
  const Ref<ABManager> abManager = NewNode("ABManager")->Add<ABManager>();
  abManager->remoteSource = Remote();
  AddRunManagers();
  const Ref<Node> canvas = NewNode("Loading");
  BuildLoadingCanvas(canvas);
  NewNode("LoadingScene")->Add<LoadingScene>()->loadingCanvas = canvas->GetInChildren<LoadingCanvas>();
}

void BuildMainMenu() {
  const Ref<MainInstaller> installer = NewNode("MainInstaller")->Add<MainInstaller>();
  installer->_UISettings = MainMenuUISettings();
  installer->_NewArtUISettings = MainMenuNewArtUISettings();
  const Ref<MainScene> mainScene = NewNode("MainScene")->Add<MainScene>();
  mainScene->topBarScreen = typeid(InventoryPanel);
  mainScene->effectsScreen = typeid(EffectsPanel);
  // The first queue and the first energy manager stay for the run; these then go at once.
  Instantiate(PopupListSystemTemplate);
  Instantiate(DioramaSystemTemplate);
  Instantiate(EnergyManagerTemplate);
  Instantiate(DailyChallengeManagerTemplate);
  Instantiate(SpecialLevelManagerTemplate);
  Instantiate(DailyGiftManagerTemplate);
  Instantiate(PvPMetaManagerTemplate);
  Instantiate(BRRaceManagerTemplate);
  // The quests' keys are ready before the scene's notices manager starts counting.
  NewNode("QuestsInitializer")->Add<Ombrelix::AutoInjector>()->node->Add<QuestsInitializer>();
  // Measures the time away once per run; any earlier than here it would save over the record not yet loaded.
  BuildTimeManager();
}

void RegisterScenes() {
  Scenes::Register(std::string(SceneName(SceneType::Initial)), [] { NewNode("InitialScene")->Add<InitialScene>(); });
  Scenes::Register(std::string(SceneName(SceneType::Loading)), BuildLoadingScene);
  Scenes::Register(std::string(SceneName(SceneType::MainMenu)), BuildMainMenu);
  Scenes::Register(std::string(SceneName(SceneType::Game)), BuildGameScene);
  Scenes::Register(std::string(kTowerMinigameSceneName), BuildTowerScene);
  Scenes::Register(std::string(kPoolMatchSceneName), BuildPoolMatchScene);
  Scenes::Register(std::string(kPoolTutorialSceneName), BuildPoolTutorialScene);
  Scenes::Register(kRaceSceneName, BuildRaceScene);
}

// The publisher's services as this machine has them: the stand-ins, told by the remote file how to behave.
void InstallPublisherServices() {
  Platform::Settings() = PerRun<RunRemote>().file->Platform();
  InstallStandIns({.eventsFile = Paths::Data() + "/" + kEventsFileName,
                   .catalogue = ReadStoreCatalogue(Paths::Content() + "/" + kCatalogueFile)});
  Orvane::UseRemoteSource(Remote());
}

}  // namespace

void CheckContent(const std::string& assetsFolder) {
  const std::filesystem::path folder(assetsFolder);
  if (!std::filesystem::is_regular_file(folder / kAtlasTable)) {
    throw LaunchError(fmt::format("The game's art is missing: there is no {}", (folder / kAtlasTable).string()));
  }
  if (!std::filesystem::is_directory(folder / kContentFolder)) {
    throw LaunchError(
        fmt::format("The game's content is missing: there is no folder {}", (folder / kContentFolder).string()));
  }
}

void StartGame(const GameOptions& options) {
  Log::Info("Popcomb {}", AppVersion());
  CheckContent(Paths::Assets());
  // A mistyped path or a file that is not JSON stops the launch rather than quietly playing with the defaults.
  PerRun<RunRemote>().file = RemoteSettingsFile::Open(options.remoteFile);
  PerRun<RunLevels>().lv5Levels = options.lv5Levels;
  InstallPublisherServices();
  Ombrelix::Resources::AddTemplate(std::string(Ombrelix::ProjectContext::kProjectInstallerResource),
                                   ProjectInstallerTemplate);
  RegisterScenes();
  Scenes::Load(SceneName(SceneType::Initial));
}

}  // namespace popcomb
