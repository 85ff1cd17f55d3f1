// Particles drawn by a canvas, in screen units among the other elements: reward bursts and sparkles on popups.
// They run on real time, so a paused game still shows them.
//
//   auto burst = NewPanel(popup, Anchors::Center())->Add<UIParticles>();
//   burst->system.settings.bursts = {{0, 40}};
#pragma once

#include "engine/render/particles.h"
#include "engine/ui/element.h"

namespace popcomb {

class UIParticles final : public Element {
 public:
  UIParticles() { raycastTarget = false; }

  ParticleSystem system;
  bool playsOnEnable = true;
  // The node is destroyed once the system has stopped and its last particle has gone.
  bool destroysWhenDone = false;

  void Play() { system.Play(); }
  void Stop() { system.Stop(); }
  void Emit(int count);

  void OnEnable() override;
  void OnFrame() override;
  void DrawElement(const ElementDraw& draw) const override;
  void CopyFrom(const Component& original) override;

 private:
  Mat4 Emitter() const;
};

}  // namespace popcomb
