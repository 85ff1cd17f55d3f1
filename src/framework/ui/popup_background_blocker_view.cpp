#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/popup_background_blocker.h"
#include "kit/palette.h"

namespace popcomb::Ombrelix {

void BuildPopupBackgroundBlocker(Ref<Node> root) {
  root->SetName("BackgroundBlocker");
  const Ref<RectTransform> rect = root->GetOrAdd<RectTransform>();
  rect->SetAnchors(Anchors::Stretch());
  rect->SetSizeDelta(Vec2(0));
  // The kit's dim, so the game under a popup keeps its shapes but not its pull.
  root->Add<Image>()->color = Kit::Palette::kDim;
  root->Add<PopupBackgroundBlocker>();
}

}  // namespace popcomb::Ombrelix
