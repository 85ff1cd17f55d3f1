// The older settings component, for a scene that carries one: three switches with a picture each for on and off,
// kept under their own keys ("effectsMuted", "musicMuted", "vibMuted"; despite the names 1 means audible or
// active). The effects and music switches also set the mixer's groups; vibration only flips its key. None of this
// touches the player's options of SettingsManager.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace popcomb {

class SettingsUI final : public Component {
 public:
  // The mixer's groups in decibels: audible, and as good as silent.
  static constexpr float kAudibleDecibels = 0;
  static constexpr float kSilentDecibels = -100;

  // Each pair: the first shows the audible (or active) state, the second the silent one.
  Ref<Node> myFirstImageEff;
  Ref<Node> mySecondImageEff;
  Ref<Node> myFirstImageVib;
  Ref<Node> mySecondImageVib;
  Ref<Node> myFirstImageMusic;
  Ref<Node> mySecondImageMusic;
  Ref<popcomb::Button> soundToggle;
  Ref<popcomb::Button> hapticToggle;
  Ref<popcomb::Button> musicToggle;
  Ref<popcomb::Button> GDRBButton;

  void effectChange();
  void musicChange();
  void VibChange();
  void ShowGDRB();

  void OnFirstFrame() override;
};

}  // namespace popcomb
