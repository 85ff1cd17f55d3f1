// The first scene: it only sets the frame rate and hands over to "Loading", which replaces it.
#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

class InitialScene final : public Component {
 public:
  static constexpr int kFrameRate = 60;

  void OnFirstFrame() override;

 private:
  Routine LoadLoadingScene();
};

}  // namespace popcomb
