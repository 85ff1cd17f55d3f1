/*
 * Connects the A/B panel's widgets to the settings they switch. OnFirstFrame sets the starting
 * states and attaches the handlers; after that, a change made by the tester runs the matching
 * handler. Some handlers write into the shared remote settings record, while others go through the
 * grid, cannon or game manager or straight to the store. A change of zoning also reloads level
 * data, since the switch alone would leave loaded levels as they were.
 */
#include "debug/game_attributes_manager.h"

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "grid/grid_manager.h"
#include "levels/level_manager.h"
#include "play/game_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

constexpr const char* kCameraStretchKey = "CameraStretch2D";

// Hands out a reference, so a handler's write changes the shared record itself and not a copy.
RemoteSettingsConfig& Remote() { return ABManager::_RemoteConfigSettings(); }

bool IsLevelRunning() { return static_cast<bool>(GameManager::Instance); }

// An unset toggle is skipped. The callback asks the toggle for its state when it fires, and it
// holds the panel as a plain pointer, so the panel must outlive it.
void Bind(Ref<SettingsToggle> toggle, bool isOn, void (GameAttributesManager::*handler)(bool),
          GameAttributesManager* panel) {
  if (!toggle) return;
  toggle->Init(isOn, [toggle, handler, panel] { (panel->*handler)(toggle->IsOn()); });
}

}  // namespace

// The value is stored before the event is raised, so a listener that reads it sees the new entry.
// Choosing the current entry again still raises the event.
void CheatDropDown::Choose(int index) {
  value = index;
  onValueChanged(index);
}

// The first switch that is on wins: with hybrid and tap both on, the result is 0.
int ControlIndex(bool hybridCamera, bool tapMechanic, bool placementMechanic) {
  if (hybridCamera) return 0;
  if (tapMechanic) return 1;
  if (placementMechanic) return 2;
  return -1;
}

// Optional, so OnZoningChanged has to test it before use.
void GameAttributesManager::InjectFields(Ombrelix::Injector& in) { in.Optional(_levelManager); }

void GameAttributesManager::OnFirstFrame() {
  const RemoteSettingsConfig& remote = Remote();
  if (controlDropDown) {
    const int control = ControlIndex(remote.HybridCamera, remote.TapMechanic, remote.PlacementMechanic);
    // With no control switch on, the drop-down keeps the value it had.
    if (control >= 0) controlDropDown->SetValueWithoutNotify(control);
    controlDropDown->onValueChanged.Add(this, [this](int index) { OnControlChanged(index); });
  }
  if (cameraDropDown) cameraDropDown->onValueChanged.Add(this, [this](int index) { OnCameraChanged(index); });
  // Outside a level the toggles keep what the scene gave them.
  const bool isLevel = IsLevelRunning();
  const auto state = [isLevel](Ref<SettingsToggle> toggle, bool current) {
    return isLevel ? current : toggle && toggle->IsOn();
  };
  // A key that was never stored counts as its default: in a level with an empty store the extra
  // rule starts off, while the side walls and the stretch start on.
  Bind(extarRuleToggle, state(extarRuleToggle, Store::GetInt("ExtraRule", 0) == 1),
       &GameAttributesManager::OnExtraRuleChanged, this);
  Bind(miniWallToggle, state(miniWallToggle, Store::GetInt("MiniWall", 1) == 1),
       &GameAttributesManager::OnMiniWallChanged, this);
  Bind(camerastretchToggle, state(camerastretchToggle, Store::GetInt(kCameraStretchKey, 1) == 1),
       &GameAttributesManager::OnCameraStretchChanged, this);
  Bind(bubbleCollectorToggle, state(bubbleCollectorToggle, remote.BubbleCollector),
       &GameAttributesManager::OnBubbleCollectorChanged, this);
  Bind(multiplierToggle, state(multiplierToggle, remote.Multipliers), &GameAttributesManager::OnMultipliersChanged,
       this);
  Bind(zoningToggle, state(zoningToggle, remote.Zoning), &GameAttributesManager::OnZoningChanged, this);
  Bind(difficultyToggle, state(difficultyToggle, remote.DifficultyTune), &GameAttributesManager::OnDifficultyChanged,
       this);
  Bind(difficultySuperHardToggle, state(difficultySuperHardToggle, remote.DifficultyTuneSuperHardV2),
       &GameAttributesManager::OnDifficultySuperHardChanged, this);
}

void GameAttributesManager::OnCameraChanged(int index) {
  Log::Info("Activate camera:{}", index);
  CannonManager::SaveCameraIndex(index);
}

void GameAttributesManager::OnControlChanged(int index) {
  // Without this check an index such as 3 would turn all three switches off.
  if (index < 0 || index >= kControlEntries) return;
  RemoteSettingsConfig& remote = Remote();
  // Exactly one switch ends up on, so ControlIndex gives the same index back: 1 sets only
  // TapMechanic, which reads as 1.
  remote.HybridCamera = index == 0;
  remote.TapMechanic = index == 1;
  remote.PlacementMechanic = index == 2;
}

void GameAttributesManager::OnExtraRuleChanged(bool isOn) { GridManager::SetExtraRule(isOn); }

void GameAttributesManager::OnMiniWallChanged(bool isOn) { GridManager::SetMiniWall(isOn); }

void GameAttributesManager::OnCameraStretchChanged(bool isOn) {
  // With no level running the key is written on its own; the next level reads it.
  if (const Ref<GameManager> game = GameManager::Instance) {
    game->Set2DCameraStretch(isOn);
  } else {
    // OnFirstFrame takes only 1 as on.
    Store::SetInt(kCameraStretchKey, isOn ? 1 : 0);
  }
}

void GameAttributesManager::OnBubbleCollectorChanged(bool isOn) { Remote().BubbleCollector = isOn; }

void GameAttributesManager::OnMultipliersChanged(bool isOn) { Remote().Multipliers = isOn; }

void GameAttributesManager::OnZoningChanged(bool isOn) {
  // Written before the reload, so that levels loaded below can see the new value.
  Remote().Zoning = isOn;
  if (const Ref<GameManager> game = GameManager::Instance) {
    game->ForceReloadLevelData();
  } else if (_levelManager) {
    _levelManager->LoadAllLevels(true);
  }
}

void GameAttributesManager::OnDifficultyChanged(bool isOn) { Remote().DifficultyTune = isOn; }

void GameAttributesManager::OnDifficultySuperHardChanged(bool isOn) { Remote().DifficultyTuneSuperHardV2 = isOn; }

}  // namespace popcomb
