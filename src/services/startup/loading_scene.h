// The loading scene: the bar creeps on while the remote settings arrive, then the saved records load and the main
// menu is added on top; once the main menu says it has started, it takes over and this scene goes. Nothing that
// saves runs before the records have loaded, or it would write the defaults over the player's record.
#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "framework/data/data_manager.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "ports/booster_catalogue.h"
#include "ports/level_manager.h"
#include "services/startup/loading_canvas.h"

namespace popcomb {

class LoadingScene final : public Component, public Ombrelix::Injectable {
 public:
  // Where the bar waits for the remote settings, and where it goes once they are in.
  static constexpr float kWaitingProgress = 0.9F;
  static constexpr float kLoadedProgress = 0.95F;

  Ref<LoadingCanvas> loadingCanvas;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  Routine Load();
  void OnMainSceneLoaded();

  Ref<Ombrelix::SignalHub> _signalHub;
  Ref<Ombrelix::DataManager> _dataManager;
  Ref<ILevelManager> _levelManager;
  Ref<IBoosterCatalogue> _boosterCatalogue;
};

}  // namespace popcomb
