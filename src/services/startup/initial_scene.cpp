#include "services/startup/initial_scene.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "services/startup/scene_type.h"

namespace popcomb {

void InitialScene::OnFirstFrame() {
  Time::SetTargetFrameRate(kFrameRate);
  StartRoutine(LoadLoadingScene());
}

Routine InitialScene::LoadLoadingScene() {
  co_await NextFrame();
  const Ref<Scene> initial = Scenes::Active();
  const SceneLoad load = Scenes::Load(SceneName(SceneType::Loading));
  co_await Until([load] { return load.IsDone(); });
  Scenes::SetActive(Scenes::Named(SceneName(SceneType::Loading)));
  // Loading as the only scene has taken this one already; the unload is for an engine that kept it.
  if (initial) Scenes::Unload(initial);
}

}  // namespace popcomb
