// What a contact callback and a ray tell about a touch between two 3D colliders.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace popcomb {

class Body3D;
class Collider3D;

// Seen from `collider`, the one whose node gets the callback.
struct Contact3D {
  Ref<Collider3D> collider;
  Ref<Collider3D> other;
  // Empty when the other collider is static.
  Ref<Body3D> otherBody;
  // The middle of the touching points; zero at the end of a contact.
  Vec3 point{0, 0, 0};
  // Points from the other collider into this one; zero at the end of a contact.
  Vec3 normal{0, 0, 0};
  // This collider's velocity at the point minus the other's, as they went into the step that told it.
  Vec3 relativeVelocity{0, 0, 0};
};

// One collider met by a ray.
struct RaycastHit3D {
  Ref<Collider3D> collider;
  Vec3 point{0, 0, 0};
  // Out of the collider's surface at the point; against the ray for one that the ray starts inside.
  Vec3 normal{0, 0, 0};
  // Along the ray, 0 for a collider that the ray starts inside.
  float distance = 0;
};

}  // namespace popcomb
