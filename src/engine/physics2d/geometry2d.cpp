/*
 * Finds where a moving circle first meets a circle or convex polygon, and whether two such shapes
 * touch. A sweep tests its starting position first, through ClosestOnPolygon when the shape is a
 * polygon, and only then solves for a later contact. Overlaps chooses its test by the kind of its
 * second shape, and OverlapsPolygon hands a circle to OverlapsCircle with the roles swapped.
 * Touching counts as an overlap. No state is kept between calls.
 */
#include "engine/physics2d/geometry2d.h"

#include <cmath>
#include <limits>

namespace popcomb::detail {
namespace {

// Sums and products of world coordinates lose bits quickly; the sweeps work in doubles.
struct D2 {
  double x = 0;
  double y = 0;
};
D2 ToD(Vec2 v) { return {v.x, v.y}; }
Vec2 ToF(D2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
D2 operator+(D2 a, D2 b) { return {a.x + b.x, a.y + b.y}; }
D2 operator-(D2 a, D2 b) { return {a.x - b.x, a.y - b.y}; }
D2 operator*(D2 a, double s) { return {a.x * s, a.y * s}; }
double Dot(D2 a, D2 b) { return a.x * b.x + a.y * b.y; }
double Length(D2 a) { return std::sqrt(Dot(a, a)); }

struct Closest {
  D2 point;
  double distance = 0;  // Negative inside, as deep as the nearest face.
  D2 normal;
};

// Points outward because the corners run anticlockwise: a bottom edge from (0,0) to (2,0) gives
// (0,-1). Two equal corners give a zero vector instead of a division by zero.
D2 EdgeNormal(D2 a, D2 b) {
  const D2 edge = b - a;
  const double length = Length(edge);
  return length > 0 ? D2{edge.y / length, -edge.x / length} : D2{0, 0};
}

// The point of the polygon nearest to `p`, and the way out of it.
Closest ClosestOnPolygon(const WorldShape& polygon, D2 p) {
  const int count = polygon.cornerCount;
  bool isInside = true;
  double deepest = -std::numeric_limits<double>::infinity();
  Closest best{{0, 0}, std::numeric_limits<double>::infinity(), {0, 0}};
  Closest face{};
  for (int i = 0; i < count; ++i) {
    const D2 a = ToD(polygon.corners[i]);
    const D2 b = ToD(polygon.corners[(i + 1) % count]);
    const D2 normal = EdgeNormal(a, b);
    const double separation = Dot(p - a, normal);
    if (separation > 0) isInside = false;
    // Inside, all separations are zero or less, and the largest belongs to the nearest face. In a
    // 2 by 2 box around the origin, the point (0.5,0) has -0.5 to the right face and -1.5 to the
    // left, so the right face wins.
    if (separation > deepest) {
      deepest = separation;
      face = {p - normal * separation, separation, normal};
    }
    const D2 edge = b - a;
    const double lengthSquared = Dot(edge, edge);
    // Clamping keeps the nearest point on the edge itself, so beyond its ends a corner is the
    // answer.
    const double t = lengthSquared > 0 ? std::clamp(Dot(p - a, edge) / lengthSquared, 0.0, 1.0) : 0.0;
    const D2 onEdge = a + edge * t;
    const double distance = Length(p - onEdge);
    if (distance < best.distance) {
      const D2 away = p - onEdge;
      // A point exactly on the edge has no direction away from it, so the face normal stands in.
      best = {onEdge, distance, distance > 0 ? away * (1 / distance) : normal};
    }
  }
  return isInside ? face : best;
}

// A ray against a circle: the entry distance, when the ray is not moving away from it.
std::optional<double> RayCircle(D2 origin, D2 direction, D2 center, double radius) {
  // Solves t² + 2bt + c = 0, which needs a unit direction. From (-5,0) along (1,0) to a unit
  // circle at the origin, b is -5, c is 24, the discriminant is 1 and the entry is at 4.
  const D2 m = origin - center;
  const double c = Dot(m, m) - radius * radius;
  const double b = Dot(m, direction);
  if (b > 0 && c > 0) return std::nullopt;
  const double discriminant = b * b - c;
  if (discriminant < 0) return std::nullopt;
  // The smaller root is the entry. It is negative when the ray starts inside, and then becomes 0.
  return std::max(0.0, -b - std::sqrt(discriminant));
}

}  // namespace

std::optional<SweepHit> SweepCircle(const WorldShape& shape, Vec2 origin, float radius, Vec2 direction,
                                    float distance) {
  const D2 o = ToD(origin);
  const D2 d = ToD(direction);
  const double r = radius;
  if (shape.isCircle) {
    const D2 c = ToD(shape.center);
    const double reach = shape.radius + r;
    const D2 m = o - c;
    const double gap = Length(m);
    if (gap <= reach) {
      // With both centers in one place there is no way out to prefer, so the normal points back
      // against the sweep.
      const D2 normal = gap > 0 ? m * (1 / gap) : d * -1.0;
      return SweepHit{0, ToF(c + normal * shape.radius), ToF(normal)};
    }
    const std::optional<double> t = RayCircle(o, d, c, reach);
    if (!t || *t > distance) return std::nullopt;
    // At contact the centers are exactly `reach` apart, so this division yields a unit normal.
    const D2 normal = (o + d * *t - c) * (1 / reach);
    return SweepHit{static_cast<float>(*t), ToF(c + normal * shape.radius), ToF(normal)};
  }

  const Closest start = ClosestOnPolygon(shape, o);
  if (start.distance <= r) return SweepHit{0, ToF(start.point), ToF(start.normal)};

  // The polygon grown by the radius: its faces pushed out, and circles at its corners.
  std::optional<SweepHit> best;
  const int count = shape.cornerCount;
  for (int i = 0; i < count; ++i) {
    const D2 a = ToD(shape.corners[i]);
    const D2 b = ToD(shape.corners[(i + 1) % count]);
    const D2 normal = EdgeNormal(a, b);
    const double approach = Dot(d, normal);
    // Only a face turned against the motion can be entered. The test also keeps `approach` from
    // being zero in the division below.
    if (approach < 0) {
      // The time at which the center is `r` in front of the face. With the center 2 in front, r
      // 0.5 and approach -1, it is (0.5 - 2) / -1 = 1.5.
      const double t = (r - Dot(o - a, normal)) / approach;
      const D2 touch = o + d * t - normal * r;
      const D2 edge = b - a;
      // Scaled by the edge's length, so it is compared with the squared length and needs no square
      // root.
      const double along = Dot(touch - a, edge);
      if (t >= 0 && t <= distance && along >= 0 && along <= Dot(edge, edge) && (!best || t < best->distance)) {
        best = SweepHit{static_cast<float>(t), ToF(touch), ToF(normal)};
      }
    }
    // A plain ray has no corner circles, and the normal below would divide by zero.
    if (r > 0) {
      const std::optional<double> t = RayCircle(o, d, a, r);
      if (t && *t <= distance && (!best || *t < best->distance)) {
        best = SweepHit{static_cast<float>(*t), ToF(a), ToF((o + d * *t - a) * (1 / r))};
      }
    }
  }
  return best;
}

bool OverlapsCircle(const WorldShape& shape, Vec2 center, float radius) {
  if (shape.isCircle) {
    return Length(ToD(center) - ToD(shape.center)) <= static_cast<double>(shape.radius) + radius;
  }
  return ClosestOnPolygon(shape, ToD(center)).distance <= radius;
}

bool OverlapsPolygon(const WorldShape& shape, const WorldShape& polygon) {
  if (shape.isCircle) return OverlapsCircle(polygon, shape.center, shape.radius);
  // Separating axes: the faces of either polygon.
  const auto separated = [](const WorldShape& from, const WorldShape& to) {
    for (int i = 0; i < from.cornerCount; ++i) {
      const D2 a = ToD(from.corners[i]);
      const D2 normal = EdgeNormal(a, ToD(from.corners[(i + 1) % from.cornerCount]));
      // If even the corner furthest back lies in front of this face, the whole polygon does. A
      // value of 0 means touching, which does not separate them.
      double nearest = std::numeric_limits<double>::infinity();
      for (int j = 0; j < to.cornerCount; ++j) nearest = std::min(nearest, Dot(ToD(to.corners[j]) - a, normal));
      if (nearest > 0) return true;
    }
    return false;
  };
  return !separated(shape, polygon) && !separated(polygon, shape);
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
  if (b.isCircle) return OverlapsCircle(a, b.center, b.radius);
  return OverlapsPolygon(a, b);
}

WorldShape Translated(WorldShape shape, Vec2 offset) {
  shape.center += offset;
  for (int i = 0; i < shape.cornerCount; ++i) shape.corners[i] += offset;
  return shape;
}

}  // namespace popcomb::detail
