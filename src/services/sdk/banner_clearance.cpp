/*
 * Moves the bottom edge of a node's rectangle up while a banner shows and back down when it goes.
 * Each frame compares the banner and safe area with the last fit, and the layout is written only
 * on a difference.
 */
#include "services/sdk/banner_clearance.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "platform/publisher_services.h"
#include "services/sdk/orvane.h"

namespace popcomb {

void BannerClearance::OnEnable() {
  // Forces a fresh fit, even if banner and safe area look the same as before.
  _isFitted = false;
  Fit();
}

void BannerClearance::OnFrame() { Fit(); }

void BannerClearance::Fit() {
  const Ref<RectTransform> rect = RectOf(node);
  const Ref<Canvas> canvas = node->GetInParents<Canvas>();
  if (!rect || !canvas) return;
  const bool isClear = Orvane::IsBannerShowing();
  // The banner stands on the safe area's bottom edge, as a fraction of the canvas.
  const Rect root = canvas->RootRect();
  const Rect safe = Screen::SafeArea().Intersection(root);
  // A safe area starting 50 units above the bottom of a 1000 unit canvas gives 0.05. The lower
  // bound of 1 avoids dividing by zero on a canvas without height.
  const float safeBottom = isClear ? (safe.min.y - root.min.y) / std::max(root.Size().y, 1.0F) : 0;
  if (_isFitted && isClear == _isClear && safeBottom == _safeBottom) return;
  _isFitted = true;
  _isClear = isClear;
  _safeBottom = safeBottom;
  rect->SetAnchors({{0, safeBottom}, {1, 1}, rect->Pivot()});
  rect->SetOffsets({0, isClear ? kBannerStripHeight : 0}, Vec2(0));
}

}  // namespace popcomb
