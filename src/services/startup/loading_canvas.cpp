/*
 * Drives the bar and the two labels of the loading screen. SetProgress and GlideTo both stop the
 * bar's running tween first, so the latest call decides where it goes, while the dots run in a
 * routine of their own. A bar or label that is not set is skipped.
 */
#include "services/startup/loading_canvas.h"

#include <array>
#include <string>

#include "engine/core/version.h"

namespace popcomb {
namespace {

constexpr std::array<const char*, 3> kLoadingTexts = {"Loading.", "Loading..", "Loading..."};

}  // namespace

void LoadingCanvas::SetProgress(float progress, bool animate) {
  if (!slider) return;
  KillTweens(slider);
  if (!animate) {
    slider->SetFill(progress);
    return;
  }
  const Ref<Kit::Progress> bar = slider;
  Tween(bar).Value([bar] { return bar->Fill(); }, [bar](float value) { bar->SetFill(value); }, progress, kBarSeconds);
}

void LoadingCanvas::GlideTo(float progress, float seconds) {
  if (!slider) return;
  KillTweens(slider);
  const Ref<Kit::Progress> bar = slider;
  Tween(bar)
      .Value([bar] { return bar->Fill(); }, [bar](float value) { bar->SetFill(value); }, progress, seconds)
      .Ease(Ease::Linear);
}

// Without a bar this gives 0, the same as an empty one.
float LoadingCanvas::Progress() const { return slider ? slider->Fill() : 0; }

void LoadingCanvas::OnFirstFrame() {
  if (versionText) versionText->text = "v" + std::string(AppVersion());
  StartRoutine(CountDots());
}

Routine LoadingCanvas::CountDots() {
  // The step runs 0, 1, 2 and back to 0, so the loop has no end of its own.
  for (size_t step = 0;; step = (step + 1) % kLoadingTexts.size()) {
    if (loadingText) loadingText->text = kLoadingTexts[step];
    co_await RealSeconds(kDotSeconds);
  }
}

}  // namespace popcomb
