// Short vibrations for the game's feedback. Callers ask for a strength or a pattern; from the manager's first
// frame on, every request plays the light impact, which is the one that feels right on every phone. The
// Vibration option does not pass through here: the settings switch the haptics layer itself.
//
//   if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayLightHaptic();
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "platform/haptics.h"

namespace popcomb {

class HapticManager final : public Component {
 public:
  static inline Ref<HapticManager> sharedInstance;

  // Set on the first frame.
  bool lightHapticsOnly = false;

  void PlayLightHaptic();
  void PlayMeduimHaptic();
  void PlayHeavyHaptic();
  void PlaySpecificHaptic(HapticTypes type, bool defultToRegularVibrate = false, bool alsoRumble = false);

  void OnWake() override;
  void OnFirstFrame() override;
};

}  // namespace popcomb
