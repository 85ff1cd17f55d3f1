/*
 * Pins the edge cases of the number, angle and rotation helpers: halves, values beyond int, angles
 * past a full turn and vectors of no length.
 */
#include "engine/core/math.h"

#include <climits>
#include <limits>

#include <gtest/gtest.h>

namespace popcomb {
namespace {

TEST(MathTest, RoundingSendsHalvesToTheEvenNeighbour) {
  const struct {
    double value;
    int rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
  for (const auto& each : cases) EXPECT_EQ(RoundToInt(each.value), each.rounded) << each.value;
}

TEST(MathTest, ConversionsSaturateAndTreatNotANumberAsZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double huge = 1e30;
  // Casting NaN or a value outside int is undefined in C++, so all four conversions must deal with
  // these before they cast.
  for (int (*convert)(double) : {RoundToInt, FloorToInt, CeilToInt, TruncateToInt}) {
    EXPECT_EQ(convert(nan), 0);
    EXPECT_EQ(convert(huge), INT_MAX);
    EXPECT_EQ(convert(-huge), INT_MIN);
  }
  EXPECT_EQ(FloorToInt(-1.5), -2);
  EXPECT_EQ(CeilToInt(-1.5), -1);
  EXPECT_EQ(TruncateToInt(-1.5), -1);
}

TEST(MathTest, ASaturatedSumStopsAtTheEndsOfInt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(AddSaturated(2, 3), 5);
  EXPECT_EQ(AddSaturated(kMax, 5), kMax);
  EXPECT_EQ(AddSaturated(kMax - 1, 1), kMax);
  EXPECT_EQ(AddSaturated(kMin, -1), kMin);
  EXPECT_EQ(AddSaturated(kMax, kMin), -1);
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(AddSaturated(kMax64, int64_t{3}), kMax64);
  // -kMax64 is one above the smallest value, so adding -3 would pass the end by two.
  EXPECT_EQ(AddSaturated(-kMax64, int64_t{-3}), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(AddSaturated(kMax64, -kMax64), 0);
}

TEST(MathTest, AnglesWrapTheShortWay) {
  EXPECT_FLOAT_EQ(Repeat(-30, 360), 330);
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
  // Half a turn is equally short both ways; the positive one is given.
  EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
  EXPECT_FLOAT_EQ(SignedAngle({1, 0}, {0, 1}), 90);
  EXPECT_FLOAT_EQ(AngleBetween(kRight, kUp), 90);
  // A zero vector has no direction, and dividing by its length would give NaN, so it comes back as
  // zero.
  EXPECT_EQ(Normalized(Vec3()), Vec3());
}

TEST(MathTest, EulerAnglesTurnZThenXThenYAndReadBack) {
  // Turning 90 degrees about z sends right to up.
  const Vec3 turned = Euler(0, 0, 90) * kRight;
  EXPECT_NEAR(turned.y, 1, 1e-5);
  for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(80, 200, 5), Vec3(300, 45, 170)}) {
    const Vec3 back = ToEuler(Euler(angles));
    const Quat a = Euler(angles);
    const Quat b = Euler(back);
    // Different angles can describe one turn, so the rotations are compared instead. A quaternion
    // and its negative are the same rotation, hence the absolute value of the dot product.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, 1e-5) << angles.x << " " << angles.y << " " << angles.z;
    EXPECT_GE(back.x, 0);
    EXPECT_LT(back.y, 360);
  }
  const Vec3 forward = LookRotation({1, 0, 0}) * kForward;
  EXPECT_NEAR(forward.x, 1, 1e-5);
}

}  // namespace
}  // namespace popcomb
