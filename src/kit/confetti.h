// Confetti of the game's colours, thrown up from a point of the interface and falling back: one emitter a colour
// under a holder, each thrown once whenever the holder is shown.
//
//   const Ref<Node> confetti = NewPanel(parent, Anchors::Center(), Vec2(10), Vec2(0), "Confetti");
//   Kit::AddConfetti(confetti, {.perColour = 18, .speed = {900, 1700}, .spreadAngle = 75});
//   confetti->SetActive(false);  // each showing throws it again
#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/render/particles.h"
#include "engine/scene/node.h"

namespace popcomb::Kit {

// The kit's five confetti colours: red, gold, green, blue, violet.
std::span<const Color> ConfettiColours();

struct ConfettiThrow {
  int perColour = 12;
  Spread lifetime{1, 1.6F};
  Spread speed{600, 1100};
  float spreadAngle = 60;
  float gravity = -1300;
  Spread size{22, 34};
  std::span<const Color> colours = ConfettiColours();
};

void AddConfetti(Ref<Node> holder, const ConfettiThrow& how);

}  // namespace popcomb::Kit
