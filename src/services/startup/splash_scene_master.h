// A splash scene's start, for a scene that carries one: it writes the legacy first-run keys, sets the mixer's
// effects and music groups from them, and goes on to the next scene through the fader. No scene of the start
// carries it: its first run silences the music ("musicMuted" 0), and no screen of the game undoes that.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {

class SplashSceneMaster final : public Component {
 public:
  static constexpr int kFrameRate = 60;
  static constexpr int kFirstPastRank = 17023;
  // The mixer's groups in decibels: audible, and as good as silent.
  static constexpr float kAudibleDecibels = 0;
  static constexpr float kSilentDecibels = -100;

  Ref<BlackoutFader> fader;
  std::string nextScene;

  // Time runs while the game shows and stands still while it is hidden.
  void OnHideUnity(bool isGameShown);

  void OnFirstFrame() override;
};

}  // namespace popcomb
