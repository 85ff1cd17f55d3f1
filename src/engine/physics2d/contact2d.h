// What a contact callback and a query tell about a touch between two colliders.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace popcomb {

class Body2D;
class Collider2D;

// Seen from `collider`, the one whose node gets the callback.
struct Contact2D {
  Ref<Collider2D> collider;
  Ref<Collider2D> other;
  // Empty when the other collider is static.
  Ref<Body2D> otherBody;
  Vec2 point;
  // Points from the other collider into this one; zero at the end of a contact.
  Vec2 normal;
  // This collider's velocity at the point minus the other's, when the touch began.
  Vec2 relativeVelocity;
};

// One collider met by a cast or a ray.
struct CastHit2D {
  Ref<Collider2D> collider;
  // Where the cast shape touches the collider's surface.
  Vec2 point;
  // Out of the collider's surface at the point.
  Vec2 normal;
  // Along the cast, 0 for a collider that the cast starts inside; fraction is distance over the cast's length.
  float distance = 0;
  float fraction = 0;
};

}  // namespace popcomb
