/*
 * Joins a particle system to an interface element, giving it the element's matrix and tint.
 * OnFrame moves the particles on and DrawElement draws them.
 */
#include "engine/ui/ui_particles.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

void UIParticles::Emit(int count) { system.Emit(count, Emitter()); }

void UIParticles::OnEnable() {
  if (playsOnEnable) system.Play();
}

void UIParticles::OnFrame() {
  // A system that is not running leaves here, so the node is destroyed only in the frame where its
  // particles end.
  if (!system.IsAlive()) return;
  system.Advance(Time::RealDelta(), Emitter());
  if (destroysWhenDone && !system.IsAlive()) Destroy(node);
}

void UIParticles::DrawElement(const ElementDraw& draw) const { system.Draw(draw.list, draw.matrix, draw.Tint(color)); }

void UIParticles::CopyFrom(const Component& original) {
  const auto& particles = static_cast<const UIParticles&>(original);
  Element::CopyFrom(original);
  // Only the settings are copied, not the particles in flight.
  system.settings = particles.system.settings;
  playsOnEnable = particles.playsOnEnable;
  destroysWhenDone = particles.destroysWhenDone;
}

// In the canvas's units, where the list it draws into has them.
Mat4 UIParticles::Emitter() const {
  const Ref<RectTransform> rect = RectOf(node);
  return rect ? rect->CanvasMatrix() : node->WorldMatrix();
}

}  // namespace popcomb
