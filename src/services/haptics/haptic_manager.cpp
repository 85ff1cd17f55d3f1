#include "services/haptics/haptic_manager.h"

#include "engine/scene/node.h"

namespace popcomb {

void HapticManager::OnWake() {
  // The first one stays for the run; a copy that comes with a later scene goes.
  node->MakePersistent();
  if (!sharedInstance) {
    sharedInstance = this;
  } else if (sharedInstance != this) {
    Destroy(node);
  }
}

void HapticManager::OnFirstFrame() { lightHapticsOnly = true; }

// The light impact alone: no fallback on a plain vibration, no gamepad.
void HapticManager::PlayLightHaptic() { Haptics::Play(HapticTypes::LightImpact); }

void HapticManager::PlayMeduimHaptic() {
  Haptics::Play(lightHapticsOnly ? HapticTypes::LightImpact : HapticTypes::MediumImpact);
}

void HapticManager::PlayHeavyHaptic() {
  Haptics::Play(lightHapticsOnly ? HapticTypes::LightImpact : HapticTypes::HeavyImpact);
}

void HapticManager::PlaySpecificHaptic(HapticTypes type, bool defultToRegularVibrate, bool alsoRumble) {
  if (lightHapticsOnly) {
    Haptics::Play(HapticTypes::LightImpact);
    return;
  }
  Haptics::Play(type, defultToRegularVibrate, alsoRumble);
}

}  // namespace popcomb
