/*
 * Keeps a single frame-rate overlay and writes the figures it is given into the labels, while the
 * button handlers show and hide its panels.
 */
#include "services/fps/adaptive_fps_canvas_manager.h"

#include <fmt/format.h>

#include "kit/palette.h"

namespace popcomb {
namespace {

constexpr Color kReachedColor = Color::Hex(0x3cd05a);
constexpr Color kMissedColor = Color::Hex(0xe8423a);

}  // namespace

void AdaptiveFPSCanvasManager::OnWake() {
  // The first overlay stays for the run.
  if (Instance && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void AdaptiveFPSCanvasManager::OnClickOpenSpecs() { specsPanel->SetActive(true); }
void AdaptiveFPSCanvasManager::OnClickCloseSpecs() { specsPanel->SetActive(false); }

void AdaptiveFPSCanvasManager::OnClickHideShow() {
  // Opacity is the only record of the state. A click at 1 sets 0.25 and hides the data; the next
  // finds 0.25 and restores both. Fading this alpha elsewhere would upset the toggle, since even
  // 0.9 counts as hidden.
  const bool isShown = hideShowBtnCanvasGroup->alpha == 1;
  hideShowBtnCanvasGroup->alpha = isShown ? kHiddenOpacity : 1;
  debugmenuDataParent->SetActive(!isShown);
}

void AdaptiveFPSCanvasManager::ShowCap(const std::string& prefix, int cap) {
  fpsCapTxt->text = prefix + fmt::to_string(cap);
}

void AdaptiveFPSCanvasManager::ShowTarget(int target, bool isReached) {
  fpsTargetTxt->text = "FPS Target:" + fmt::to_string(target);
  fpsTargetTxt->style.color = isReached ? kReachedColor : kMissedColor;
}

void AdaptiveFPSCanvasManager::ShowSpecs(const std::string& text) { specsText->text = text; }

}  // namespace popcomb
