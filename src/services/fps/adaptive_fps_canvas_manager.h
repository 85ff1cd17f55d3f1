// The frame-rate overlay for testers: the current cap and target, and on request the device's figures and
// grade. The adaptive frame rate makes it when its settings ask for the debug menu, and it stays for the run.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_screen.h"

namespace popcomb {

class AdaptiveFPSCanvasManager final : public Ombrelix::UIScreen<> {
 public:
  static inline Ref<AdaptiveFPSCanvasManager> Instance;
  // The opacity of the hide-show button while the data is hidden.
  static constexpr float kHiddenOpacity = 0.25F;

  Ref<Label> fpsCapTxt;
  Ref<Label> fpsTargetTxt;
  Ref<Label> specsText;
  Ref<Node> specsPanel;
  // Its opacity tells whether the data is shown.
  Ref<AlphaGroup> hideShowBtnCanvasGroup;
  Ref<Node> debugmenuDataParent;

  void OnClickOpenSpecs();
  void OnClickCloseSpecs();
  void OnClickHideShow();

  // For the manager: `prefix` is "FPS Cap:" or "Drop FPS Cap:"; the target is green when it is reached.
  void ShowCap(const std::string& prefix, int cap);
  void ShowTarget(int target, bool isReached);
  void ShowSpecs(const std::string& text);

  void OnWake() override;
};

// The overlay's view, on the node that gets the screen; usable as a screen template.
void BuildAdaptiveFPSCanvas(Ref<Node> root);
// The overlay on a canvas of its own that outlives scene loads: the adaptive frame rate's default template.
void BuildAdaptiveFPSOverlay(Ref<Node> root);

}  // namespace popcomb
