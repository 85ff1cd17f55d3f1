/*
 * Implements number conversion and saturation, angle wrapping, stepping towards a target, and
 * rotations built from and read back into Euler angles. Degenerate input gets a fixed answer
 * instead of a division by zero: the vector functions rely on Normalized giving an exact zero
 * vector for anything too short. Angles stay in degrees and become radians just around the
 * trigonometric calls.
 */
#include "engine/core/math.h"

#include <climits>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace popcomb {
namespace {

// Saturates, and treats not-a-number as 0, before the conversion that would otherwise be undefined.
int ToIntSafely(double whole) {
  if (std::isnan(whole)) return 0;
  // Both ends of int are exact as doubles, so these comparisons lose nothing.
  if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(whole);
}

float WrapDegrees(float degrees) {
  const float wrapped = Repeat(degrees, 360);
  return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace

int RoundToInt(double value) {
  // The default rounding mode sends halves to the even neighbour.
  return ToIntSafely(std::nearbyint(value));
}
int FloorToInt(double value) { return ToIntSafely(std::floor(value)); }
int CeilToInt(double value) { return ToIntSafely(std::ceil(value)); }
int TruncateToInt(double value) { return ToIntSafely(std::trunc(value)); }

int AddSaturated(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both terms have the same sign, so the sign of b tells which end was
  // passed.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int64_t AddSaturated(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // Floor, unlike truncation, also lifts negative values into range: -30 with length 360 gives -30
  // + 360 = 330.
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to length itself, which lies outside the half-open range.
  return wrapped >= length ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
  float delta = Repeat(to - from, 360);
  // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
  if (delta > 180) delta -= 360;
  return delta;
}

float MoveTowards(float from, float to, float maxStep) {
  if (std::abs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 offset = to - from;
  const float distance = glm::length(offset);
  // The zero test matters when maxStep is negative, where the division below would otherwise be by
  // zero.
  if (distance <= maxStep || distance == 0) return to;
  return from + offset / distance * maxStep;
}

constexpr float kShortest = 1e-5F;

Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length < kShortest ? Vec2() : vector / length;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length < kShortest ? Vec3() : vector / length;
}

float AngleBetween(Vec3 a, Vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < kShortest * kShortest) return 0;
  // Rounding can push the quotient just past 1 for parallel vectors, and acos would then give
  // not-a-number.
  return Degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F)));
}

float SignedAngle(Vec2 from, Vec2 to) {
  const float cross = from.x * to.y - from.y * to.x;
  return Degrees(std::atan2(cross, glm::dot(from, to)));
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), Normalized(axis)); }

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  // The matrix of y·x·z, read as rows and columns: m(r, c) is matrix[c][r].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
  const float x = std::asin(sinX);
  float y = 0;
  float z = 0;
  // Both arguments of each atan2 carry the factor cos x, which cancels. Near 90 degrees up or down
  // that factor is almost 0 and the quotients would be noise.
  if (std::abs(sinX) < 0.99999F) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, z and y turn about the same axis: give it all to y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {WrapDegrees(Degrees(x)), WrapDegrees(Degrees(y)), WrapDegrees(Degrees(z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3()) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // When up is parallel to forward the cross product vanishes, so another axis stands in. For a z
  // that is itself near vertical that must be kRight, since kUp would vanish again.
  if (x == Vec3()) x = Normalized(glm::cross(std::abs(z.y) < 0.9F ? kUp : kRight, z));
  const Vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace popcomb
