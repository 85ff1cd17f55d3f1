// The frame-rate overlay: the frames per second and the engine's time scale, refreshed twice a second while it
// is open. The cheat popups switch it; the home tab and the level's display open it again when they start while
// the level manager's cheat switch is set.
#pragma once

#include <string>

#include "engine/motion/routine.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "kit/button.h"

namespace popcomb {

class LevelManager;

// "FPS :" with the rate rounded to the nearest whole number, halves to even.
std::string FpsCaption(float framesPerSecond);
std::string TimeScaleCaption(float timeScale);

class FPSPop final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  // Set by the view.
  Ref<Label> fpsText;
  Ref<Label> timeScaleText;
  Ref<popcomb::Button> closeButton;
  // The last measured frames per second.
  float count = 0;

  void InjectFields(Ombrelix::Injector& in) override;

 protected:
  void OnCreated() override;
  void OnOpening() override;
  void OnClosing() override;

 private:
  Routine Measure();

  Ref<LevelManager> _levelManager;
  Ref<Ombrelix::UIFrame> _uIFrame;
  RoutineHandle _routine;
};

// Opens the overlay on the frame when the cheat switch is set, and it is not open yet.
void OpenFpsPopIfCheatsOn(Ref<Ombrelix::UIFrame> frame, bool isCheatsOn);

Ombrelix::ScreenTemplate FPSPopTemplate();

}  // namespace popcomb
