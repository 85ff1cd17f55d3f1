/*
 * Runs the two cheat popups, one for the saga map and one for a level, on a shared base that
 * handles coins, the frame rate screen and the debug switch. Debug mode is a stored number, so
 * both popups and the cheat canvases read the same state. A click on the switch writes the store
 * first, then each popup's own ApplyCanvases reads it back and shows or hides the canvases.
 * CheatPopupsOpener picks the popup, which the current scene's frame must hold.
 */
#include "debug/cheat_popups.h"

#include <string>

#include "debug/fps_pop.h"
#include "debug/in_game_cheats_manager.h"
#include "debug/saga_cheats_manager.h"
#include "economy/inventory_manager.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "home/home_nav_bar_screen.h"
#include "home/saga_map.h"
#include "levels/level_manager.h"
#include "play/game_manager.h"
#include "play/level_fail_popup.h"
#include "play/level_pass.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {
namespace {

// The home tab's saga map, when the home tab holds one that is still standing.
Ref<NewSagaMap> SagaMap() {
  const Ref<HomeNavBarScreen> home = HomeNavBarScreen::Instance;
  // A doomed map can still be referenced for a while, so it counts as no map at all.
  if (!home || !home->_sagamap || home->_sagamap->IsDoomed()) return {};
  return home->_sagamap;
}

void ApplySagaCanvas() {
  if (const Ref<SagaCheatsManager> manager = SagaCheatsManager::Instance) manager->ShowCanvas(IsDebugMode());
}

void ApplyLevelCanvas() {
  if (const Ref<InGameCheatsManager> manager = InGameCheatsManager::Instance) manager->ShowCanvas(IsDebugMode());
}

}  // namespace

// A key that was never stored reads as 0, so debug mode starts off; any value but 1 also counts as
// off.
bool IsDebugMode() { return Store::GetInt(kDebugModeKey, 0) == 1; }

bool ToggleDebugMode() {
  const bool isOn = !IsDebugMode();
  Store::SetInt(kDebugModeKey, isOn ? 1 : 0);
  return isOn;
}

void CheatsPopUpBase::InjectFields(Ombrelix::Injector& in) {
  in(_inventoryManager);
  in(_levelManager);
  in(_uIFrame);
}

void CheatsPopUpBase::OnCreated() {
  // Each widget is optional, so a popup's layout may leave one out and the rest still work.
  if (get3000CoinsButton) get3000CoinsButton->onClick.Add(this, [this] { OnClickGet3000Coins(); });
  if (showHideFpsButton) showHideFpsButton->onClick.Add(this, [this] { OnClickShowHideFPS(); });
  if (closeButton) closeButton->onClick.Add(this, [this] { OnClickClose(); });
  if (debugToggle) debugToggle->Init(IsDebugMode(), [this] { OnClickDebugToggle(); });
}

void CheatsPopUpBase::OnOpening() {
  UpdateLevelLabel();
  ShowDebugToggle();
}

void CheatsPopUpBase::UpdateLevelLabel() {
  if (levelNumber) levelNumber->text = "level " + std::to_string(_levelManager->GetCurrentLevelNumber(false));
}

// Runs on every opening, because the other popup writes the same stored switch and this face may
// be out of date.
void CheatsPopUpBase::ShowDebugToggle() {
  // Init sets the face without calling back.
  if (debugToggle) debugToggle->Init(IsDebugMode(), [this] { OnClickDebugToggle(); });
}

void CheatsPopUpBase::OnClickGet3000Coins() { _inventoryManager->AddCoins(SagaCheatsManager::kCheatCoins, true); }

void CheatsPopUpBase::OnClickShowHideFPS() {
  // The flag sits in the level manager, which lasts the whole run, while the frame belongs to one
  // scene. It therefore remembers the choice across scenes, and the two must change together here.
  if (_levelManager->isCheatsOn) {
    _uIFrame->Close<FPSPop>();
    _levelManager->isCheatsOn = false;
  } else {
    _uIFrame->Open<FPSPop>();
    _levelManager->isCheatsOn = true;
  }
}

void CheatsPopUpBase::OnClickDebugToggle() {
  ToggleDebugMode();
  ApplyCanvases();
}

void CheatsPopUpBase::OnClickClose() { UI_Close(); }

void SagaCheatsPopUp::OnCreated() {
  CheatsPopUpBase::OnCreated();
  if (skipLevelButton) skipLevelButton->onClick.Add(this, [this] { OnClickSkipLevel(); });
  if (skipTenLevelsButton) skipTenLevelsButton->onClick.Add(this, [this] { OnClickSkipTenLevels(); });
}

void SagaCheatsPopUp::OnOpening() {
  CheatsPopUpBase::OnOpening();
  ApplyCanvases();
}

void SagaCheatsPopUp::ApplyCanvases() {
  // Both are tried, since each does nothing when its manager is not there.
  ApplySagaCanvas();
  ApplyLevelCanvas();
}

void SagaCheatsPopUp::OnClickSkipLevel() { SkipLevels(1); }

void SagaCheatsPopUp::OnClickSkipTenLevels() { SkipLevels(10); }

// The order is clear, advance, rebuild, so that the map is built with the new level number already
// in place.
void SagaCheatsPopUp::SkipLevels(int count) {
  // With the diorama in its place there is no map to clear or to build again.
  if (const Ref<NewSagaMap> map = SagaMap()) map->ClearSagaMap();
  if (count == 1) {
    _levelManager->NextLevel(false);
  } else {
    _levelManager->NextLevelsCustom(count, false);
  }
  UpdateLevelLabel();
  // Asked for afresh instead of reusing the earlier reference, so a map doomed in the meantime is
  // not built again.
  if (const Ref<NewSagaMap> map = SagaMap()) map->InitSagaMap();
}

void InGameCheatsPopUp::InjectFields(Ombrelix::Injector& in) {
  // Without the base call the inventory, level manager and frame would stay empty, and the shared
  // buttons use all three.
  CheatsPopUpBase::InjectFields(in);
  in(_BlackoutFader);
}

void InGameCheatsPopUp::OnCreated() {
  CheatsPopUpBase::OnCreated();
  if (winButton) winButton->onClick.Add(this, [this] { OnClickWin(); });
  if (loseButton) loseButton->onClick.Add(this, [this] { OnClickLose(); });
  if (restartButton) restartButton->onClick.Add(this, [this] { OnClickRestart(); });
}

void InGameCheatsPopUp::OnOpening() {
  CheatsPopUpBase::OnOpening();
  // A new scene brings a new frame without the frame rate screen, even though the flag may still
  // be on from before.
  OpenFpsPopIfCheatsOn(_uIFrame, _levelManager->isCheatsOn);
  ApplyCanvases();
}

void InGameCheatsPopUp::ApplyCanvases() { ApplyLevelCanvas(); }

void InGameCheatsPopUp::OnClickWin() {
  // The screen alone: no life back, no result event, no rewards of the win flow.
  _uIFrame->Open<LevelPass>();
  // The argument is true only where no game manager exists; inside a level it is false, the same
  // value SkipLevels passes.
  _levelManager->NextLevel(!GameManager::Instance);
}

void InGameCheatsPopUp::OnClickLose() {
  if (ABManager::EnergyConfig().EnergySystemEnabled) {
    _uIFrame->Open<LevelFailPopUpEnergy>();
  } else {
    _uIFrame->Open<LevelFailPopUp>();
  }
}

void InGameCheatsPopUp::OnClickRestart() {
  Orvane::HideBanner();
  // Restarting means fading to the active scene by its own name, so it works in whichever scene
  // shows this popup.
  if (const Ref<Scene> scene = Scenes::Active()) _BlackoutFader->GoToScene(scene->Name());
}

void CheatPopupsOpener::OpenCheats(bool isInLevel) {
  if (isInLevel) {
    _uIFrame->Open<InGameCheatsPopUp>();
  } else {
    _uIFrame->Open<SagaCheatsPopUp>();
  }
}

}  // namespace popcomb
