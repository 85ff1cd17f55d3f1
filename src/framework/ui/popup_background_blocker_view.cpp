#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/popup_background_blocker.h"

namespace popcomb::Ombrelix {
namespace {
constexpr Color kBlockerColor{0.172F, 0.109F, 0.313F, 0.9F};
}  // namespace

void BuildPopupBackgroundBlocker(Ref<Node> root) {
  root->SetName("BackgroundBlocker");
  const Ref<RectTransform> rect = root->GetOrAdd<RectTransform>();
  rect->SetAnchors(Anchors::Stretch());
  rect->SetSizeDelta(Vec2(0));
  // A deep violet veil: the game under a popup keeps its shapes but not its pull.
  root->Add<Image>()->color = kBlockerColor;
  root->Add<PopupBackgroundBlocker>();
}

}  // namespace popcomb::Ombrelix
