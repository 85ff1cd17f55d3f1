/*
 * Starts the main menu in a fixed order: time runs, the services are subscribed to, the screens
 * open, and only then does the loading scene hear that it may go. The SDK and the backend report
 * on their own, in either order and possibly later; each report sets its flag, sends its own
 * signal and then checks whether both are in.
 */
#include "services/startup/main_scene.h"

#include <memory>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/signals/game_signals.h"
#include "framework/ui/nav_bar.h"
#include "ports/home_screen.h"
#include "services/sdk/orvane.h"
#include "services/settings/settings_screens.h"

namespace popcomb {

using Ombrelix::NavBar;
using Ombrelix::NavBarProps;

void MainScene::InjectFields(Ombrelix::Injector& in) {
  in(_signalHub);
  in(_uiFrame);
  in(_diContainer);
  in(_gameLocService);
  in(_backendManager);
  // The main menu opened on its own has no level manager.
  in.Optional(_levelManager);
}

void MainScene::OnWake() {
  // A copy left from an earlier main menu reads as empty once it is gone.
  if (!Instance || Instance->IsDoomed()) Instance = this;
}

void MainScene::OnFirstFrame() {
  // The fader lifts its cover on scaled time, so a scale of 0 carried into this scene would leave
  // the menu behind it.
  Time::SetScale(1);
  VerifyServicesInitialized();
  InitGameLogic();
  // Last, because the loading scene answers by unloading itself: by now the menu's screens are
  // open.
  _signalHub->Get<Ombrelix::MainSceneLoadingCompleteSignal>().Dispatch();
}

void MainScene::VerifyServicesInitialized() {
  // The SDK answers at once when it has started, inside this call.
  _orvaneSubscription = Orvane::SubscribeOnInitFinishedEvent(
      this, [this](const OrvaneInitCallbackResult& result) { OrvaneFinishInit(result); });
  // An answer inside the subscribe call runs OrvaneFinishInit while the id is still 0, so that
  // method has nothing to unsubscribe. The id is assigned only afterwards, and is given back here.
  if (_orvaneInitialized) {
    Orvane::UnSubscribeOnInitFinishedEvent(_orvaneSubscription);
    _orvaneSubscription = 0;
  }
  if (_backendManager) _backendManager->SubscribeOnInitFinishedEvent(this, [this] { BackendFinishInit(); });
}

void MainScene::InitGameLogic() {
  _uiFrame->Initialize();
  // A type of void means that the scene has set no such screen.
  if (topBarScreen != typeid(void)) _uiFrame->Open(topBarScreen, {});
  _uiFrame->Open<NavBar>(std::make_shared<NavBarProps>(_uiFrame, _gameLocService, 0));
  if (const Ref<NavBar> navBar = _uiFrame->GetScreen<NavBar>()) {
    navBar->OnSettingsClicked.Add(this, [this] { OnClickMainMenuSettings(); });
  }
  if (effectsScreen != typeid(void)) _uiFrame->Open(effectsScreen, {});
  if (const Ref<IHomeScreen> home = Ports::HomeScreen()) home->InitializeHomeScreenAfterSagaMap();
}

void MainScene::OrvaneFinishInit(const OrvaneInitCallbackResult& /*result*/) {
  if (_orvaneSubscription != 0) Orvane::UnSubscribeOnInitFinishedEvent(_orvaneSubscription);
  _orvaneSubscription = 0;
  // Before the flag and the signals, so that whoever hears OrvaneReady comes after the call that
  // loads the levels.
  if (_levelManager) _levelManager->LoadAllLevels(false);
  _orvaneInitialized = true;
  _signalHub->Get<Ombrelix::OrvaneReady>().Dispatch();
  OnServicesComplete();
  Orvane::HideBanner();
}

void MainScene::BackendFinishInit() {
  if (_backendManager) _backendManager->UnSubscribeOnInitFinishedEvent(this);
  _backendInitialized = true;
  _signalHub->Get<Ombrelix::BackendReady>().Dispatch();
  OnServicesComplete();
}

void MainScene::OnServicesComplete() {
  // Both reports end here after setting their flag; the first finds the other flag still false,
  // the second sends the signal.
  if (_orvaneInitialized && _backendInitialized) _signalHub->Get<Ombrelix::AllServicesReady>().Dispatch();
}

void MainScene::OnClickMainMenuSettings() { _uiFrame->Open<SettingsNavBarScreen>(); }

void MainScene::OnDestroy() {
  // The callbacks hold a bare `this`, so a report still to come must not find them once the
  // component is gone.
  if (_orvaneSubscription != 0) Orvane::UnSubscribeOnInitFinishedEvent(_orvaneSubscription);
  if (_backendManager) _backendManager->UnSubscribeOnInitFinishedEvent(this);
}

}  // namespace popcomb
