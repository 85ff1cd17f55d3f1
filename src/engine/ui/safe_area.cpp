#include "engine/ui/safe_area.h"

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

void SafeArea::OnEnable() {
  Fit();
  Screen::Resized().Add(this, [this] { Fit(); });
}

void SafeArea::OnDisable() { Screen::Resized().RemoveAllOf(this); }

void SafeArea::Fit() const {
  const Ref<RectTransform> rect = RectOf(node);
  const Ref<Canvas> canvas = node->GetInParents<Canvas>();
  if (!rect || !canvas) return;
  // The parent covers the canvas, so the safe area as fractions of the canvas gives the anchors.
  const Rect root = canvas->RootRect();
  const Rect safe = Screen::SafeArea().Intersection(root);
  const Vec2 size = glm::max(root.Size(), Vec2(1));
  rect->SetAnchors({(safe.min - root.min) / size, (safe.max - root.min) / size, rect->Pivot()});
  rect->SetSizeDelta(Vec2(0));
  rect->SetAnchoredPosition(Vec2(0));
}

}  // namespace popcomb
