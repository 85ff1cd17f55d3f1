// The loading screen: a progress bar, the game's version and a "Loading." that counts its dots.
#pragma once

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "kit/progress_bar.h"

namespace popcomb {

class LoadingCanvas final : public Component {
 public:
  // How long the bar takes to a new value.
  static constexpr float kBarSeconds = 0.25F;
  // Each step of the dots, in real time.
  static constexpr double kDotSeconds = 0.5;

  // Set by the view.
  Ref<Kit::Progress> slider;
  Ref<Label> versionText;
  Ref<Label> loadingText;

  // Stops the bar where it is and sends it to `progress`, 0 to 1: gliding, or at once.
  void SetProgress(float progress, bool animate);
  // The same over `seconds`, without an ease, as a bar that fills at a steady pace.
  void GlideTo(float progress, float seconds);
  float Progress() const;

  void OnFirstFrame() override;

 private:
  Routine CountDots();
};

// The loading scene's canvas with its screen.
void BuildLoadingCanvas(Ref<Node> parent);

}  // namespace popcomb
