/*
 * Builds the fader's nodes under one root: a canvas over the whole window, the cover with its
 * alpha group, the flash image beside it, and the component that is handed both.
 */
#include "engine/ui/build.h"
#include "kit/palette.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {
namespace {

// Above every screen of every scene.
constexpr int kFaderSortingOrder = 30000;

}  // namespace

void BlackoutFaderTemplate(Ref<Node> root) {
  root->SetName("BlackoutFader");
  const Ref<Canvas> canvas = root->Add<Canvas>();
  canvas->sortingOrder = kFaderSortingOrder;
  canvas->coversWindow = true;
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());

  const Ref<Image> cover = NewBox(root, Kit::Palette::kNight, Anchors::Stretch());
  cover->node->SetName("Cover");
  const Ref<AlphaGroup> group = cover->node->Add<AlphaGroup>();
  group->alpha = 0;

  const Ref<Image> flash = NewBox(root, kWhite.WithAlpha(0), Anchors::Stretch());
  flash->node->SetName("Flash");
  // BlockTouches switches only the cover's group, so this sibling, stretched over the whole
  // window, has to stay out of raycasts by itself.
  flash->raycastTarget = false;

  const Ref<BlackoutFader> fader = root->Add<BlackoutFader>();
  fader->group = group;
  fader->image = flash;
}

}  // namespace popcomb
