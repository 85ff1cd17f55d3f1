#include "debug/fps_pop.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "levels/level_manager.h"

namespace popcomb {

std::string FpsCaption(float framesPerSecond) {
  // nearbyint rounds halves to even in the default rounding mode.
  return fmt::format("FPS :{}", static_cast<long long>(std::nearbyint(framesPerSecond)));
}

std::string TimeScaleCaption(float timeScale) { return fmt::format("Time Scale :{}", timeScale); }

void FPSPop::InjectFields(Ombrelix::Injector& in) {
  in(_levelManager);
  in(_uIFrame);
}

void FPSPop::OnCreated() {
  if (closeButton) closeButton->onClick.Add(this, [this] { UI_Close(); });
}

void FPSPop::OnOpening() { _routine = StartRoutine(Measure()); }

void FPSPop::OnClosing() { _routine.Stop(); }

Routine FPSPop::Measure() {
  // On real time: the overlay keeps reading while the game is paused at time scale 0.
  co_await RealSeconds(0.1);
  while (true) {
    const float frame = Time::RealDelta();
    if (frame > 0) count = 1 / frame;
    if (fpsText) fpsText->text = FpsCaption(count);
    if (timeScaleText) timeScaleText->text = TimeScaleCaption(Time::Scale());
    co_await RealSeconds(0.5);
    co_await RealSeconds(0.1);
  }
}

void OpenFpsPopIfCheatsOn(Ref<Ombrelix::UIFrame> frame, bool isCheatsOn) {
  if (!isCheatsOn || !frame || !frame->IsInitialized() || frame->IsVisible<FPSPop>()) return;
  frame->Open<FPSPop>();
}

}  // namespace popcomb
