#include "play/level_effects_view.h"

#include "engine/render/particles.h"

namespace popcomb {
namespace {

// Over the bubbles, under the display.
constexpr int kEffectSortingOrder = 40;
constexpr Color kIce = Color::Hex(0xd8f4ff);

}  // namespace

Template PopRingTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Pop Ring");
    const Ref<ParticleEmitter> emitter = root->Add<ParticleEmitter>();
    emitter->destroysWhenDone = true;
    emitter->sortingOrder = kEffectSortingOrder;
    ParticleSettings& settings = emitter->system.settings;
    settings.duration = 0.05F;
    settings.bursts = {{0, 1}};
    settings.lifetime = {0.32F, 0.32F};
    settings.speed = {0, 0};
    settings.startSize = {0.9F, 0.9F};
    settings.sizeOverLife = Curve::Line(0.45F, 1.5F);
    settings.startColor = kWhite;
    settings.colorOverLife = Gradient{{0, kWhite}, {1, Color{1, 1, 1, 0}}};
    settings.sprite = Sprite("play/pop_ring");
  };
}

Template IceShardsTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Ice Shards");
    const Ref<ParticleEmitter> emitter = root->Add<ParticleEmitter>();
    emitter->destroysWhenDone = true;
    emitter->sortingOrder = kEffectSortingOrder;
    ParticleSettings& settings = emitter->system.settings;
    settings.duration = 0.1F;
    settings.bursts = {{0, 10}};
    settings.lifetime = {0.35F, 0.6F};
    settings.speed = {1, 2.6F};
    settings.spreadAngle = 180;
    settings.gravity = {0, -4, 0};
    settings.drag = 0.1F;
    settings.startSize = {0.08F, 0.16F};
    settings.sizeOverLife = Curve::Line(1, 0.4F);
    settings.startColor = kIce;
    settings.colorOverLife = Gradient{{0, kWhite}, {1, Color{1, 1, 1, 0}}};
    settings.sprite = Sprite("bubbles/sparkle");
  };
}

}  // namespace popcomb
