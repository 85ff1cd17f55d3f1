// A sprite that fades in, stays, fades out and stays away, for ever: a soft blinking hint.
#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/tinted.h"

namespace popcomb::Ombrelix {

class AlphaLoop final : public Component {
 public:
  static constexpr float kFadeSeconds = 1;

  float delayToStayOn = 2;
  float delayToStayOff = 1;
  // Its own node's when empty.
  Ref<Tinted> mySprite;

  void OnFirstFrame() override;

 private:
  Routine Loop();
};

}  // namespace popcomb::Ombrelix
