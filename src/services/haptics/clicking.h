// Press feedback for a pressable element that is not a kit button (a building of the city, the avatar): it
// shrinks a little under the finger, springs back on release, and the release ticks the haptics and, where the
// remote settings ask for it, the button sound.
//
//   building->node->Add<Clicking>();
//   avatarButton->node->Get<Clicking>()->SetEnabled(isUnlocked);
#pragma once

#include "engine/core/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace popcomb {

class Clicking final : public Component {
 public:
  static constexpr float kPressedFactor = 0.9F;
  static constexpr float kPressSeconds = 0.2F;
  static constexpr float kReleaseSeconds = 0.3F;

  bool haveHaptic = true;
  // The element's resting scale, recorded at the first press while it is still zero.
  Vec3 defaultScale{0};

  void OnPointerDown() override;
  void OnPointerUp() override;

 private:
  TweenHandle _tween;
};

}  // namespace popcomb
