// The burst a catcher shows where it takes a ball, tinted in the ball's colour, and the component that tints it.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

class ParticleEmitter;
class SpriteRenderer;

class CupFxColorManager final : public Component {
 public:
  Ref<SpriteRenderer> mySprite;
  Ref<ParticleEmitter> myPS;

  // The flash takes a lighter tone of `color`, the particles the colour itself.
  void InitColor(Color color);
};

// What a catcher keeps of its effect: the template, where the copies go and the pose they take.
struct CatchEffect {
  static constexpr double kLifeSeconds = 1;
  // A catcher whose effects hold more than this many alive makes no more.
  static constexpr int kMaxAlive = 9;

  Template m_FxBallCollected;
  Ref<Node> effectPosition;
  Ref<Node> referenceEffectScale;
  bool isAffectFXColor = true;

  bool IsFull() const;
  // A copy under effectPosition with the reference's local scale, at its local position or at zero; tinted when
  // asked; gone after a second.
  void Make(Color tint, bool isAtReferencePosition) const;
};

}  // namespace popcomb
