// Triggers: Box2D's sensors see only where shapes end a step, so what a moving shape swept through since the last
// step is found here, over Box2D's broad phase.
#include "engine/physics2d/world2d.h"

#include <set>

namespace popcomb::detail {

WorldShape PhysicsWorld2D::ShapeOf(const Collider2D& collider) const {
  WorldShape shape;
  const b2Transform& transform = collider._fixture->GetBody()->GetTransform();
  const b2Shape* own = collider._fixture->GetShape();
  if (own->GetType() == b2Shape::e_circle) {
    const auto* circle = static_cast<const b2CircleShape*>(own);
    shape.center = FromB2(b2Mul(transform, circle->m_p));
    shape.radius = circle->m_radius;
    return shape;
  }
  const auto* polygon = static_cast<const b2PolygonShape*>(own);
  shape.isCircle = false;
  shape.center = FromB2(b2Mul(transform, polygon->m_centroid));
  shape.cornerCount = std::min(polygon->m_count, 4);
  for (int i = 0; i < shape.cornerCount; ++i) shape.corners[i] = FromB2(b2Mul(transform, polygon->m_vertices[i]));
  return shape;
}

const std::vector<Collider2D*>& PhysicsWorld2D::Candidates(Vec2 min, Vec2 max) {
  struct Query final : b2QueryCallback {
    explicit Query(std::vector<Collider2D*>& into) : found(into) { found.clear(); }
    std::vector<Collider2D*>& found;
    bool ReportFixture(b2Fixture* fixture) override {
      found.push_back(ColliderOf(fixture));
      return true;
    }
  } query(_candidates);
  b2AABB box;
  box.lowerBound = ToB2(min);
  box.upperBound = ToB2(max);
  _world.QueryAABB(&query, box);
  std::sort(query.found.begin(), query.found.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->_serial < b->_serial; });
  query.found.erase(std::unique(query.found.begin(), query.found.end()), query.found.end());
  return query.found;
}

bool PhysicsWorld2D::Crossed(const Collider2D& mover, const Collider2D& other) const {
  // Relative to the other, which is taken where it is now.
  const Vec2 otherTravel = other.WorldCenter() - other._sweepStart;
  const WorldShape moverShape = ShapeOf(mover);
  const WorldShape otherShape = ShapeOf(other);
  const Vec2 travel = (mover.WorldCenter() - mover._sweepStart) - otherTravel;
  const float length = glm::length(travel);
  if (length <= 0) return false;
  if (moverShape.isCircle) {
    return SweepCircle(otherShape, moverShape.center - travel, moverShape.radius, travel / length, length).has_value();
  }
  if (otherShape.isCircle) {
    return SweepCircle(moverShape, otherShape.center + travel, otherShape.radius, -travel / length, length).has_value();
  }
  // Two boxes: samples no further apart than half the smaller box.
  const auto smallest = [](const WorldShape& box) {
    return std::min(glm::distance(box.corners[0], box.corners[1]), glm::distance(box.corners[1], box.corners[2]));
  };
  const float spacing = std::max(0.5F * std::min(smallest(moverShape), smallest(otherShape)), 1e-3F);
  const int samples = std::min(CeilToInt(length / spacing), 256);
  for (int i = 1; i < samples; ++i) {
    if (Overlaps(Translated(moverShape, -travel * (1 - static_cast<float>(i) / samples)), otherShape)) return true;
  }
  return false;
}

void PhysicsWorld2D::FindTriggers() {
  std::set<Pair> seen;
  for (Collider2D* mover : _colliders) {
    if (!mover || !mover->_fixture) continue;
    // Resting bodies and static colliders that stayed put cannot have entered anything new.
    const b2Body* frame = mover->_fixture->GetBody();
    const bool isStatic = frame->GetType() == b2_staticBody;
    if (!std::exchange(mover->_isMovedStatic, false) && (isStatic || !frame->IsAwake())) continue;
    const Vec2 start = mover->_sweepStart;
    const Vec2 end = mover->WorldCenter();
    b2AABB box = mover->_fixture->GetAABB(0);
    const Vec2 min = glm::min(FromB2(box.lowerBound), FromB2(box.lowerBound) + start - end);
    const Vec2 max = glm::max(FromB2(box.upperBound), FromB2(box.upperBound) + start - end);
    for (Collider2D* other : Candidates(min, max)) {
      if (other == mover || !other->_fixture) continue;
      if (!mover->_isTrigger && !other->_isTrigger) continue;
      if (other->_fixture->GetBody() == mover->_fixture->GetBody()) continue;
      // Two shapes that neither the physics nor each other can move apart: a grid's bubbles would all be
      // inside their neighbours.
      const b2BodyType moverType = mover->_fixture->GetBody()->GetType();
      const b2BodyType otherType = other->_fixture->GetBody()->GetType();
      if (moverType != b2_dynamicBody && moverType == otherType) continue;
      if (!LayersCollide(mover->node->Layer(), other->node->Layer())) continue;
      Collider2D* a = mover->_serial < other->_serial ? mover : other;
      Collider2D* b = a == mover ? other : mover;
      const Pair key{a->_serial, b->_serial};
      if (!seen.insert(key).second || _inside.contains(key)) continue;
      if (Overlaps(ShapeOf(*a), ShapeOf(*b))) {
        _inside[key] = {a, b};
        _triggers.push_back({true, a, b});
      } else if (Crossed(*mover, *other)) {
        _triggers.push_back({true, a, b});
        _triggers.push_back({false, a, b});
      }
    }
  }
  for (auto at = _inside.begin(); at != _inside.end();) {
    const auto& [a, b] = at->second;
    const bool isGone = !a || !b;
    const bool isApart = isGone || !a->_fixture || !b->_fixture || !LayersCollide(a->node->Layer(), b->node->Layer()) ||
                         !Overlaps(ShapeOf(*a), ShapeOf(*b)) || (!a->_isTrigger && !b->_isTrigger);
    if (!isApart) {
      ++at;
      continue;
    }
    if (!isGone) _triggers.push_back({false, a, b});
    at = _inside.erase(at);
  }
}

}  // namespace popcomb::detail
