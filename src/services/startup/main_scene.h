// The main menu's start: it opens the first screens (the nav bar with its tab pages), tells the loading scene
// that it may go, and notes when the publisher's SDK and the backend have reported their start.
#pragma once

#include <typeindex>

#include "engine/scene/component.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "framework/ui/ui_frame.h"
#include "platform/sdk_types.h"
#include "ports/level_manager.h"
#include "services/backend/backend_manager.h"
#include "services/localization/game_loc_service.h"

namespace popcomb {

class MainScene final : public Component, public Ombrelix::Injectable {
 public:
  // The newest live copy.
  static inline Ref<MainScene> Instance;

  // Set by the main menu's scene: the top bar, opened before the nav bar, and the effects overlay, after it.
  std::type_index topBarScreen = typeid(void);
  std::type_index effectsScreen = typeid(void);

  bool IsOrvaneInitialized() const { return _orvaneInitialized; }
  bool IsBackendInitialized() const { return _backendInitialized; }

  // What the nav bar's settings button does.
  void OnClickMainMenuSettings();

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void VerifyServicesInitialized();
  void InitGameLogic();
  void OrvaneFinishInit(const OrvaneInitCallbackResult& result);
  void BackendFinishInit();
  void OnServicesComplete();

  Ref<Ombrelix::SignalHub> _signalHub;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<Ombrelix::DiContainer> _diContainer;
  Ref<GameLocService> _gameLocService;
  Ref<BackendManager> _backendManager;
  Ref<ILevelManager> _levelManager;
  int _orvaneSubscription = 0;
  bool _orvaneInitialized = false;
  bool _backendInitialized = false;
};

}  // namespace popcomb
