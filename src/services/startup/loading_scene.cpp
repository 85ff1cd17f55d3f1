#include "services/startup/loading_scene.h"

#include "engine/scene/scenes.h"
#include "framework/signals/game_signals.h"
#include "services/remote/ab_manager.h"
#include "services/startup/scene_type.h"

namespace popcomb {
namespace {

bool IsRemoteReady() { return ABManager::Instance && ABManager::Instance->IsZintaraReady(); }

}  // namespace

void LoadingScene::InjectFields(Ombrelix::Injector& in) {
  in(_signalHub);
  in(_dataManager);
  in(_levelManager);
  // A run without the catalogue skips its load.
  in.Optional(_boosterCatalogue);
}

void LoadingScene::OnFirstFrame() { StartRoutine(Load()); }

Routine LoadingScene::Load() {
  co_await EndOfFrame();
  // The bar creeps to about 0.9 in as many seconds and waits there, so that a slow service still shows life. One
  // glide does it: a tween started anew every frame would be stopped again before it had moved.
  if (!IsRemoteReady() && loadingCanvas) loadingCanvas->GlideTo(kWaitingProgress, kWaitingProgress);
  co_await Until([] { return IsRemoteReady(); });

  // The remote settings choose the catalogue of this run.
  if (_boosterCatalogue) _boosterCatalogue->LoadBoosters();
  if (loadingCanvas) loadingCanvas->SetProgress(kLoadedProgress, true);
  co_await _dataManager->LoadAll();
  // The records are in: a place played past the end of the list gets its fresh order before anything shows it.
  _levelManager->PickLevelInfo();

  _signalHub->Get<Ombrelix::MainSceneLoadingCompleteSignal>().AddListener(this,
                                                                          {this, &LoadingScene::OnMainSceneLoaded});
  Scenes::LoadAdditive(SceneName(SceneType::MainMenu));
}

void LoadingScene::OnMainSceneLoaded() {
  _signalHub->Get<Ombrelix::MainSceneLoadingCompleteSignal>().RemoveListener({this, &LoadingScene::OnMainSceneLoaded});
  const Ref<Scene> loading = Scenes::Active();
  Scenes::SetActive(Scenes::Named(SceneName(SceneType::MainMenu)));
  if (loading) Scenes::Unload(loading);
}

void LoadingScene::OnDestroy() {
  if (_signalHub) _signalHub->RemoveAllListeners(this);
}

}  // namespace popcomb
