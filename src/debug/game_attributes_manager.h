// The A/B panel: drop-downs and toggles with which a tester switches the game's variants while it runs (control
// scheme, camera, grid rules and the remote switches of the level rules). Switches changed here live in memory
// only; the next start takes them from the remote settings again. It hangs on the level's cheat canvas.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/injection/di_container.h"
#include "services/settings/settings_toggle.h"

namespace popcomb {

// A drop-down as the panel sees it: its entries and the chosen one.
class CheatDropDown final : public Component {
 public:
  int value = 0;
  int optionCount = 0;
  Event<int> onValueChanged;

  // Without raising onValueChanged.
  void SetValueWithoutNotify(int index) { value = index; }
  void Choose(int index);
};

// The control drop-down's entry for the three control switches, or -1 when none is on.
int ControlIndex(bool hybridCamera, bool tapMechanic, bool placementMechanic);

class LevelManager;

class GameAttributesManager final : public Component, public Ombrelix::Injectable {
 public:
  static constexpr int kCameraEntries = 2;
  static constexpr int kControlEntries = 3;

  // Set by the view.
  Ref<CheatDropDown> cameraDropDown;
  Ref<CheatDropDown> controlDropDown;
  Ref<SettingsToggle> extarRuleToggle;
  Ref<SettingsToggle> miniWallToggle;
  Ref<SettingsToggle> camerastretchToggle;
  Ref<SettingsToggle> bubbleCollectorToggle;
  Ref<SettingsToggle> multiplierToggle;
  Ref<SettingsToggle> zoningToggle;
  Ref<SettingsToggle> difficultyToggle;
  Ref<SettingsToggle> difficultySuperHardToggle;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnFirstFrame() override;

  void OnCameraChanged(int index);
  void OnControlChanged(int index);
  void OnExtraRuleChanged(bool isOn);
  void OnMiniWallChanged(bool isOn);
  void OnCameraStretchChanged(bool isOn);
  void OnBubbleCollectorChanged(bool isOn);
  void OnMultipliersChanged(bool isOn);
  void OnZoningChanged(bool isOn);
  void OnDifficultyChanged(bool isOn);
  void OnDifficultySuperHardChanged(bool isOn);

 private:
  Ref<LevelManager> _levelManager;
};

}  // namespace popcomb
