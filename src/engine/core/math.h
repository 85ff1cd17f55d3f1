// Vectors, rotations and the small numeric helpers that everything uses.
// x is right, y is up and z points away from the viewer. Angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace popcomb {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

// From `a` at 0 to `b` at 1. Lerp stops at the ends; Mix goes on past them.
template <class T>
constexpr T Mix(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return Mix(a, b, Clamp01(t));
}
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

// Conversions that are safe for any input: they saturate, and give 0 for not-a-number.
int RoundToInt(double value);  // Halves go to the even neighbour.
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);
// A sum that stops at the ends of int rather than running past them, for counters a damaged save may hold at any
// size.
int AddSaturated(int a, int b);
int64_t AddSaturated(int64_t a, int64_t b);

// `value` wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
// The angle between two directions, 0 to 180.
float AngleBetween(Vec3 a, Vec3 b);
// The anticlockwise turn from one direction to another, -180 to 180.
float SignedAngle(Vec2 from, Vec2 to);

// Euler angles turn about z first, then x, then y. ToEuler gives each in [0, 360).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation that points the z axis along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// An upright rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5F, center + size * 0.5F}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5F; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// The number of elements as an int, which is what the game counts in.
template <class Container>
constexpr int Count(const Container& container) {
  return static_cast<int>(std::size(container));
}

}  // namespace popcomb
