/*
 * Keeps the on and off pictures in step with a flag that flips on each press.
 */
#include "services/settings/settings_toggle.h"

#include "services/audio/audio_custom_manager.h"
#include "services/remote/ab_manager.h"

namespace popcomb {

void SettingsToggle::OnWake() {
  // The button must be set by now; one set later is never wired.
  if (button) button->onClick.Add(this, [this] { Toggle(); });
  Refresh();
}

void SettingsToggle::Init(bool isOn, std::function<void()> toggleCallback) {
  _isOn = isOn;
  _toggleCallback = std::move(toggleCallback);
  Refresh();
}

void SettingsToggle::Refresh() {
  if (on) on->SetActive(_isOn);
  if (off) off->SetActive(!_isOn);
}

// The flag flips first so that the callback reads the new state. The click comes last, so turning
// Sound on is heard and turning it off is not.
void SettingsToggle::Toggle() {
  _isOn = !_isOn;
  if (_toggleCallback) _toggleCallback();
  Refresh();
  // Through the sound-effect player, which stays silent while the Sound option is off.
  const Ref<AudioCustomManager> sounds = AudioCustomManager::sharedInstance;
  if (ABManager::GeneralSettingsConfig().isMakeBtnSfx && sounds) sounds->PlayBtnClick();
}

}  // namespace popcomb
