/*
 * Tints and limits the short-lived bursts that catchers show: Make puts each copy under
 * effectPosition, so that node's child count is what IsFull measures.
 */
#include "shooting/catch_effect.h"

#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"

namespace popcomb {

void CupFxColorManager::InitColor(Color color) {
  constexpr float kLighter = 0.5F;
  if (mySprite) mySprite->color = Color{color.r + kLighter, color.g + kLighter, color.b + kLighter, color.a};
  if (myPS) myPS->system.settings.startColor = color;
}

// The test is strict: nine children still leave room, a tenth makes it full. Make does not ask, so
// the cap holds only where the caller checks first.
bool CatchEffect::IsFull() const {
  return effectPosition && static_cast<int>(effectPosition->Children().size()) > kMaxAlive;
}

void CatchEffect::Make(Color tint, bool isAtReferencePosition) const {
  if (!m_FxBallCollected || !effectPosition) return;
  const Ref<Node> fx = Instantiate(m_FxBallCollected, effectPosition);
  if (referenceEffectScale) {
    fx->SetLocalScale(referenceEffectScale->LocalScale());
    fx->SetLocalPosition(isAtReferencePosition ? referenceEffectScale->LocalPosition() : Vec3(0));
  }
  if (isAffectFXColor) {
    if (const Ref<CupFxColorManager> colour = fx->Get<CupFxColorManager>()) colour->InitColor(tint);
  }
  Destroy(fx, kLifeSeconds);
}

}  // namespace popcomb
