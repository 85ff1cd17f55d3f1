// How a 3D collider's surface feels: how it grips, how it lets a ball roll on, and how it bounces.
#pragma once

namespace popcomb {

struct PhysicsMaterial3D {
  float friction = 0.4F;
  // Slows a ball rolling on the surface; without it a ball on a flat table never comes to rest.
  float rollingFriction = 0;
  // 0 keeps nothing of the speed into the surface; 1 bounces back at full speed.
  float bounciness = 0;
  bool operator==(const PhysicsMaterial3D&) const = default;
};

}  // namespace popcomb
