/*
 * Runs a node's scale and alpha tweens side by side as one sequence. Each call first kills the
 * node's running tweens, so a Hide during a Show takes over instead of fighting it.
 */
#include "engine/ui/transitions.h"

#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"

namespace popcomb {

TweenHandle Show(Ref<Node> node, Action done) {
  if (!node) return {};
  KillTweens(node);
  node->SetActive(true);
  const Ref<AlphaGroup> group = node->GetOrAdd<AlphaGroup>();
  group->alpha = 0;
  node->SetLocalScale(kShowFromScale);
  // The fade ends after 0.3 * 0.6 = 0.18 seconds, while the scale is still springing.
  return Tween(node)
      .Sequence()
      .Then(Tween(node).Scale(1, kShowSeconds).Ease(Ease::OutBack))
      .With(Tween(node).Fade(1, kShowSeconds * 0.6F))
      .Unscaled()
      .OnComplete([node, group, done = std::move(done)] {
        if (group) group->alpha = 1;
        if (node) node->SetLocalScale(1);
        if (done) done();
      });
}

TweenHandle Hide(Ref<Node> node, Action done) {
  if (!node) return {};
  KillTweens(node);
  const Ref<AlphaGroup> group = node->GetOrAdd<AlphaGroup>();
  return Tween(node)
      .Sequence()
      .Then(Tween(node).Scale(kShowFromScale, kHideSeconds).Ease(Ease::InBack))
      .With(Tween(node).Fade(0, kHideSeconds))
      .Unscaled()
      .OnComplete([node, group, done = std::move(done)] {
        if (node) {
          node->SetActive(false);
          // Put back only once the node is inactive, so the jump to full size is not seen.
          node->SetLocalScale(1);
        }
        if (group) group->alpha = 1;
        if (done) done();
      });
}

}  // namespace popcomb
