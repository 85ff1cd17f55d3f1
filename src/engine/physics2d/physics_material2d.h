// How a collider's surface feels: how it grips and how it bounces.
#pragma once

namespace popcomb {

struct PhysicsMaterial2D {
  float friction = 0.4F;
  // 0 keeps nothing of the speed into the surface; 1 bounces back at full speed.
  float bounciness = 0;
  bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace popcomb
