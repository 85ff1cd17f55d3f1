// One-off bursts of particles: the sparks, flames and puffs that the level's effects play once and forget.
// Every burst of the level is made the same way (one short emission at its start, fading from white to nothing,
// drawn over the bubbles); only its sprite, count and the few numbers of its motion differ.
//
//   ParticleSettings& settings = Kit::Burst(root, "boosters/spark", 18, kEffectOrder);
//   settings.speed = {1.5F, 3.5F};
#pragma once

#include <string_view>

#include "engine/render/particles.h"
#include "engine/scene/node.h"

namespace popcomb::Kit {

// How the burst ends: a template copy goes when its particles are gone; a burst kept on an object waits to play
// again.
enum BurstEnd { RemovesItself, StaysForReplay };

// Adds the emitter to `node` and returns its settings for the rest of the look.
ParticleSettings& Burst(Ref<Node> node, std::string_view sprite, int count, int sortingOrder,
                        BurstEnd end = RemovesItself);

}  // namespace popcomb::Kit
