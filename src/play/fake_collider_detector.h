// The floor under the grid: every ball that falls onto it earns one star, a short moment after it lands. It is
// switched off on levels whose balls fall into cups instead.
#pragma once

#include "engine/physics2d/contact2d.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

class FakeColliderDetector final : public Component {
 public:
  static inline Ref<FakeColliderDetector> Instance;
  static constexpr double kStarDelay = 0.15;
  static constexpr float kFlashSeconds = 1;
  static constexpr float kMassFactor = 5;

  // Kept with the scene; nothing plays it.
  Template effectOnContact;

  void OnWake() override;
  void OnDestroy() override;
  void OnContactBegin(const Contact2D& contact) override;
  // The drain between the ramps is a band that falling bubbles pass through: passing it is landing there.
  void OnTriggerEnter(Ref<Collider2D> other) override;

 private:
  void Landed(const Ref<Collider2D>& other);
};

}  // namespace popcomb
