/*
 * Adds an emitter to a node, gives it the look the bursts share and returns a reference into that
 * emitter's settings, which the caller adjusts while the emitter lives.
 */
#include "kit/burst.h"

#include "engine/assets/sprite.h"

namespace popcomb::Kit {
namespace {

constexpr float kEmitSeconds = 0.1F;
constexpr Color kFadedWhite{1, 1, 1, 0};

}  // namespace

ParticleSettings& Burst(Ref<Node> node, std::string_view sprite, int count, int sortingOrder, BurstEnd end) {
  const Ref<ParticleEmitter> emitter = node->Add<ParticleEmitter>();
  emitter->destroysWhenDone = end == RemovesItself;
  emitter->sortingOrder = sortingOrder;
  ParticleSettings& settings = emitter->system.settings;
  settings.duration = kEmitSeconds;
  // The whole count is emitted at time 0.
  settings.bursts = {{0, count}};
  settings.spreadAngle = 180;
  settings.startColor = kWhite;
  settings.colorOverLife = Gradient{{0, kWhite}, {1, kFadedWhite}};
  // With an empty name the emitter keeps the sprite setting it was created with.
  if (!sprite.empty()) settings.sprite = Sprite(sprite);
  return settings;
}

}  // namespace popcomb::Kit
