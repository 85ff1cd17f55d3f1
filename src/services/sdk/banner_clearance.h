// Keeps a screen's content clear of the banner ad: while a banner shows, the node's rectangle ends at the top of
// the banner's strip at the bottom of the safe area; otherwise it covers its parent whole. Put it on a child that
// stretches over the canvas, and the buttons the banner must not cover inside it.
#pragma once

#include "engine/scene/component.h"

namespace popcomb {

class BannerClearance final : public Component {
 public:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Fit();

  bool _isFitted = false;
  bool _isClear = false;
  float _safeBottom = 0;
};

}  // namespace popcomb
