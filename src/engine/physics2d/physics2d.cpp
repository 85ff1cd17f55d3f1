/*
 * Carries out the public 2D physics calls on the run's one PhysicsWorld2D. Queries first sync the
 * world with the nodes, then take broad-phase candidates, filter them by layer and test the exact
 * shapes from geometry2d. Raycast and OverlapPoint are the circle queries with radius 0.
 * DispatchPointer remembers the pressed collider in the world, so that the end of a touch reaches
 * the node where it began.
 */
#include "engine/physics2d/physics2d.h"

#include <box2d/box2d.h>

#include "engine/physics2d/world2d.h"

namespace popcomb::Physics2D {
namespace {

using detail::PhysicsWorld2D;

// Layer n is bit n of the mask: a mask of 4 lets through layer 2 alone.
bool IsOnLayers(const Collider2D& collider, LayerMask layers) { return (layers >> collider.node->Layer()) & 1U; }

// `min` and `max` must enclose the shape, since a collider outside them is not tested at all.
// Candidates keep the order of creation, and so does the result.
std::vector<Ref<Collider2D>> Overlapping(const detail::WorldShape& shape, Vec2 min, Vec2 max, LayerMask layers) {
  PhysicsWorld2D& world = PhysicsWorld2D::Get();
  world.SyncIfStale();
  std::vector<Ref<Collider2D>> found;
  for (Collider2D* collider : world.Candidates(min, max)) {
    if (IsOnLayers(*collider, layers) && detail::Overlaps(world.ShapeOf(*collider), shape)) {
      found.emplace_back(collider);
    }
  }
  return found;
}

}  // namespace

Vec2 Gravity() {
  const b2Vec2 gravity = PhysicsWorld2D::Get().World().GetGravity();
  return {gravity.x, gravity.y};
}

void SetGravity(Vec2 gravity) { PhysicsWorld2D::Get().World().SetGravity({gravity.x, gravity.y}); }

bool LayersCollide(int layerA, int layerB) { return PhysicsWorld2D::Get().LayersCollide(layerA, layerB); }

void SetLayersCollide(int layerA, int layerB, bool collide) {
  PhysicsWorld2D::Get().SetLayersCollide(layerA, layerB, collide);
}

void CircleCast(std::vector<CastHit2D>& hits, Vec2 origin, float radius, Vec2 direction, float distance,
                LayerMask layers) {
  // Cleared before the early return, so a zero direction or negative distance leaves an empty list
  // and not the last cast's hits.
  hits.clear();
  const float length = glm::length(direction);
  if (length <= 0 || distance < 0) return;
  const Vec2 unit = direction / length;
  PhysicsWorld2D& world = PhysicsWorld2D::Get();
  world.SyncIfStale();
  const Vec2 end = origin + unit * distance;
  // The box spans both ends of the path, whichever way it runs, and is widened by the radius on
  // each side.
  for (Collider2D* collider : world.Candidates(glm::min(origin, end) - radius, glm::max(origin, end) + radius)) {
    if (!IsOnLayers(*collider, layers)) continue;
    const auto hit = detail::SweepCircle(world.ShapeOf(*collider), origin, radius, unit, distance);
    if (!hit) continue;
    // The last value is the share of the path covered: a hit at 2 of 8 gives 0.25. A cast of no
    // length gives 0 and avoids the division.
    CastHit2D found{collider, hit->point, hit->normal, hit->distance, distance > 0 ? hit->distance / distance : 0};
    // Candidates come in the order the colliders were made, which breaks ties: each goes after those no further.
    // The lists are short, and sorting in place needs no buffer, as a stable sort would.
    auto place = hits.end();
    while (place != hits.begin() && (place - 1)->distance > found.distance) --place;
    // With hits at 1 and 3, a new one at 1 goes between them, behind its equal.
    hits.insert(place, found);
  }
}

void Raycast(std::vector<CastHit2D>& hits, Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  CircleCast(hits, origin, 0, direction, distance, layers);
}

std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  detail::WorldShape circle;
  circle.center = center;
  circle.radius = radius;
  return Overlapping(circle, center - radius, center + radius, layers);
}

std::vector<Ref<Collider2D>> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
  detail::WorldShape box;
  box.isCircle = false;
  box.center = center;
  box.cornerCount = 4;
  const float cosine = std::cos(Radians(degrees));
  const float sine = std::sin(Radians(degrees));
  const Vec2 half = size * 0.5F;
  const std::array<Vec2, 4> corners{Vec2(-half.x, -half.y), Vec2(half.x, -half.y), Vec2(half.x, half.y),
                                    Vec2(-half.x, half.y)};
  // The bounds start at the center, which lies within the box, and grow to take in each turned
  // corner.
  Vec2 min = center;
  Vec2 max = center;
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner = corners[i];
    // Turns the corner anticlockwise about the center: at 90 degrees (1,0.5) becomes (-0.5,1).
    box.corners[i] = center + Vec2(corner.x * cosine - corner.y * sine, corner.x * sine + corner.y * cosine);
    min = glm::min(min, box.corners[i]);
    max = glm::max(max, box.corners[i]);
  }
  return Overlapping(box, min, max, layers);
}

std::vector<Ref<Collider2D>> OverlapPoint(Vec2 point, LayerMask layers) { return OverlapCircle(point, 0, layers); }

void Step() { PhysicsWorld2D::Get().Step(); }

void ApplyDrawOffsets() { PhysicsWorld2D::Get().ApplyDrawOffsets(); }

void DispatchPointer(Vec2 worldPoint, bool began, bool ended) {
  PhysicsWorld2D& world = PhysicsWorld2D::Get();
  if (began) {
    // Nearest to the viewer is the lowest z; among equals the one made last, which is drawn over the others.
    Ref<Collider2D> top;
    float topDepth = 0;
    for (const Ref<Collider2D> collider : OverlapPoint(worldPoint)) {
      const float depth = collider->node->Position().z;
      // Candidates come oldest first, so accepting an equal depth lets the later collider replace
      // the earlier one.
      if (!top || depth <= topDepth) {
        top = collider;
        topDepth = depth;
      }
    }
    // Stored even when empty, so a touch that begins on nothing cannot later release an older
    // press.
    world.pressed = top;
    if (top) detail::TellComponents(top->node, [](Component& component) { component.OnPointerDown(); });
  }
  if (ended) {
    // Emptied before the components are called, so they already find no press in progress. When
    // `began` and `ended` are both set, the press above is released in this same call.
    const Ref<Collider2D> pressed = std::exchange(world.pressed, {});
    if (pressed) detail::TellComponents(pressed->node, [](Component& component) { component.OnPointerUp(); });
  }
}

}  // namespace popcomb::Physics2D
