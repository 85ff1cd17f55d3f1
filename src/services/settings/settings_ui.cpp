/*
 * Drives three independent switches, each from a stored key to a pair of pictures. The first frame
 * reads the keys, sets the pictures and wires the buttons. A press flips the key, sets the mixer
 * group's volume for effects and music, and then changes the pictures. A fourth button opens the
 * privacy settings.
 */
#include "services/settings/settings_ui.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/store/store.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

constexpr const char* kEffectsKey = "effectsMuted";
constexpr const char* kMusicKey = "musicMuted";
constexpr const char* kVibrationKey = "vibMuted";

void Show(Ref<Node> first, Ref<Node> second, bool isFirst) {
  if (first) first->SetActive(isFirst);
  if (second) second->SetActive(!isFirst);
}

// Turns decibels into a linear volume: 0 gives 10^0 = 1, and -100 gives 10^-5 = 0.00001, close to
// silence but not zero.
float VolumeOf(float decibels) { return std::pow(10.0F, decibels / 20); }

// Flips the key and returns whether it is audible now.
bool Flip(const char* key) {
  // A stored 0 is silent now, so it turns audible and 1 is written; any other value turns to 0.
  const bool isAudible = Store::GetInt(key) == 0;
  Store::SetInt(key, isAudible ? 1 : 0);
  return isAudible;
}

void SetGroup(AudioGroup group, bool isAudible) {
  Audio::SetVolume(group, VolumeOf(isAudible ? SettingsUI::kAudibleDecibels : SettingsUI::kSilentDecibels));
}

}  // namespace

void SettingsUI::OnFirstFrame() {
  Show(myFirstImageEff, mySecondImageEff, Store::GetInt(kEffectsKey) != 0);
  Show(myFirstImageMusic, mySecondImageMusic, Store::GetInt(kMusicKey) != 0);
  Show(myFirstImageVib, mySecondImageVib, Store::GetInt(kVibrationKey) != 0);
  if (soundToggle) soundToggle->onClick.Add(this, [this] { effectChange(); });
  if (musicToggle) musicToggle->onClick.Add(this, [this] { musicChange(); });
  if (hapticToggle) hapticToggle->onClick.Add(this, [this] { VibChange(); });
  if (GDRBButton) GDRBButton->onClick.Add(this, [this] { ShowGDRB(); });
}

void SettingsUI::effectChange() {
  const bool isAudible = Flip(kEffectsKey);
  SetGroup(AudioGroup::Effects, isAudible);
  Show(myFirstImageEff, mySecondImageEff, isAudible);
}

void SettingsUI::musicChange() {
  const bool isAudible = Flip(kMusicKey);
  SetGroup(AudioGroup::Music, isAudible);
  Show(myFirstImageMusic, mySecondImageMusic, isAudible);
}

void SettingsUI::VibChange() { Show(myFirstImageVib, mySecondImageVib, Flip(kVibrationKey)); }

void SettingsUI::ShowGDRB() { Orvane::ShowGDPRSettings(); }

}  // namespace popcomb
