/*
 * Builds two particle effects on top of Kit::Burst, both at the same sorting order. Each template
 * holds only a function, so the node is named and its particles are set up when that function runs
 * on a root.
 */
#include "play/level_effects_view.h"

#include "engine/render/particles.h"
#include "kit/burst.h"

namespace popcomb {
namespace {

// Over the bubbles, under the display.
constexpr int kEffectSortingOrder = 40;
constexpr Color kIce = Color::Hex(0xd8f4ff);

}  // namespace

Template PopRingTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Pop Ring");
    // Kept as a reference, because changes to a copy would not reach the burst.
    ParticleSettings& settings = Kit::Burst(root, "play/pop_ring", 1, kEffectSortingOrder);
    settings.duration = 0.05F;
    settings.lifetime = {0.32F, 0.32F};
    settings.speed = {0, 0};
    // The single particle stands still; the size curve alone makes it spread.
    settings.startSize = {0.9F, 0.9F};
    settings.sizeOverLife = Curve::Line(0.45F, 1.5F);
  };
}

Template IceShardsTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Ice Shards");
    ParticleSettings& settings = Kit::Burst(root, "bubbles/sparkle", 10, kEffectSortingOrder);
    settings.lifetime = {0.35F, 0.6F};
    settings.speed = {1, 2.6F};
    settings.gravity = {0, -4, 0};
    settings.drag = 0.1F;
    settings.startSize = {0.08F, 0.16F};
    settings.sizeOverLife = Curve::Line(1, 0.4F);
    settings.startColor = kIce;
  };
}

}  // namespace popcomb
