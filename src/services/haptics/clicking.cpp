/*
 * Runs the press and release scaling through one tween handle, so a new touch replaces the
 * movement still under way.
 */
#include "services/haptics/clicking.h"

#include "engine/scene/node.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

// A scale this close to zero has not been recorded yet.
constexpr float kUnrecordedScale = 1e-10F;

}  // namespace

void Clicking::OnPointerDown() {
  if (!IsLive()) return;
  // Compares the squared length. Recording only once keeps a quick second press from taking a
  // half-released scale as the resting one.
  if (glm::dot(defaultScale, defaultScale) < kUnrecordedScale) defaultScale = node->LocalScale();
  _tween.Kill();
  _tween = Tween(node).Scale(defaultScale * kPressedFactor, kPressSeconds).Ease(Ease::OutBack);
}

void Clicking::OnPointerUp() {
  if (!IsLive()) return;
  _tween.Kill();
  _tween = Tween(node).Scale(defaultScale, kReleaseSeconds).Ease(Ease::OutBack);
  // With haveHaptic off, the button sound below is skipped too.
  if (!haveHaptic) return;
  if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) {
    haptics->PlaySpecificHaptic(HapticTypes::Selection);
  }
  const Ref<AudioCustomManager> sounds = AudioCustomManager::sharedInstance;
  if (ABManager::GeneralSettingsConfig().isMakeBtnSfx && sounds) sounds->PlayBtnClick();
}

}  // namespace popcomb
